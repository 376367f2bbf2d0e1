// A stone portal in a clearing with two empty H-shaped slots; the two H signs lie in the grass.
// With both in place the portal lights up and throws Arya out onto the grass.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_HSignActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon_PortalActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The order of building follows the links: the portal actor comes before the signs, which point to
// it, and Arya's actor is handed to the portal as soon as it is filled in.
void BuildQuestForZorbelDragon1() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 1, "quest1_clearing", {"aryaArrived"});
    Transform* root = a.root;
    Picture(root, "Portal", {0, 250}, {620, 820}, false);
    GameObject* glowPortal = Picture(root, "GlowPortal", {0, 250}, {640, 840}, false);
    // White with alpha 0 leaves the glow object active but invisible, so raising the alpha is
    // enough to show it.
    glowPortal->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    GameObject* glowH = Picture(root, "GlowH", {0, 420}, {520, 220}, false);
    glowH->GetComponent<Image>()->SetColor({1, 1, 1, 0});

    auto* portal = Group(root, "PortalActor")->AddComponent<game::QuestForZorbelDragon_PortalActor>();
    portal->levelActor = a.level;
    portal->glowH = glowH->transform();
    portal->glowPortal = glowPortal->GetComponent<Image>();
    portal->glowPortalDelay = 0.5f;
    portal->glowPortalDuration = 0.6f;
    portal->hSignAudio1 = Source(a, "quest1_hsign");
    portal->hSignAudio2 = Source(a, "quest1_hsign_last");
    portal->appearSound = Source(a, "quest1_portal_appear");

    // Arya's flight: from the portal's middle in an arc down onto the grass on the left.
    const Vector2 flight[] = {{0, 250}, {-120, 380}, {-240, 300}, {-320, 100}, {-340, -150}, {-300, -480}};
    Transform* refs[6];
    // The first five points turn by 60 degrees more each time: 60, 120, 180, 240, 300. The sixth
    // gets 0, which is the same angle as 360, so the tumble keeps its even step and still ends
    // upright.
    for (int i = 0; i < 6; ++i) refs[i] = Point(root, "AryaRef" + std::to_string(i + 1), flight[i], i == 5 ? 0.0f : 60.0f * (i + 1));
    // The group starts hidden, and the flying figure with its head, hair and legs lies inside it,
    // so activating this one object brings them out together.
    GameObject* aryaObject = Hidden(Group(root, "AryaActor"));
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon_AryaActor>();
    arya->levelActor = a.level;
    arya->glowH = glowH->transform();
    arya->glowPortal = glowPortal->transform();
    GameObject* figure = Picture(aryaObject->transform(), "Arya", {0, 250}, {200, 320}, false);
    figure->transform()->SetLocalScale({0.5f, 0.5f, 1});
    arya->arya = figure->transform();
    arya->aryaRef1 = refs[0];
    arya->aryaRef2 = refs[1];
    arya->aryaRef3 = refs[2];
    arya->aryaRef4 = refs[3];
    arya->aryaRef5 = refs[4];
    arya->aryaRef6 = refs[5];
    arya->head = Picture(figure->transform(), "AryaHead", {0, 110}, {110, 110}, false)->transform();
    arya->backHair = Picture(figure->transform(), "AryaBackHair", {0, 120}, {130, 90}, false)->transform();
    arya->legL = Picture(figure->transform(), "AryaLegL", {-40, -130}, {50, 120}, false)->transform();
    arya->legR = Picture(figure->transform(), "AryaLegR", {40, -130}, {50, 120}, false)->transform();
    // These pose marks hang under the sixth flight point with the same offsets that the parts have
    // under the figure. The head sits at {0, 110} in the figure and its mark at {0, 110} from
    // {-300, -480}, which is {-300, -370} on the screen. If a part is moved, its mark has to move
    // with it; the differences meant here are the angles.
    arya->headRef = Point(refs[5], "AryaHeadRef", {0, 110}, 10);
    arya->backHairRef = Point(refs[5], "AryaBackHairRef", {0, 120}, 10);
    arya->legLRef = Point(refs[5], "AryaLegLRef", {-40, -130}, -15);
    arya->legRRef = Point(refs[5], "AryaLegRRef", {40, -130}, 15);
    // Stands at the last flight point, so the standing picture can take over from the flying
    // figure in the same spot.
    arya->aryaStand = Hidden(Picture(root, "AryaStand", flight[5], {220, 360}, false));
    portal->aryaActor = arya;

    // The signs lie in the grass; each fits its own slot.
    const Vector2 slots[] = {{-130, 420}, {130, 420}};
    // Starting places by index, matching `slots`: HSign1 lies at {-280, -700} and belongs to HPos1
    // at {-130, 420}.
    const Vector2 lying[] = {{-280, -700}, {300, -640}};
    for (int i = 0; i < 2; ++i) {
        std::string n = std::to_string(i + 1);
        Transform* slot = Point(root, "HPos" + n, slots[i]);
        GameObject* sign = Picture(root, "HSign" + n, lying[i], {180, 180});
        sign->transform()->SetLocalScale({0.8f, 0.8f, 1});
        sign->transform()->SetLocalEulerAngles({0, 0, i == 0 ? 25.0f : -35.0f});
        auto* object = Touchable(sign, Kind::DragAndDrop);
        // The slot is set twice on a sign, here as the drop target and below as hPosRef for the
        // sign's actor; both must name the same slot.
        object->targetObject = slot->gameObject();
        object->getBackToStartPoint = true;
        auto* h = sign->AddComponent<game::QuestForZorbelDragon_HSignActor>();
        // Both signs report to the same portal actor, so the two placements come together in one
        // place.
        h->portalActor = portal;
        h->hPosRef = slot;
    }
}

}  // namespace

// The solution finds objects by the names given in the builder, so renaming HSign, HPos or
// AryaStand there means changing this text too. It ends by waiting for AryaStand, which starts
// hidden.
void RegisterQuestForZorbelDragon1(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon1", BuildQuestForZorbelDragon1);
    content::RegisterSolution("QuestForZorbelDragon1", "drag HSign1 HPos1\ndrag HSign2 HPos2\nwaitfor AryaStand\n");
}

}  // namespace stories

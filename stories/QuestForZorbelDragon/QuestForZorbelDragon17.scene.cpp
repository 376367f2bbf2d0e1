// A cave with a smooth wall on the right: Brant stands before it holding the zorbel, Arya and
// Ned watch from the left. A pair of horns lies on a rock and a lump of charcoal beside it. Taking
// the horns calls the water dragon in from the lake; the charcoal then smears the wall, which the
// clean dragon cannot stand: it sprays the dirt, and Brant with it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_CharcoalActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_HornsActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_WaterDragonActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The actors are built in reverse order of the chain they form in play, because each takes
// pointers to those it triggers: Arya and Ned first, then Brant, the dragon, the charcoal and last
// the horns.
void BuildQuestForZorbelDragon17() {
    // The task name must match the string that BrantActor's EndProcess completes, or the level
    // would never be won.
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 17, "quest17_cave", {"BrantWalled"});
    Transform* root = a.root;
    Picture(root, "Wall", {400, 100}, {280, 1300}, false);
    Picture(root, "Lake", {-300, -880}, {480, 160}, false);

    GameObject* aryaObject = Picture(root, "Arya", {-420, 260}, {180, 380}, false);
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon17_AryaActor>();
    Transform* at = aryaObject->transform();
    // Each feature is a pair of pictures, the second hidden until GetHappy swaps them. The happy
    // brow sits 6 units higher, at 176 instead of 170, so the swap reads as a raised brow.
    arya->mouth1 = Picture(at, "AryaMouth1", {0, 110}, {56, 22}, false);
    arya->mouth2 = Hidden(Picture(at, "AryaMouth2", {0, 110}, {56, 22}, false));
    arya->eyeBrow1 = Picture(at, "AryaEyeBrow1", {0, 170}, {90, 18}, false);
    arya->eyeBrow2 = Hidden(Picture(at, "AryaEyeBrow2", {0, 176}, {90, 18}, false));
    arya->eye1 = Picture(at, "AryaEye1", {0, 145}, {80, 22}, false);
    arya->eye2 = Hidden(Picture(at, "AryaEye2", {0, 145}, {80, 22}, false));
    GameObject* nedObject = Picture(root, "Ned", {-230, 260}, {200, 400}, false);
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon17_NedActor>();
    Transform* nt = nedObject->transform();
    ned->mouth1 = Picture(nt, "NedMouth1", {0, 120}, {64, 24}, false);
    ned->mouth2 = Hidden(Picture(nt, "NedMouth2", {0, 120}, {64, 24}, false));
    ned->eyeBrow1 = Picture(nt, "NedEyeBrow1", {0, 180}, {100, 20}, false);
    ned->eyeBrow2 = Hidden(Picture(nt, "NedEyeBrow2", {0, 186}, {100, 20}, false));

    GameObject* brantObject = Group(root, "Brant", {180, -250}, {220, 440});
    auto* brant = brantObject->AddComponent<game::QuestForZorbelDragon17_BrantActor>();
    brant->levelActor = a.level;
    brant->normal = Picture(brantObject->transform(), "BrantNormal", {}, {220, 440}, false);
    // The pinned pose is offset 80 to the right and 40 up from the group, towards the wall, so
    // showing it moves Brant without moving his object.
    brant->onWall = Hidden(Picture(brantObject->transform(), "BrantOnWall", {80, 40}, {220, 440}, false));
    // The zorbel hangs on the root rather than on Brant's normal picture, so it stays visible and
    // can fall on its own when that picture is hidden.
    brant->zorbel = Picture(root, "Zorbel", {100, -220}, {90, 90}, false)->transform();
    brant->zorbelFallRef = Point(root, "ZorbelFallRef", {60, -640});
    brant->aryaActor = arya;
    brant->nedActor = ned;
    brant->brantSinisterSound = Source(a, "quest17_brant_sinister", 2.0f);

    // The water dragon waits in the lake below the screen.
    GameObject* dragonObject = Picture(root, "WaterDragon", {-340, -1300}, {360, 300}, false);
    Transform* d = dragonObject->transform();
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon17_WaterDragonActor>();
    dragon->levelActor = a.level;
    dragon->head = Picture(d, "WaterDragonHead", {120, 120}, {160, 120}, false)->transform();
    // Mouth under head and water under mouth form a chain, so the jet follows both rotations made
    // by Spray.
    dragon->mouth = Picture(dragon->head.get(), "WaterDragonMouth", {70, -20}, {80, 40}, false)->transform();
    dragon->appearRef = Point(root, "WaterDragonAppearRef", {-340, -560});
    // These two points serve as angles for the head, 25 first and then 12; where they lie does not
    // matter to the rotation.
    dragon->headSprayRef1 = Point(root, "HeadSprayRef1", {0, 0}, 25);
    dragon->headSprayRef2 = Point(root, "HeadSprayRef2", {0, 0}, 12);
    // It shares the mouth's parent, the head, so its local angle of -20 can be applied to the
    // mouth directly.
    dragon->mouthSprayRef1 = Point(dragon->head.get(), "MouthSprayRef1", {70, -20}, -20);
    dragon->water = Hidden(Picture(dragon->mouth.get(), "Water", {260, 0}, {460, 90}, false))->transform();
    dragon->brantActor = brant;
    dragon->appearSound = Source(a, "quest17_dragon_appear");
    dragon->waterSplashSound = Source(a, "quest17_water_splash", 2.0f);

    GameObject* charcoalObject = Picture(root, "Charcoal", {100, -760}, {120, 90});
    // Starts closed to input, unlike the horns; HornsActor opens it, which fixes the order of the
    // two taps.
    Touchable(charcoalObject, Kind::Touch, false);
    auto* charcoal = charcoalObject->AddComponent<game::QuestForZorbelDragon17_CharcoalActor>();
    const Vector2 smears[] = {{330, 200}, {420, 60}, {330, -80}, {420, -220}};
    // Pointers to the four named fields let one loop fill them by index.
    Ref<Transform>* refs[] = {&charcoal->ref1, &charcoal->ref2, &charcoal->ref3, &charcoal->ref4};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        *refs[i] = Point(root, "SmearRef" + n, smears[i]);
        // Mark and stop point share smears[i], so dirt appears where the charcoal is rubbing:
        // Dirt1 and SmearRef1 both lie at 330, 200. The push order matters, as CharcoalAnim shows
        // dirtObjects[i] after visiting the point of the same index.
        charcoal->dirtObjects.push_back(Hidden(Picture(root, "Dirt" + n, smears[i], {140, 90}, false)));
    }
    charcoal->waterDragon = dragon;
    charcoal->coalSmearSound = Source(a, "quest17_coal_smear", 6.0f, true);

    GameObject* hornsObject = Picture(root, "Horns", {-120, -700}, {200, 120});
    Touchable(hornsObject, Kind::Touch);
    auto* horns = hornsObject->AddComponent<game::QuestForZorbelDragon17_HornsActor>();
    horns->waterDragonActor = dragon;
    horns->charcoalActor = charcoal;
}

}  // namespace

void RegisterQuestForZorbelDragon17(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon17", BuildQuestForZorbelDragon17);
    // The horns come first because the charcoal takes no tap before them. BrantOnWall is the
    // picture StickToWall reveals, about 6.5 s after the charcoal tap: 5.5 s of smearing and
    // returning, then 1 s of aiming.
    content::RegisterSolution("QuestForZorbelDragon17", "tap Horns\ntap Charcoal\nwaitfor BrantOnWall\n");
}

}  // namespace stories

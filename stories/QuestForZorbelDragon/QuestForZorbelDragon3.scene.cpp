// The dragon must find Ned: a lock of his hair hangs caught on a thorn bush, Arya's sword lies in
// the grass. Cut, the lock falls; held to the dragon's nose, it gives the dragon the scent.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_HairActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon3_SwordActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the level in the order Arya, dragon, lock of hair, sword. The order matters because later
// actors are given pointers to earlier ones; the hair and the dragon point at each other, so that
// link is closed once both exist.
void BuildQuestForZorbelDragon3() {
    // The task name must match the one DragonWalkProcess completes, or the level would not see it
    // done.
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 3, "quest3_forest", {"searchingNed"});
    Transform* root = a.root;
    Picture(root, "ThornBush", {-220, 330}, {420, 360}, false);

    GameObject* aryaObject = Picture(root, "Arya", {-330, -250}, {300, 700}, false);
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon3_AryaActor>();
    Transform* face = aryaObject->transform();
    arya->mouth1 = Picture(face, "AryaMouth1", {0, 230}, {70, 30}, false);
    // The second picture of each pair starts hidden; GetHappy swaps the pairs.
    arya->mouth2 = Hidden(Picture(face, "AryaMouth2", {0, 230}, {70, 30}, false));
    arya->eyeBrow1 = Picture(face, "AryaEyeBrow1", {0, 290}, {120, 24}, false);
    arya->eyeBrow2 = Hidden(Picture(face, "AryaEyeBrow2", {0, 300}, {120, 24}, false));

    GameObject* dragonObject = Picture(root, "Dragon", {230, -120}, {520, 380}, false);
    Transform* d = dragonObject->transform();
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon3_DragonActor>();
    dragon->levelActor = a.level;
    GameObject* head = Picture(d, "DragonHead", {-230, 170}, {200, 170}, false);
    dragon->head = head->transform();
    // Same place as the head and no angle given, so each sniff ends with the head back in its
    // resting pose; the second reference differs only by its angle of 18.
    dragon->headSmellRef1 = Point(d, "HeadSmellRef1", {-230, 170});
    dragon->headSmellRef2 = Point(d, "HeadSmellRef2", {-230, 170}, 18);
    // Off to the right: from x 230 to 760 the dragon covers 530 units at the same height.
    dragon->walkTargetPoint = Point(root, "WalkTargetPoint", {760, -120});
    // Each row pairs a name and position with the addresses of three dragon fields, so one loop
    // can create the picture and fill all of them.
    struct Limb {
        const char* name;
        Vector2 at;
        Ref<Transform>* limb;
        Ref<Transform>* ref1;
        Ref<Transform>* ref2;
    } limbs[] = {{"FrontLeg1", {-150, -180}, &dragon->frontLeg1, &dragon->frontLeg1Ref1, &dragon->frontLeg1Ref2},
                 {"FrontLeg2", {-90, -180}, &dragon->frontLeg2, &dragon->frontLeg2Ref1, &dragon->frontLeg2Ref2},
                 {"BackLeg1", {110, -180}, &dragon->backLeg1, &dragon->backLeg1Ref1, &dragon->backLeg1Ref2},
                 {"BackLeg2", {170, -180}, &dragon->backLeg2, &dragon->backLeg2Ref1, &dragon->backLeg2Ref2},
                 {"Tail", {280, -40}, &dragon->tail, &dragon->tailRef1, &dragon->tailRef2}};
    // For FrontLeg1 this makes a picture at {-150, -180} and the points FrontLeg1Ref1 and
    // FrontLeg1Ref2 at the same spot, turned 15 and -15.
    for (const Limb& l : limbs) {
        *l.limb = Picture(d, l.name, l.at, {60, 150}, false)->transform();
        *l.ref1 = Point(d, std::string(l.name) + "Ref1", l.at, 15);
        *l.ref2 = Point(d, std::string(l.name) + "Ref2", l.at, -15);
    }
    dragon->sniff = Source(a, "quest3_sniff", 0.5f, true);
    dragon->walk = Source(a, "quest3_walk", 5.0f);
    dragon->aryaActor = arya;

    // The lock hangs from the bush, out of reach until it is cut.
    GameObject* hairObject = Picture(root, "Hair", {-220, 300}, {150, 110});
    Touchable(hairObject, Kind::DragAndDrop, false)->targetObject = head;
    hairObject->GetComponent<game::InteractibleObjectActor>()->targetPointAcceptableDistance = 160.0f;
    hairObject->GetComponent<game::InteractibleObjectActor>()->getBackToStartPoint = true;
    auto* hair = hairObject->AddComponent<game::QuestForZorbelDragon3_HairActor>();
    // From {-220, 300} to here the lock drops 920 units and drifts 140 to the right.
    hair->fallGroundRef = Point(root, "HairFallGroundRef", {-80, -620}, 30);
    // A child of the dragon, so it moves along with it; it lies 130 units to the left of the head.
    hair->smellPosRef = Point(d, "SmellPosRef", {-360, 150});
    hair->dragonActor = dragon;
    dragon->hairActor = hair;

    // The touch object is a 120 by 120 square; the long blade is a separate child picture, so it
    // can turn by itself.
    GameObject* swordObject = Picture(root, "Sword", {-60, -800}, {120, 120});
    Touchable(swordObject, Kind::Touch);
    auto* sword = swordObject->AddComponent<game::QuestForZorbelDragon3_SwordActor>();
    sword->swordStartRef = Point(root, "SwordStartRef", {-60, -800}, 0);
    // The three references share one place, 180 units right of the lock, and differ only in angle:
    // 60, -20 and -80.
    sword->swordRef1 = Point(root, "SwordRef1", {-40, 300}, 60);
    sword->swordRef2 = Point(root, "SwordRef2", {-40, 300}, -20);
    sword->swordRef3 = Point(root, "SwordRef3", {-40, 300}, -80);
    sword->swordPivot = Picture(swordObject->transform(), "SwordBlade", {0, 0}, {380, 50}, false)->transform();
    sword->hairActor = hair;
    sword->swing = Source(a, "quest3_swing");
}

}  // namespace

void RegisterQuestForZorbelDragon3(SceneRegistry& registry) {
    // Registers the builder function under the same name that the solution below uses.
    registry.Register("QuestForZorbelDragon3", BuildQuestForZorbelDragon3);
    // The lock can be taken once it has landed: it is offered to the dragon until it sniffs.
    content::RegisterSolution("QuestForZorbelDragon3",
                              "tap Sword\nwhile QuestForZorbelDragon3\ndrag Hair DragonHead\nwait 0.3\nend\n");
}

}  // namespace stories

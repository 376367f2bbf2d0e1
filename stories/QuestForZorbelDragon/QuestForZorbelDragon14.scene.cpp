// A cave: a Viking on the right draws his bow at Arya and Ned on the left. A stalagmite hangs
// from the ceiling on the left; slid over the Viking and knocked loose with Arya's axe, it falls on
// him.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_AxeActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_StalagmiteActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon14_VikingActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the actors in the order their links need: the stalagmite points to Arya, Ned and the
// Viking, so these come first, and the axe, which points to the stalagmite, comes last.
void BuildQuestForZorbelDragon14() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 14, "quest14_cave", {"VikingDead"});
    Transform* root = a.root;
    Picture(root, "Ceiling", {0, 840}, {1080, 240}, false);

    GameObject* aryaObject = Picture(root, "Arya", {-380, -480}, {200, 420}, false);
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon14_AryaActor>();
    arya->mouth1 = Picture(aryaObject->transform(), "AryaMouth1", {0, 130}, {60, 24}, false);
    arya->mouth2 = Hidden(Picture(aryaObject->transform(), "AryaMouth2", {0, 130}, {60, 24}, false));
    // Off the left edge: the screen reaches to x -540, and at -700 Arya, 200 wide, ends at -600.
    // Ned, 220 wide, ends at -590 for the same x.
    arya->endRef = Point(root, "AryaEndRef", {-700, -480});
    arya->travelDuration = 1.2f;

    GameObject* nedObject = Picture(root, "Ned", {-170, -480}, {220, 440}, false);
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon14_NedActor>();
    ned->levelActor = a.level;
    ned->mouth1 = Picture(nedObject->transform(), "NedMouth1", {0, 140}, {70, 26}, false);
    ned->mouth2 = Hidden(Picture(nedObject->transform(), "NedMouth2", {0, 140}, {70, 26}, false));
    ned->eyeBrow1 = Picture(nedObject->transform(), "NedEyeBrow1", {0, 195}, {110, 20}, false);
    ned->eyeBrow2 = Hidden(Picture(nedObject->transform(), "NedEyeBrow2", {0, 200}, {110, 20}, false));
    ned->endRef = Point(root, "NedEndRef", {-700, -480});
    ned->travelDuration = 1.0f;

    GameObject* vikingObject = Group(root, "Viking", {220, -480}, {240, 440});
    Transform* v = vikingObject->transform();
    auto* viking = vikingObject->AddComponent<game::QuestForZorbelDragon14_VikingActor>();
    viking->levelActor = a.level;
    viking->alive = Picture(v, "VikingAlive", {}, {240, 440}, false);
    viking->dead = Hidden(Picture(v, "VikingDead", {0, -150}, {420, 140}, false));
    // Bow and back arm hang under the alive picture, so they vanish with it when the Viking is
    // crushed.
    viking->bowAnchor = Picture(viking->alive->transform(), "VikingBow", {-120, 40}, {60, 220}, false)->transform();
    viking->vikingBackArmAnchor = Picture(viking->alive->transform(), "VikingBackArm", {-40, 40}, {140, 40}, false)->transform();
    // Both refs sit exactly where the bow and arm already are and differ only in angle, so aiming
    // is a turn in place.
    viking->bowRef = Point(v, "VikingBowRef", {-120, 40}, -12);
    viking->backArmRef = Point(v, "VikingBackArmRef", {-40, 40}, 10);
    viking->vikingShoutSound = Source(a, "quest14_viking_shout");

    // The stalagmite slides along the ceiling from where it hangs to just past the Viking.
    GameObject* stalagmiteObject = Picture(root, "Stalagmite", {-360, 620}, {120, 300});
    auto* slide = Touchable(stalagmiteObject, Kind::Slide);
    // This is the right limit of the slide, not the goal. At x 320 it lies 100 past targetRef at
    // 220, well outside the tolerance of 30, so pushing the stalagmite to the end does not count;
    // it has to be brought back to about 190 to 250.
    slide->targetObject = Point(root, "StalagmiteRightLimit", {320, 620})->gameObject();
    auto* stalagmite = stalagmiteObject->AddComponent<game::QuestForZorbelDragon14_StalagmiteActor>();
    stalagmite->levelActor = a.level;
    stalagmite->targetRef = Point(root, "StalagmiteTargetRef", {220, 620});
    // Same x as targetRef, so the fall is straight down; layRef, where the stalagmite comes to
    // rest, is lower, 40 further right and tipped by 80 degrees.
    stalagmite->fallRef = Point(root, "StalagmiteFallRef", {220, -300});
    stalagmite->layRef = Point(root, "StalagmiteLayRef", {260, -600}, 80);
    stalagmite->slideCoefficient = 1.0f;
    stalagmite->reachTolerance = 30.0f;
    stalagmite->vikingActor = viking;
    stalagmite->aryaActor = arya;
    stalagmite->nedActor = ned;
    stalagmite->moveSound = Source(a, "quest14_stone_move", 2.0f, true);
    stalagmite->fallSound = Source(a, "quest14_stone_fall");
    stalagmite->humanMoveSound = Source(a, "quest14_footsteps");

    // The axe lies at Arya's feet until the stalagmite is over the Viking.
    GameObject* axeObject = Picture(root, "Axe", {-330, -800}, {220, 120});
    // Starts without input: a tap does nothing until the stalagmite has reached its target.
    Touchable(axeObject, Kind::Touch, false);
    auto* axe = axeObject->AddComponent<game::QuestForZorbelDragon14_AxeActor>();
    axe->axe = Picture(axeObject->transform(), "AxeHead", {60, 0}, {90, 110}, false)->transform();
    // The three refs share one point and differ in angle, 70, -30 and -60, so the blow is a swing
    // in place. The point is left of the stalagmite, whose left edge is at x 160 once it hangs at
    // targetRef.
    axe->ref1 = Point(root, "AxeRef1", {100, 700}, 70);
    axe->ref2 = Point(root, "AxeRef2", {100, 700}, -30);
    axe->ref3 = Point(root, "AxeRef3", {100, 700}, -60);
    axe->endRef = Point(root, "AxeEndRef", {-330, -800}, 0);
    axe->stalagmiteActor = stalagmite;
    axe->axeHitSound = Source(a, "quest14_axe_hit");
    // The two actors point to each other, so this half of the link has to wait until the axe
    // exists.
    stalagmite->axeActor = axe;
}

}  // namespace

void RegisterQuestForZorbelDragon14(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon14", BuildQuestForZorbelDragon14);
    // The drag has to come before the tap, as the axe is locked until then. The last step waits
    // for the VikingDead picture, which starts hidden.
    content::RegisterSolution("QuestForZorbelDragon14", "drag Stalagmite StalagmiteTargetRef\ntap Axe\nwaitfor VikingDead\n");
}

}  // namespace stories

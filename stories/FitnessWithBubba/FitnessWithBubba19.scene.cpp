// Bubba's living room: the TV hangs on a wall bracket at the top right, held by one screw; Bubba
// slurps from a giant can on the sofa at the bottom left, Cindy watches from the right, and a
// screwdriver lies on the floor.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/ScrewDriverActor.h"
#include "stories/FitnessWithBubba/ScrewWholeActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the living room level, played in two drags: the screwdriver onto the TV's screw, then the
// loose screw into Bubba's can. The first brings down the TV and frees the loose screw, the second
// makes the coke squirt and ends the drinking. One actor sits on each dragged object, and the
// scene's pictures, target poses and sounds are shared out between them. The two actors point at
// each other, so the screwdriver's links to the loose screw are filled in last.
void BuildFitnessWithBubba19() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 19, "fitness19_tv_room", {"ScrewDriver", "Screw"});
    Transform* root = a.root;

    Picture(root, "TvBracket", {200, 330}, {120, 60}, false);
    // A child of the root and not of the TV, so it stays on the wall when the TV falls. It also
    // lies clear of the TV, whose lower edge is at 480 - 130 = 350, while the screw's centre is at
    // 330.
    GameObject* screw = Picture(root, "TvScrew", {200, 330}, {44, 44}, false);
    GameObject* tv = Picture(root, "Tv", {200, 480}, {380, 260}, false);
    // Channel and crack are children of the TV and fall with it. They cover the same area, so one
    // can replace the other in place.
    GameObject* channel = Picture(tv->transform(), "TvChannel", {}, {340, 220}, false);
    GameObject* crack = Hidden(Picture(tv->transform(), "TvCrack", {}, {340, 220}, false));

    Picture(root, "Sofa", {-250, -520}, {520, 220}, false);
    GameObject* bubbaObject = Picture(root, "Bubba", {-280, -330}, {300, 440}, false);
    Transform* b = bubbaObject->transform();
    GameObject* head1 = Picture(b, "BubbaHead", {0, 160}, {170, 170}, false);
    GameObject* head2 = Hidden(Picture(b, "BubbaHeadSoaked", {0, 160}, {170, 170}, false));
    // Under the first head, as are the eyes and brows below, so all of them vanish together when
    // the soaked head takes over.
    GameObject* mouth = Picture(head1->transform(), "BubbaDrinkingMouth", {30, -40}, {50, 30}, false);
    GameObject* can = Picture(root, "BubbaCan", {-60, -330}, {130, 240}, false);
    Picture(root, "BubbaStraw", {-60, -150}, {14, 160}, false);

    GameObject* cindyObject = Picture(root, "Cindy", {370, -280}, {200, 460}, false);
    Transform* c = cindyObject->transform();

    GameObject* driverObject = Picture(root, "ScrewDriver", {250, -720}, {60, 220});
    auto* driverTouch = Touchable(driverObject, Kind::DragAndDrop, true, "ScrewDriver");
    driverTouch->targetObject = screw;
    driverTouch->getBackToStartPoint = true;
    auto* driver = driverObject->AddComponent<game::fitnesswithbubba::ScrewDriverActor>();
    driver->relatedLevelTaskOfficer = a.tasks;
    driver->bubbaDrinkingMouth = mouth->transform();
    driver->screwDriverTargetPoint = Point(root, "ScrewingPoseRef", {250, 240}, 40.0f);
    driver->screwDriverTargetPoint2 = Point(root, "ScrewDriverShelfRef", {420, -700}, 90.0f);
    driver->screw = screw->transform();
    driver->tv = tv->transform();
    // The TV drops 1100 units, from 480 to -620, and ends tilted by 12 degrees. The screwdriver's
    // task counts only once it is down, 0.2 seconds after the fall begins.
    driver->tvFallPos = Point(root, "TvFallenRef", {170, -620}, 12.0f);
    driver->tvCrack = crack->transform();
    driver->channel = channel->transform();
    driver->bubbaEye1 = Picture(head1->transform(), "BubbaEyes", {0, 20}, {110, 30}, false);
    driver->bubbaEye2 = Hidden(Picture(head1->transform(), "BubbaEyesSad", {0, 20}, {110, 30}, false));
    driver->bubbaEyeBrow1 = Picture(head1->transform(), "BubbaEyeBrows", {0, 55}, {120, 16}, false);
    driver->bubbaEyeBrow2 = Hidden(Picture(head1->transform(), "BubbaEyeBrowsSad", {0, 55}, {120, 20}, false));
    // Given in the root's coordinates, where the eyes sit at -330 + 160 + 20 = -150, so this point
    // is 20 below them.
    driver->eyePos2 = Point(root, "BubbaEyeLookRef", {-280, -170});
    // The same object as bubbaEye1, held as a transform; that field must be set before this line
    // reads it.
    driver->bubbaEye = driver->bubbaEye1->transform();
    driver->screwingAudio = Source(a, "fitness19_screwing");
    // The slurping runs from the opening of the level until the screw has gone into the can.
    driver->bubbaDrinkAudio = Source(a, "fitness19_bubba_slurp", 2.0f, true);
    driver->tvCrashAudio = Source(a, "fitness19_tv_crash");

    // The screw, once out, slides down to the floor and can be driven into the can.
    GameObject* looseObject = Hidden(Picture(root, "LooseScrew", {200, 330}, {50, 90}));
    // Still locked when it first shows at the crash; it takes a drag only a moment later.
    auto* looseTouch = Touchable(looseObject, Kind::DragAndDrop, false, "Screw");
    looseTouch->targetObject = can;
    looseTouch->getBackToStartPoint = true;
    auto* loose = looseObject->AddComponent<game::fitnesswithbubba::ScrewWholeActor>();
    // The can's right edge is at -60 + 65 = 5. The screw sets on at 20, just outside, and then
    // moves 30 to the left, ending 15 inside the can.
    loose->ScrewWholeAnimPos1 = Point(root, "DrillStartRef", {20, -330}, 90.0f);
    loose->ScrewWholeAnimPos2 = Point(root, "DrillInRef", {-10, -330});
    loose->cokePouring = Hidden(Picture(root, "CokeJet", {90, -380}, {120, 60}, false))->transform();
    GameObject* pool = Hidden(Picture(root, "CokePool", {120, -640}, {120, 30}, false));
    // The pool starts 48 units wide (0.4 of 120) and spreads to 2.5 times its size, 300 units.
    pool->transform()->SetLocalScale({0.4f, 0.4f, 0});
    loose->cokePool = pool->transform();
    loose->bubbaHead1 = head1;
    loose->bubbaHead2 = head2;
    loose->cindyEye1 = Picture(c, "CindyEyes", {0, 190}, {90, 24}, false);
    loose->cindyEye2 = Hidden(Picture(c, "CindyEyesWide", {0, 190}, {90, 30}, false));
    loose->cindyMouth1 = Picture(c, "CindyMouth", {0, 150}, {50, 16}, false);
    loose->cindyMouth2 = Hidden(Picture(c, "CindyMouthLaughing", {0, 150}, {60, 34}, false));
    loose->squirtAudio = Source(a, "fitness19_squirt");
    // The slurp and the drinking mouth are held by the screwdriver's actor, and both must stop
    // once the can is drilled.
    loose->relatedScrewDriverActor = driver;
    driver->screwWhole = looseObject->transform();
    driver->screwWholeTargetPoint1 = Point(root, "LooseScrewFloorRef", {60, -700}, 90.0f);
    driver->nextInteractible = looseTouch;
}

}  // namespace

void RegisterFitnessWithBubba19(SceneRegistry& registry) {
    // The script repeats the second drag every 0.3 seconds, so it needs no exact timing for the
    // fall.
    registry.Register("FitnessWithBubba19", BuildFitnessWithBubba19);
    // The loose screw shows, and then takes a drag, once the TV is down.
    content::RegisterSolution("FitnessWithBubba19", "drag ScrewDriver TvScrew\nwhile FitnessWithBubba19\n"
                                                    "drag LooseScrew BubbaCan\nwait 0.3\nend\n");
}

}  // namespace stories

// Bubba asleep in his armchair by the front door, somebody knocking outside; Smith dozes on the
// sofa under floating letters, Joe stands by the window. A bucket of fried chicken sits on the
// floor in front of Bubba.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubba1_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba1_ChickenActor.h"
#include "stories/AgentBubba/AgentBubba1_ChickenBucketActor.h"
#include "stories/AgentBubba/AgentBubba1_DoorActor.h"
#include "stories/AgentBubba/AgentBubba1_JoeActor.h"
#include "stories/AgentBubba/AgentBubba1_SmithActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the living room in one pass: pictures, groups and marker points come first, then the
// actors whose fields are pointed at them. Nothing moves here; the function fixes start states and
// poses for the actors to use. Control can pass along the links it sets: the bucket knows Bubba
// and the chicken, the chicken knows Bubba, and Bubba and the door know each other. Smith and Joe
// get just their own parts. RegisterAgentBubba1 then offers the scene by name, together with the
// taps that solve it.
void BuildAgentBubba1() {
    // The task is known by its text alone, so the code that completes it must spell
    // "packageDelivered" exactly as here.
    ActorScreen a = BeginActorLevel(1, "agentbubba1_livingroom", {"packageDelivered"});
    Transform* root = a.root;

    // The door, the package waiting behind it.
    GameObject* doorGroup = Group(root, "Door", {330, 150}, {320, 640});
    // Children of the door group are placed relative to it, so (0, -150) is (330, 0) in root
    // terms. The package spans x -110 to 110, inside the closed door's -160 to 160.
    GameObject* package = Picture(doorGroup->transform(), "Package", {0, -150}, {220, 180}, false);
    GameObject* doorOpen = Hidden(Picture(doorGroup->transform(), "DoorOpen", {-120, 0}, {100, 640}, false));
    GameObject* doorClosed = Picture(doorGroup->transform(), "DoorClosed", {}, {320, 640}, false);
    GameObject* knock = Picture(doorGroup->transform(), "DoorKnockMarks", {0, 60}, {160, 120}, false);
    auto* door = doorGroup->AddComponent<game::AgentBubba1_DoorActor>();
    door->doorOpen = doorOpen;
    door->doorClosed = doorClosed;
    door->doorKnock = knock;
    door->package = package;
    // This marker hangs on the root, not on the door group, so its numbers can't be compared
    // directly with the package's own. Against the package's start at (330, 0) it lies 210 to the
    // left and 250 down.
    door->packageRef = Point(root, "PackageRef", {120, -250});
    door->levelActor = a.level;
    door->doorOpenSound = Source(a, "agentbubba1_door_open");

    // Smith on the sofa, the sleep letters over his head.
    GameObject* smith = Picture(root, "Smith", {-330, 330}, {260, 380});
    GameObject* smithArm = Picture(smith->transform(), "SmithArm", {110, 20}, {60, 180}, false);
    GameObject* zzz = Picture(root, "Zzz", {-250, 560}, {140, 120}, false);
    Touchable(smith, Kind::Touch);
    auto* smithActor = smith->AddComponent<game::AgentBubba1_SmithActor>();
    smithActor->arm = smithArm->transform();
    // The arm's markers share its parent and repeat its (110, 20), so they differ from its rest
    // pose in angle alone. If the arm picture is moved, all three markers must move with it.
    smithActor->armRef1 = Point(smith->transform(), "SmithArmRef1", {110, 20}, 40);
    smithActor->armRef2 = Point(smith->transform(), "SmithArmRef2", {110, 20}, 70);
    smithActor->armRefStart = Point(smith->transform(), "SmithArmStartRef", {110, 20});
    smithActor->zzz = zzz->transform();
    // The letters and their two markers sit on the root, so they don't follow Smith if he is
    // placed elsewhere. The start repeats the picture's own position; the end is 50 to the right
    // and 120 up.
    smithActor->zzzStartRef = Point(root, "ZzzStartRef", {-250, 560});
    smithActor->zzzEndRef = Point(root, "ZzzEndRef", {-200, 680});

    // Bubba: asleep in the armchair, awake beside it.
    GameObject* bubba = Group(root, "Bubba", {-60, -180}, {420, 620});
    GameObject* bubba1 = Picture(bubba->transform(), "BubbaSleeping", {}, {420, 560}, false);
    GameObject* head = Picture(bubba1->transform(), "BubbaSleepingHead", {0, 200}, {200, 200}, false);
    GameObject* arm = Picture(bubba1->transform(), "BubbaSleepingArm", {150, 0}, {80, 240}, false);
    // Sleeping and awake Bubba are two whole figures under one group, so moving the group carries
    // both. Hiding this parent also keeps its children out of sight, which is why the default
    // eyes, mouth and arms need no Hidden of their own.
    GameObject* bubba2 = Hidden(Picture(bubba->transform(), "BubbaAwake", {}, {380, 600}, false));
    Transform* awake = bubba2->transform();
    GameObject* eye1 = Picture(awake, "BubbaEyesClosed", {0, 220}, {160, 50}, false);
    // The eye variants share one spot and the mouth variants another. One of each set starts
    // shown; leaving a second one unhidden would draw two expressions over each other once he
    // wakes.
    GameObject* eye2 = Hidden(Picture(awake, "BubbaEyesOpen", {0, 220}, {160, 50}, false));
    GameObject* eye3 = Hidden(Picture(awake, "BubbaEyesHappy", {0, 220}, {160, 50}, false));
    GameObject* mouthStand = Picture(awake, "BubbaMouth", {0, 160}, {90, 40}, false);
    GameObject* mouthFull = Hidden(Picture(awake, "BubbaMouthFullOpen", {0, 160}, {90, 70}, false));
    GameObject* mouthEating = Hidden(Picture(awake, "BubbaMouthEating", {0, 160}, {90, 50}, false));
    GameObject* mouthSurprised = Hidden(Picture(awake, "BubbaMouthSurprised", {0, 160}, {70, 70}, false));
    GameObject* armStand = Picture(awake, "BubbaArm", {-150, 20}, {80, 260}, false);
    GameObject* armDoor = Picture(awake, "BubbaDoorArm", {150, 20}, {80, 260}, false);
    // Parented to the arm, so the piece of chicken follows the hand when the arm turns.
    GameObject* handChicken = Picture(armStand->transform(), "BubbaHandChicken", {0, -120}, {120, 90}, false);
    GameObject* bubbaPackage = Hidden(Picture(awake, "BubbaPackage", {0, 0}, {220, 180}, false));

    // The bucket on the floor, the chicken under it.
    GameObject* chicken = Picture(root, "Chicken", {-330, -640}, {150, 110});
    // The bucket spans x -440 to -220 and y -740 to -500, which covers the chicken's -405 to -255
    // and -695 to -585 completely.
    GameObject* bucket = Picture(root, "ChickenBucket", {-330, -620}, {220, 240});
    // The false leaves the chicken unresponsive at the start, while the bucket above it takes taps
    // at once.
    Touchable(chicken, Kind::Touch, false);
    Touchable(bucket, Kind::Touch);

    // Joe by the window.
    GameObject* joe = Picture(root, "Joe", {360, -560}, {240, 440});
    GameObject* joeArm = Picture(joe->transform(), "JoeArm", {-100, 40}, {60, 180}, false);
    Touchable(joe, Kind::Touch);
    auto* joeActor = joe->AddComponent<game::AgentBubba1_JoeActor>();
    joeActor->arm = joeArm->transform();
    joeActor->armRef1 = Point(joe->transform(), "JoeArmRef1", {-100, 40}, -60);
    joeActor->armRefStart = Point(joe->transform(), "JoeArmStartRef", {-100, 40});

    auto* b = bubba->AddComponent<game::AgentBubba1_BubbaActor>();
    b->relatedLevelTaskOfficer = a.tasks;
    b->head = head->transform();
    b->headDisturbRef = Point(bubba1->transform(), "HeadDisturbRef", {0, 200}, 15);
    b->arm = arm->transform();
    b->armStartRef = Point(bubba1->transform(), "ArmStartRef", {150, 0});
    b->armRef1 = Point(bubba1->transform(), "ArmRef1", {150, 0}, 30);
    b->armRef2 = Point(bubba1->transform(), "ArmRef2", {150, 0}, 60);
    // This is the chicken on the floor; the chicken field further down is the separate piece in
    // his hand.
    b->chickenInteractable = chicken->transform();
    b->smellRef1 = Point(root, "SmellRef1", {-120, 40}, 20);
    b->smellRef2 = Point(root, "SmellRef2", {-40, 60}, 20);
    b->armStand = armStand->transform();
    // Markers for the awake arms hang under the awake figure, and those for the sleeping arm under
    // the sleeping one. Each thus shares its arm's frame, and equal coordinates mean equal places.
    b->armEatRef = Point(awake, "ArmEatRef", {-150, 20}, -120);
    b->armStandRef = Point(awake, "ArmStandRef", {-150, 20});
    // Bubba's group starts at (-60, -180), so this marker is 200 to his right and the run marker
    // 100, both at his own height.
    b->bubbaDoorRef = Point(root, "BubbaDoorRef", {140, -180});
    b->bubbaDoorRunRef = Point(root, "BubbaDoorRunRef", {40, -180});
    b->armDoorOpen = armDoor->transform();
    b->armDoorRef1 = Point(awake, "ArmDoorRef1", {150, 20}, 90);
    b->armDoorStartRef = Point(awake, "ArmDoorStartRef", {150, 20});
    b->armDoorOpenPackageRef = Point(awake, "ArmDoorPackageRef", {150, 20}, 45);
    b->armStandPackageRef = Point(awake, "ArmStandPackageRef", {-150, 20}, -45);
    b->chicken = handChicken;
    b->eye1 = eye1;
    b->eye2 = eye2;
    b->eye3 = eye3;
    b->mouthFullOpen = mouthFull;
    b->mouthEating = mouthEating;
    b->mouthStand = mouthStand;
    b->mouthSurprised = mouthSurprised;
    b->bubba1 = bubba1;
    b->bubba2 = bubba2;
    b->bubbaPackage = bubbaPackage;
    b->doorActor = door;
    b->snore = Source(a, "agentbubba1_snore", 2.0f, true);
    b->doorKnock = Source(a, "agentbubba1_door_knock", 1.0f, true);
    b->sniff = Source(a, "agentbubba1_sniff");
    b->wakeUpSound = Source(a, "agentbubba1_wake_up");
    b->eatChickenSound = Source(a, "agentbubba1_eat_chicken");
    b->getPackageSound = Source(a, "agentbubba1_get_package");
    // The door was built before Bubba, so its link back to him can be set only now.
    door->bubbaActor = b;

    auto* bucketActor = bucket->AddComponent<game::AgentBubba1_ChickenBucketActor>();
    bucketActor->bubbaActor = b;
    // With the bucket centred here its left edge is at -210, which clears the chicken's right edge
    // at -255 by 45.
    bucketActor->lastPos = Point(root, "BucketLastPos", {-100, -760});
    auto* chickenActor = chicken->AddComponent<game::AgentBubba1_ChickenActor>();
    chickenActor->bubbaActor = b;
    bucketActor->chickenActor = chickenActor;
}

}  // namespace

// The script addresses objects by the names given in the builder and the scene by its registered
// name, so renaming ChickenBucket, Chicken or AgentBubba1 means changing the script too.
void RegisterAgentBubba1(SceneRegistry& registry) {
    registry.Register("AgentBubba1", BuildAgentBubba1);
    // The chicken answers only once the bucket has slid off it.
    content::RegisterSolution("AgentBubba1", "tap ChickenBucket\nwhile AgentBubba1\ntap Chicken\nend\n");
}

}  // namespace stories

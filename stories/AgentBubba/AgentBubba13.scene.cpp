// A robot-guarded hall: a guard in front of the door at the top, a robot on either side of the
// hall, Bubba crouching in the bottom-left corner and a glass of coffee on the desk below.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba13_BatteryActor.h"
#include "stories/AgentBubba/AgentBubba13_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba13_GlassActor.h"
#include "stories/AgentBubba/AgentBubba13_GuardActor.h"
#include "stories/AgentBubba/AgentBubba13_RobotActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// One robot; `side` is -1 on the left, 1 on the right (the fallen poses and swings mirror).
game::AgentBubba13_RobotActor* Ab13Robot(const ActorScreen& a, const std::string& name, float side) {
    // Poses that must stay put while the robot moves hang from the root; the head, the arm and
    // their poses hang from the robot and travel with it.
    Transform* root = a.root;
    GameObject* robot = Picture(root, name, {side * 330, 40}, {240, 400}, false);
    auto* r = robot->AddComponent<game::AgentBubba13_RobotActor>();
    r->levelActor = a.level;
    r->malfunctionSound = Source(a, "agentbubba13_" + name + "_malfunction");
    r->hitSound = Source(a, "agentbubba13_" + name + "_hit");
    // The left robot falls to x -360 turned by 90, the right one to x 360 turned by -90.
    r->fallRef = Point(root, name + "FallRef", {side * 360, -80}, side * -90.0f);
    r->head = Picture(robot->transform(), name + "Head", {0, 240}, {160, 120}, false)->transform();
    // Must share the head's parent, because Fall reads this point as a local position and local
    // angles.
    r->headFallRef = Point(robot->transform(), name + "HeadFallRef", {side * 60, 200}, side * -30.0f);
    r->attackTheManRef = Point(root, name + "AttackRef", {side * 190, 420});
    // The head's centre is at y 40 + 240 = 280, so at 380 the glass tips from above it.
    r->coffeeDropRef = Point(root, name + "CoffeeRef", {side * 250, 380}, side * 120.0f);
    // The minus sign puts the arm on the side facing the middle of the hall: x 130 on the left
    // robot, -130 on the right.
    r->arm = Picture(robot->transform(), name + "Arm", {side * -130, 60}, {50, 200}, false)->transform();
    // Both arm poses sit exactly where the arm does, since AttackTheMan only turns the arm. On the
    // left robot it goes to 150 and then strikes at 60.
    r->armHitRef1 = Point(robot->transform(), name + "ArmRaisedRef", {side * -130, 60}, side * -150.0f);
    r->armHitRef2 = Point(robot->transform(), name + "ArmStrikeRef", {side * -130, 60}, side * -60.0f);
    r->batteryStorage = Group(robot->transform(), name + "BatteryStorage", {0, 40}, {80, 120});
    // Placed on the root near the guard at {0, 430}, so the flash appears in the same spot
    // whichever robot strikes.
    r->hitEffect = Hidden(Picture(root, name + "HitEffect", {0, 480}, {200, 200}, false));
    return r;
}

void BuildAgentBubba13() {
    // Bubba's Run completes the task under this same text; the two must stay equal or the level
    // would not see its task done.
    ActorScreen a = BeginActorLevel(13, "agentbubba13_hall", {"reachedDoor"});
    Transform* root = a.root;
    Picture(root, "Door", {0, 640}, {300, 420}, false);
    Picture(root, "Desk", {0, -760}, {700, 160}, false);

    GameObject* guard = Picture(root, "Guard", {0, 430}, {220, 420}, false);
    auto* g = guard->AddComponent<game::AgentBubba13_GuardActor>();
    g->fallRef = Point(root, "GuardFallRef", {-40, 300}, 90.0f);
    g->face1 = Picture(guard->transform(), "GuardFace", {0, 150}, {120, 100}, false);
    g->face2 = Hidden(Picture(guard->transform(), "GuardFaceDown", {0, 150}, {120, 100}, false));

    GameObject* bubba = Group(root, "Bubba", {-380, -520}, {260, 420});
    auto* b = bubba->AddComponent<game::AgentBubba13_BubbaActor>();
    b->levelActor = a.level;
    b->bubba1 = Picture(bubba->transform(), "BubbaCrouching", {}, {260, 420}, false);
    b->bubba2 = Hidden(Picture(bubba->transform(), "BubbaTiptoe", {}, {260, 420}, false));
    b->runRef1 = Point(root, "BubbaRunRef1", {-120, -300});
    b->runRef2 = Point(root, "BubbaRunRef2", {60, 560});
    // RunRotates reads only the angles of these two points, so their position does not matter.
    b->runRotate1 = Point(root, "BubbaTiptoeLeft", {}, 6.0f);
    b->runRotate2 = Point(root, "BubbaTiptoeRight", {}, -6.0f);
    b->tipToe = Source(a, "agentbubba13_tiptoe", 1.5f);

    auto* left = Ab13Robot(a, "RobotLeft", -1.0f);
    auto* right = Ab13Robot(a, "RobotRight", 1.0f);
    // Linked both ways once both exist, because the coffee may go over either robot first and the
    // other one then has to attack.
    left->otherRobot = right->gameObject();
    right->otherRobot = left->gameObject();
    for (auto* r : {left, right}) {
        r->guardActor = g;
        r->bubbaActor = b;
    }

    // The battery, hidden inside whichever robot falls first; it lands on the floor between them.
    GameObject* battery = Hidden(Picture(root, "Battery", {0, -150}, {90, 150}));
    // No target object is given here: the battery belongs in the robot left standing, which is
    // known only after the pour, so Activate fills it in. GuardActor::Die later makes it
    // interactable.
    auto* batteryInput = Touchable(battery, Kind::DragAndDrop, false);
    batteryInput->targetPointAcceptableDistance = 200.0f;
    batteryInput->getBackToStartPoint = true;
    auto* bat = battery->AddComponent<game::AgentBubba13_BatteryActor>();
    // Landing and rest points are the same, so after the shock the battery returns to where it
    // fell.
    bat->batteryFallRef = Point(root, "BatteryFallRef", {0, -180});
    bat->batteryStartRef = Point(root, "BatteryRestRef", {0, -180});
    bat->electricity = Hidden(Picture(battery->transform(), "BatterySpark", {0, 90}, {80, 60}, false));
    bat->electrifying = Hidden(Picture(battery->transform(), "BatteryBolts", {}, {160, 200}, false));
    // Hangs from the root and not from the battery, because Electrify lays it over the target
    // robot while the battery moves on its own.
    bat->robotElectric = Hidden(Picture(root, "RobotShock", {}, {320, 460}, false))->transform();
    bat->electricityFrequency = 0.15f;
    // Set only now because the guard is built before the battery; without it the guard's fall
    // could not unlock the battery.
    g->batteryActor = bat;

    GameObject* glass = Picture(root, "Glass", {60, -700}, {90, 140});
    auto* glassInput = Touchable(glass, Kind::DragAndDrop);
    // Either robot accepts the glass, and the glass actor then picks the nearest of the two.
    glassInput->multipleTargetObjects = {left->gameObject(), right->gameObject()};
    glassInput->targetPointAcceptableDistance = 220.0f;
    glassInput->getBackToStartPoint = true;
    auto* glassActor = glass->AddComponent<game::AgentBubba13_GlassActor>();
    glassActor->relatedLvlActor = a.level;
    glassActor->dropSound = Source(a, "agentbubba13_coffee_pour");
    glassActor->coffee = Hidden(Picture(glass->transform(), "CoffeePouring", {0, 110}, {60, 120}, false));
    // Repeats the glass's own starting position, so after pouring it goes back to its place on the
    // desk.
    glassActor->glassStartRef = Point(root, "GlassRestRef", {60, -700});
    glassActor->batteryActor = bat;
}

}  // namespace

void RegisterAgentBubba13(SceneRegistry& registry) {
    // The solution pours over the left robot, so the right one strikes the guard and is the
    // battery's target. The battery appears with the fall but unlocks about 2 s later: 0.5 s until
    // the attack, 1.35 s to the guard's fall and 0.2 s for that fall.
    registry.Register("AgentBubba13", BuildAgentBubba13);
    // The battery takes the drag once the guard is down; the loop retries until it is.
    content::RegisterSolution("AgentBubba13", "drag Glass RobotLeft\nwaitfor Battery\nwhile AgentBubba13\n"
                                              "drag Battery RobotRight\nend\n");
}

}  // namespace stories

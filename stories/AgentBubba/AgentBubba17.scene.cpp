// A loading bay: two guards on either side and a robot between them under a weight hanging on a
// rope; Bubba walks in at the bottom, in everyone's line of fire. The guards' and the robot's gun
// arms can be turned.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba17_ArmActor.h"
#include "stories/AgentBubba/AgentBubba17_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba17_BulletActor.h"
#include "stories/AgentBubba/AgentBubba17_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba17_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubba17_RobotActor.h"
#include "stories/AgentBubba/AgentBubba17_WeightActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// A turnable gun arm at `pivot`, pointing along its x axis at `angle`.
GameObject* Ab17Arm(Transform* root, const std::string& name, Vector2 pivot, float angle) {
    GameObject* arm = Picture(root, name, pivot, {320, 60});
    arm->transform()->SetLocalEulerAngles({0, 0, angle});
    Touchable(arm, Kind::Rotate);
    arm->AddComponent<game::AgentBubba17_ArmActor>()->rotateSpeed = -1.0f;
    return arm;
}

// A bullet carried by the arm, `side` px off its axis; it flies 1300 px along the arm.
game::AgentBubba17_BulletActor* Ab17Bullet(const ActorScreen& a, GameObject* arm, const std::string& name, float side) {
    GameObject* holder = Group(arm->transform(), name, {0, side});
    auto* b = holder->AddComponent<game::AgentBubba17_BulletActor>();
    GameObject* bullet = Hidden(Picture(holder->transform(), name + "Shot", {170, 0}, {40, 20}, false));
    Hidden(Picture(bullet->transform(), name + "Flash", {}, {80, 80}, false));
    b->bullet = bullet->transform();
    b->targetPos = Point(arm->transform(), name + "TargetRef", {1300, side});
    b->fireEffect = Hidden(Picture(holder->transform(), name + "MuzzleFlash", {180, 0}, {60, 60}, false));
    b->flyDuration = 0.6f;
    b->hitCheckFrequency = 0.02f;
    (void)a;
    return b;
}

void BuildAgentBubba17() {
    ActorScreen a = BeginActorLevel(17, "agentbubba17_loading_bay", {"AllDead"});
    Transform* root = a.root;

    GameObject* rope = Picture(root, "Rope", {0, 760}, {12, 160}, false);
    GameObject* weightObject = Picture(root, "Weight", {0, 620}, {160, 140}, false);
    GameObject* robotObject = Group(root, "Robot", {0, 300}, {240, 360});
    GameObject* guard1 = Picture(root, "Guard1", {-400, 250}, {200, 400}, false);
    GameObject* guard2 = Picture(root, "Guard2", {400, 250}, {200, 400}, false);
    GameObject* bubba = Picture(root, "Bubba", {-760, -600}, {260, 440}, false);

    auto* w = Group(root, "WeightRig")->AddComponent<game::AgentBubba17_WeightActor>();
    w->weight = weightObject->transform();
    w->rope = rope->transform();
    w->weightFallRef = Point(root, "WeightFallRef", {0, 420});

    auto* robot = robotObject->AddComponent<game::AgentBubba17_RobotActor>();
    robot->body1 = Picture(robotObject->transform(), "RobotBody", {}, {240, 360}, false);
    robot->body2 = Hidden(Picture(robotObject->transform(), "RobotBroken", {0, -60}, {260, 240}, false));
    robot->shootDelay = 6.0f;
    robot->levelActor = a.level;
    robot->tiptoe = Source(a, "agentbubba17_robot_steps");
    robot->laserSound = Source(a, "agentbubba17_laser_charge");
    robot->crashSound = Source(a, "agentbubba17_robot_crash");
    w->robotActor = robot;

    auto* b = bubba->AddComponent<game::AgentBubba17_BubbaActor>();
    b->sceneRef = Point(root, "BubbaSceneRef", {0, -600});
    b->fallRef = Point(root, "BubbaFallRef", {0, -700}, 90.0f);
    GameObject* sweat = Group(bubba->transform(), "BubbaSweat", {0, 220});
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(sweat->transform(), "SweatDrop" + std::to_string(i), {-60.0f + 60.0f * i, 20}, {24, 36}, false));
    b->sweatingContainer = sweat->transform();
    b->runRotateRef1 = Point(root, "BubbaTiltLeft", {}, 5.0f);
    b->runRotateRef2 = Point(root, "BubbaTiltRight", {}, -5.0f);
    b->levelActor = a.level;

    // The guns, all aimed at Bubba to begin with.
    GameObject* arm1 = Ab17Arm(root, "Guard1Arm", {-260, 250}, -73.0f);
    GameObject* arm2 = Ab17Arm(root, "Guard2Arm", {260, 250}, -107.0f);
    GameObject* robotArm = Ab17Arm(root, "RobotArm", {0, 250}, -90.0f);
    auto* bullet1 = Ab17Bullet(a, arm1, "Guard1Bullet", 0.0f);
    auto* bullet2 = Ab17Bullet(a, arm2, "Guard2Bullet", 0.0f);
    auto* laser1 = Ab17Bullet(a, robotArm, "RobotLaserA", 18.0f);
    auto* laser2 = Ab17Bullet(a, robotArm, "RobotLaserB", -18.0f);
    robot->bulletActor1 = laser1;
    robot->bulletActor2 = laser2;

    auto* g1 = guard1->AddComponent<game::AgentBubba17_Guard1Actor>();
    g1->deadFallRef = Point(root, "Guard1FallRef", {-420, 100}, 90.0f);
    g1->shootDelay = 3.0f;
    g1->bulletActor = bullet1;
    g1->levelActor = a.level;
    g1->fallSound = Source(a, "agentbubba17_guard1_fall");
    auto* g2 = guard2->AddComponent<game::AgentBubba17_Guard2Actor>();
    g2->deadFallRef = Point(root, "Guard2FallRef", {420, 100}, -90.0f);
    g2->shootDelay = 5.0f;
    g2->bulletActor = bullet2;
    g2->levelActor = a.level;
    g2->fallSound = Source(a, "agentbubba17_guard2_fall");

    // A bullet never counts its own shooter among its targets.
    Transform* bubbaT = bubba->transform();
    Transform* weightT = weightObject->transform();
    bullet1->targetList = {guard2->transform(), bubbaT, weightT};
    bullet2->targetList = {guard1->transform(), bubbaT, weightT};
    laser1->targetList = laser2->targetList = {guard1->transform(), guard2->transform(), bubbaT, weightT};
    for (auto* shot : {bullet1, bullet2, laser1, laser2}) {
        shot->guard1Actor = g1;
        shot->guard2Actor = g2;
        shot->bubbaActor = b;
        shot->weightActor = w;
    }
}

}  // namespace

void RegisterAgentBubba17(SceneRegistry& registry) {
    registry.Register("AgentBubba17", BuildAgentBubba17);
    // Each gun turned by dragging a finger round its pivot: the left guard's onto the right
    // guard, the right guard's onto the left one, the robot's (in two quarter turns) up at the
    // weight.
    content::RegisterSolution("AgentBubba17", "drag 315,1095 400,1210 0.4\ndrag 765,1095 680,1210 0.4\n"
                                              "drag 540,1090 660,1210 0.4\ndrag 660,1210 540,1330 0.4\n");
}

}  // namespace stories

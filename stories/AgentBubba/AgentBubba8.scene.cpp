// Bubba's car races along a track beside the railway, the train closing in from behind. Below,
// the dashboard: the speedometer with its needle and its limiter dial, and the gas pedal.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba8_CarActor.h"
#include "stories/AgentBubba/AgentBubba8_MapActor.h"
#include "stories/AgentBubba/AgentBubba8_PedalActor.h"
#include "stories/AgentBubba/AgentBubba8_SpeedCircleActor.h"
#include "stories/AgentBubba/AgentBubba8_TrainActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Shared by the dial's picture and the drag in the registered solution, so moving the dial moves
// the drag along with it.
constexpr Vector2 kAb8Dial{-330, -800};
// The height from which the ground, its three points, the car, the poses, the explosions and the
// train are all placed.
constexpr float kAb8Road = 260.0f;

// Creates the actors in the order map, car, train, dial, pedal. They refer to each other, so a
// link to an actor that comes later is filled in only after that one exists: the map gets its
// train, dial and pedal further down, the dial gets its pedal and the train gets the pedal's
// transform. Keep those late assignments when reordering.
void BuildAgentBubba8() {
    ActorScreen a = BeginActorLevel(8, "agentbubba8_railway", {"carSaved"});
    Transform* root = a.root;

    // The ground: two pieces scrolling to the right (the car drives left), each with its finish.
    auto* map = Group(root, "Map")->AddComponent<game::AgentBubba8_MapActor>();
    // The three points lie 1080 apart, the width of one ground piece. A round shifts both pieces
    // by the distance from display to kill, so the pieces stay edge to edge; changing the width or
    // the spacing alone would open a gap or make them overlap.
    Transform* display = Point(root, "GroundDisplayPoint", {0, kAb8Road});
    Transform* spawn = Point(root, "GroundSpawnPoint", {-1080, kAb8Road});
    Transform* kill = Point(root, "GroundKillPoint", {1080, kAb8Road});
    Transform* grounds[2];
    for (int i = 0; i < 2; ++i) {
        std::string n = std::to_string(i + 1);
        // Both pieces are created at the display point; the map moves the second one to the spawn
        // point when it starts.
        GameObject* g = Group(root, "Ground" + n, {0, kAb8Road}, {1080, 560});
        Picture(g->transform(), "Ground" + n + "Track", {}, {1080, 560}, false);
        // Must stay child 1, after the track as child 0: the map replaces child 0 with child 1 on
        // the piece that ends the loop.
        Hidden(Picture(g->transform(), "Ground" + n + "Finish", {}, {1080, 560}, false));
        grounds[i] = g->transform();
    }
    map->ground1 = grounds[0];
    map->ground2 = grounds[1];
    map->displayPoint = display;
    map->spawnPoint = spawn;
    map->killPoint = kill;
    // Seconds per round at normal speed. With the pedal's default pressed multiplier of 2.2 a
    // round takes about 0.91 s.
    map->mapMoveDuration = 2.0f;
    map->carMoveFrequency = 0.4f;
    map->stopSound = Source(a, "agentbubba8_stop");
    map->levelActor = a.level;

    GameObject* carObject = Group(root, "Car", {-200, kAb8Road - 40}, {320, 180});
    // Must be the car's first child: both the train hit and the pull-over hide the car by hiding
    // child 0, while the car object stays active.
    Picture(carObject->transform(), "CarDriving", {}, {320, 180}, false);
    Transform* poses = Group(root, "CarPullOverPoses")->transform();
    // In playing order, each pose further left and lower than the last. The map moves a pose to
    // the next one's place before swapping them, so these points are also the car's path off the
    // road.
    const Vector2 poseAt[] = {{-300, kAb8Road - 90}, {-380, kAb8Road - 150}, {-420, kAb8Road - 190}};
    for (int i = 0; i < 3; ++i) Hidden(Picture(poses, "CarPullOver" + std::to_string(i), poseAt[i], {320, 180}, false));
    map->car = carObject->transform();
    map->carPoses = poses;
    auto* car = carObject->AddComponent<game::AgentBubba8_CarActor>();
    car->mapActor = map;
    car->levelActor = a.level;
    car->explosion = Picture(root, "CarExplosion", {-200, kAb8Road - 40}, {420, 400}, false)->transform();
    // Left active but scaled to nothing; the car actor shows it by tweening the scale up to that
    // of the reference and hides it by tweening back to zero. The engine explosion works the same
    // way.
    car->explosion->SetLocalScale(Vector3::zero());
    car->explosionRef = Point(root, "CarExplosionRef", {-200, kAb8Road - 40});
    car->engineExplosion = Picture(root, "EngineExplosion", {-280, kAb8Road - 20}, {300, 300}, false)->transform();
    car->engineExplosion->SetLocalScale(Vector3::zero());
    car->engineExplosionRef = Point(root, "EngineExplosionRef", {-280, kAb8Road - 20});
    car->fire = Group(root, "EngineFire", {-280, kAb8Road + 20})->transform();
    // Placed at x -50, 0 and 50 around the fire's centre and hidden until the car actor lights
    // them.
    for (int i = 0; i < 3; ++i) Hidden(Picture(car->fire.get(), "Flame" + std::to_string(i), {-50.0f + 50.0f * i, 0}, {80, 140}, false));
    car->engineExplosionSound = Source(a, "agentbubba8_engine_explosion");

    GameObject* trainObject = Picture(root, "Train", {430, kAb8Road - 20}, {520, 260}, false);
    // Starts at x 430, to the right of the car at -200. The hit reference at 40 lies between the
    // two, and the last reference at -1400 lies beyond the car on the left.
    auto* train = trainObject->AddComponent<game::AgentBubba8_TrainActor>();
    train->levelActor = a.level;
    train->carActor = car;
    train->trainLastRef = Point(root, "TrainLastRef", {-1400, kAb8Road - 20});
    train->carHitRef = Point(root, "TrainCarHitRef", {40, kAb8Road - 20});
    train->trainHitCheckFrequency = 3.0f;
    train->carHitDuration = 1.5f;
    train->trainLoop = Source(a, "agentbubba8_train_loop", 4.0f, true);
    train->trainHorn = Source(a, "agentbubba8_train_horn");
    train->carCrashSound = Source(a, "agentbubba8_car_crash");
    map->trainActor = train;

    // The dashboard: the speedometer, its needle (child 0's child 0 is the tip) and the three
    // needle references (idle, maximum with its mark, shake), the limiter dial, the pedal.
    Picture(root, "Dashboard", {0, -620}, {1080, 680}, false);
    GameObject* speedo = Picture(root, "Speedometer", {-200, -480}, {420, 420}, false);
    Transform* needle = Point(speedo->transform(), "SpeedNeedle", {});
    // The arm's centre is 80 from the pivot and the tip another 80 along it, which makes 160, the
    // same radius as the maximum mark. Tip and mark therefore meet when the needle is at the
    // maximum angle; change one length and the other has to follow.
    GameObject* arm = Picture(needle, "SpeedNeedleArm", {80, 0}, {160, 16}, false);
    Point(arm->transform(), "SpeedNeedleTip", {80, 0});
    Transform* idle = Point(speedo->transform(), "NeedleIdleRef", {}, 150.0f);
    // The needle falls from 150 degrees to 30, a sweep of 120; the shake reference at 25 lies just
    // past the maximum.
    Transform* max = Point(speedo->transform(), "NeedleMaxRef", {}, 30.0f);
    Point(max, "NeedleMaxMark", {160, 0});
    Transform* shake = Point(speedo->transform(), "NeedleShakeRef", {}, 25.0f);

    GameObject* dial = Picture(root, "SpeedDial", kAb8Dial, {220, 220});
    Picture(dial->transform(), "SpeedDialMark", {0, 80}, {24, 50}, false);
    auto* dialObject = Touchable(dial, Kind::Rotate);
    dialObject->useRotationLimits = true;
    // The dial begins at 0, the upper limit, so the only way to turn it is clockwise, down to -90.
    dialObject->minRotationAngle = -90.0f;
    dialObject->maxRotationAngle = 0.0f;
    dialObject->useRotationSnap = true;
    dialObject->snapToMax = false;  // it starts there
    dialObject->snapTolerance = 3.0f;
    auto* circle = dial->AddComponent<game::AgentBubba8_SpeedCircleActor>();
    circle->carActor = car;
    circle->trainActor = train;
    circle->mapActor = map;
    circle->speedNeedle = needle;
    circle->needleRef1 = idle;
    circle->needleRef2 = max;
    circle->needleRef3 = shake;
    circle->shakeFrequency = 0.05f;
    // A distance between tip and mark, not an angle. At a radius of 160 and a scale of 1, 12 units
    // are about 4.3 degrees, so the maximum counts from roughly 34 degrees on.
    circle->maxReachTolerance = 12.0f;
    map->speedCircleActor = circle;

    GameObject* pedalObject = Picture(root, "GasPedal", {300, -640}, {220, 320});
    GameObject* pedalPicture = Picture(pedalObject->transform(), "GasPedalPlate", {}, {200, 300}, false);
    auto* pedalInput = Touchable(pedalObject, Kind::DragAndDrop);
    // Holds only until the needle tops out; then the dial actor has the pedal actor clear it.
    pedalInput->getBackToStartPoint = true;
    auto* pedal = pedalObject->AddComponent<game::AgentBubba8_PedalActor>();
    pedal->speedCircleActor = circle;
    pedal->trainActor = train;
    pedal->mapActor = map;
    pedal->levelActor = a.level;
    // Only the plate tilts, from 0 to -20 degrees; the object that takes the touch keeps its
    // angle.
    pedal->pedal = pedalPicture->transform();
    pedal->pedalRef1 = Point(pedalObject->transform(), "GasPedalRestRef", {});
    pedal->pedalRef2 = Point(pedalObject->transform(), "GasPedalPressedRef", {}, -20.0f);
    pedal->accelerationSound = Source(a, "agentbubba8_acceleration", 2.0f, true);
    circle->pedalActor = pedal;
    map->pedalActor = pedal;
    train->pedal = pedalObject->transform();
}

}  // namespace

// Registers the scene's builder and its solution. The drag runs from (-230, -800), right of the
// dial's centre, to (-330, -900), below it: a clockwise quarter turn. It has to come before the
// hold, because the car looks at carCracked at the moment the needle reaches the maximum.
void RegisterAgentBubba8(SceneRegistry& registry) {
    registry.Register("AgentBubba8", BuildAgentBubba8);
    // The limiter dial turned to its stop (clockwise), then full gas until the needle tops out.
    content::RegisterSolution("AgentBubba8", "drag " + agentbubba::ScreenPoint({kAb8Dial.x + 100, kAb8Dial.y}) + " " +
                                                 agentbubba::ScreenPoint({kAb8Dial.x, kAb8Dial.y - 100}) +
                                                 " 0.5\nhold GasPedal 2.5\n");
}

}  // namespace stories

// A street seen from above: Smith's car near the bottom, a human jumping up and down straight
// ahead of it, and on the left a street lamp over two aliens. The steering wheel and the pedal are
// at the bottom of the screen.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion12_CarActor.h"
#include "stories/AlienInvasion/AlienInvasion12_HumanActor.h"
#include "stories/AlienInvasion/AlienInvasion12_LampActor.h"
#include "stories/AlienInvasion/AlienInvasion12_PedalActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The steering component is the hub of the level: pedal, human and lamp each get it as their
// carActor, so it has to be built before them.
void BuildAlienInvasion12() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 12, "alien12_street", {"LampDown"});
    Transform* root = a.root;

    GameObject* carObject = Picture(root, "Car", {0, -420}, {160, 220}, false);
    // The wreck waits hidden at the lamp's position; CrashedCar shows it and hides the driving
    // car.
    GameObject* crash = Hidden(Group(root, "CarCrash", {-540, -120}, {200, 200}));
    Picture(crash->transform(), "CarWreck", {}, {180, 200}, false);
    GameObject* smokes = Group(crash->transform(), "CarSmokes", {0, 80}, {100, 100});
    for (int i = 1; i <= 3; ++i) {
        // The x positions come out as 0, 40 and 80. SmokeSequence goes through the children of
        // this group and skips those without an Image.
        stories::alien::SeeThrough(
            Picture(smokes->transform(), "CarSmoke" + std::to_string(i), {-40.0f + 40.0f * i, 0}, {60, 60}, false));
    }

    // The steering points straight ahead at 90 degrees; the car drives to the point it carries.
    GameObject* steeringObject = Picture(root, "Steering", {0, -780}, {300, 300});
    steeringObject->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* steeringTouch = Touchable(steeringObject, Kind::Slide, true, "LampDown");
    steeringTouch->relatedLevelTaskOfficer = a.tasks;
    auto* steering = steeringObject->AddComponent<game::AlienInvasion12_CarActor>();
    // HumanActor reaches the task officer through this field to report the failure; left unset,
    // the human would fall but no failure would be reported.
    steering->relatedLevelTaskOfficer = a.tasks;
    steering->levelActor = a.level;
    steering->carCrash = crash;
    GameObject* hitSign = Picture(root, "HitSign", {-540, -80}, {160, 160}, false);
    // Zero scale keeps the sign unseen until CrashedCar flashes it.
    hitSign->transform()->SetLocalScale({0, 0, 0});
    steering->hitSign = hitSign;
    // SlideProcess reads just the angles of these two points, 140 and 40 degrees. The left one
    // must stay the larger, as it is the upper bound of the clamp.
    steering->leftMax = Point(root, "SteeringLeftMax", {-200, -780}, 140.0f);
    steering->rightMax = Point(root, "SteeringRightMax", {200, -780}, 40.0f);
    // As a child of the steering it swings round with it. At 90 degrees it lies 1000 above the
    // wheel, near (0, 220), so the car runs through the human. At 140 degrees it lies near (-766,
    // -137), out past the lamp.
    steering->targetPointRef = Point(steeringObject->transform(), "CarTargetPointRef", {1000, 0});
    steering->car = carObject->transform();
    steering->smokes = smokes->transform();
    // The rect of the car picture, not of the steering, is what the human checks for a hit.
    steering->carRect = carObject->rectTransform();
    // Degrees per unit of slide: the 50 degrees from 90 to the left bound need 50 / 0.2 = 250
    // units in all.
    steering->rotationCoefficient = 0.2f;
    steering->wrongRunSound = Source(a, "alien12_wrong_run");
    steering->correctRunSound = Source(a, "alien12_correct_run");
    steering->crashSound = Source(a, "alien12_crash");

    GameObject* pedalObject = Picture(root, "Pedal", {330, -800}, {140, 160});
    Touchable(pedalObject, Kind::Touch);
    pedalObject->AddComponent<game::AlienInvasion12_PedalActor>()->carActor = steering;

    GameObject* humanObject = Picture(root, "Human", {0, 0}, {100, 200}, false);
    auto* human = humanObject->AddComponent<game::AlienInvasion12_HumanActor>();
    human->carActor = steering;
    human->humanRect = humanObject->rectTransform();
    // Gives both the place and the angle of the fall, as the human moves and turns to the same
    // point.
    human->fallRef = Point(root, "HumanFallRef", {60, -40}, -90.0f);
    human->jumpRef = Point(root, "HumanJumpRef", {0, 120});
    // Used as the seconds for each half of the jump, so up and down take 0.4 together.
    human->jumpFrequency = 0.2f;

    GameObject* aliens = Picture(root, "Aliens", {-330, -250}, {220, 140}, false);
    GameObject* liquids = Hidden(Picture(root, "AlienLiquids", {-330, -280}, {260, 80}, false));
    GameObject* lampObject = Picture(root, "Lamp", {-540, -120}, {60, 320}, false);
    auto* lamp = lampObject->AddComponent<game::AlienInvasion12_LampActor>();
    lamp->carActor = steering;
    lamp->lampRect = lampObject->rectTransform();
    lamp->aliens = aliens;
    lamp->alienLiquids = liquids;
    lamp->fallRef = Point(root, "LampFallRef", {-380, -230}, -90.0f);
}

}  // namespace

// The solution names its objects by text, so Steering, Pedal and AlienLiquids must match the names
// given in the builder.
void RegisterAlienInvasion12(SceneRegistry& registry) {
    registry.Register("AlienInvasion12", BuildAlienInvasion12);
    // Full left (the steering stops at its bound), then the pedal.
    content::RegisterSolution("AlienInvasion12", "drag Steering " + ScreenPoint({0, -480}) +
                                                     "\ntap Pedal\nwaitfor AlienLiquids\n");
}

}  // namespace stories

// A cellar: Smith on the left with his gun arm, Eddie on the right under a hanging lamp, a fire
// flickering in the grate at the back.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho16.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The gun arm's pivot; its barrel points down at 0 degrees and turns counter-clockwise.
constexpr Vector2 kPivot{-330, -300};

// Builds in the order Eddie, lamp, Smith, arm, because the lamp needs a finished `eddie` and Smith
// needs both. Smith's `gunArm` can only be filled at the end, once the arm object exists.
void BuildSmithJoeVWho16() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 16, "vwho16_cellar", {});
    Transform* root = a.root;

    Picture(root, "Grate", {0, 380}, {300, 200}, false);
    GameObject* fireObject = Picture(root, "Fire", {0, 360}, {200, 150}, false);
    auto* fire = fireObject->AddComponent<game::SmithJoeVWho16_FireActor>();
    fire->frequency = 0.2f;
    fire->smallSizeX = 0.85f;
    fire->smallSizeY = 0.8f;

    GameObject* eddieObject = Group(root, "Eddie", {330, -180}, {180, 320});
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho16_EddieActor>();
    GameObject* standing = Group(eddieObject->transform(), "EddieStanding", {}, {180, 320});
    eddie->body1 = standing;
    Picture(standing->transform(), "EddieLegs", {0, -100}, {120, 120}, false);
    // He ducks from the hips.
    GameObject* anchor = Group(standing->transform(), "EddieUpperBody", {0, -40}, {10, 10});
    // The torso hangs on the anchor and the legs on the standing group, so turning the anchor
    // swings the upper body while the legs stay still.
    Picture(anchor->transform(), "EddieTorso", {0, 120}, {160, 220}, false);
    eddie->bodyAnchor = anchor->transform();
    eddie->body2 = Hidden(Picture(eddieObject->transform(), "EddieDead", {0, -120}, {300, 90}, false));
    eddie->bendRef1 = Point(root, "EddieBendRef1", {}, 0.0f);
    // The two bend points matter for their angles, 0 upright and -70 fully ducked; their place is
    // left at the origin.
    eddie->bendRef2 = Point(root, "EddieBendRef2", {}, -70.0f);
    eddie->bendDelay = 0.15f;
    eddie->levelActor = a.level;
    eddie->dodgeSound = Source(a, "vwho16_dodge");
    eddie->startSound = Source(a, "vwho16_start", 2.0f);

    GameObject* lampObject = Picture(root, "Lamp", {348, 124}, {120, 80}, false);
    Picture(lampObject->transform(), "LampLight", {0, -50}, {80, 40}, false);
    // The cord is a child of the root, not of the lamp, so it stays hanging when the lamp drops.
    Picture(root, "LampCord", {348, 400}, {8, 470}, false);
    auto* lamp = lampObject->AddComponent<game::SmithJoeVWho16_LampActor>();
    lamp->fallRef = Point(root, "LampFallRef", {330, -40});
    lamp->eddieActor = eddie;
    lamp->levelActor = a.level;
    lamp->fallSound = Source(a, "vwho16_lamp_fall");

    GameObject* smithObject = Picture(root, "Smith", {-380, -420}, {170, 300});
    Touchable(smithObject, Kind::Touch);
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho16_SmithActor>();
    GameObject* bullet = Picture(root, "SmithBullet", {-380, -420}, {24, 24}, false);
    game::smithjoevwho::SetPictureOn(bullet, false);
    smith->bullet = bullet;
    smith->bulletTarget = Point(root, "EddieShotTarget", {321, -43});
    // A child of Eddie's target, so its place is an offset: 321 + 27 = 348 and -43 + 167 = 124,
    // which is where the lamp hangs. Moving the lamp or the parent point means working this offset
    // out again.
    Point(smith->bulletTarget, "LampShotTarget", {27, 167});
    smith->eddieActor = eddie;
    smith->lampActor = lamp;

    GameObject* armObject = Picture(root, "SmithArm", kPivot, {60, 200});
    // At 100 degrees the arm starts below the 105 where shots at Eddie begin, so a tap before any
    // slide is a miss.
    armObject->transform()->SetEulerAngles({0, 0, 100});
    Picture(armObject->transform(), "SmithGun", {0, -110}, {50, 60}, false);
    Touchable(armObject, Kind::Slide);
    auto* arm = armObject->AddComponent<game::SmithJoeVWho16_SmithArmActor>();
    arm->armTransform = armObject->transform();
    // Both limits sit on the pivot and differ only in angle: the arm turns between 90 and 150
    // degrees.
    arm->armRef1 = Point(root, "SmithArmRef1", kPivot, 90.0f);
    arm->armRef2 = Point(root, "SmithArmRef2", kPivot, 150.0f);
    arm->rotationRate = -0.25f;
    smith->gunArm = armObject->transform();
}

}  // namespace

void RegisterSmithJoeVWho16(SceneRegistry& registry) {
    // The solution is stored under the same name as the scene. Its 122 degrees lies inside the
    // lamp's window of 118 to 126.5, leaving 16 pixels of slide to spare below and 18 above.
    registry.Register("SmithJoeVWho16", BuildSmithJoeVWho16);
    // The arm raised from 100 to 122 degrees (88 pixels up at a quarter degree each), at the lamp.
    content::RegisterSolution("SmithJoeVWho16", "drag SmithArm " + ScreenPoint({kPivot.x, kPivot.y + 88}) + " 0.5\n" +
                                                    "tap Smith\nwaitfor EddieDead\n");
}

}  // namespace stories

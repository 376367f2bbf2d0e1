// The gym's flexing bench: Bubba sits on it on the left, Cindy poses on the right, and a broom
// leans against the wall in the bottom right corner.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BroomActor.h"
#include "stories/FitnessWithBubba/BubbaFlexActor.h"
#include "stories/FitnessWithBubba/BubbaFlexArmActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildFitnessWithBubba12() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 12, "fitness12_gym", {"Leg", "Broom", "Arm"});
    Transform* root = a.root;

    Picture(root, "Bench", {-200, -520}, {520, 90}, false);

    // Cindy: her leg and arms turn about hip and shoulder.
    GameObject* cindyObject = Picture(root, "Cindy", {300, -200}, {200, 520}, false);
    Transform* c = cindyObject->transform();
    GameObject* cindyLeg = Group(c, "CindyLeg", {20, -200}, {20, 20});
    Picture(cindyLeg->transform(), "CindyLegPicture", {0, -110}, {60, 220}, false);
    GameObject* armBottom = Group(c, "CindyArmBottom", {-60, 120}, {20, 20});
    Picture(armBottom->transform(), "CindyArmBent", {0, -70}, {50, 140}, false);
    GameObject* armStraight = Hidden(Group(c, "CindyArmStraight", {-60, 120}, {20, 20}));
    Picture(armStraight->transform(), "CindyArmStraightPicture", {0, 80}, {50, 160}, false);
    GameObject* armTop = Group(c, "CindyArmTop", {60, 120}, {20, 20});
    Picture(armTop->transform(), "CindyArmTopPicture", {0, -70}, {50, 140}, false);
    GameObject* cindyHead = Picture(c, "CindyHead", {0, 230}, {130, 130}, false);

    // Bubba on the bench: he falls about his seat.
    GameObject* fallAnchor = Group(root, "BubbaFallAnchor", {-200, -470}, {20, 20});
    GameObject* body = Picture(fallAnchor->transform(), "BubbaBody", {0, 230}, {300, 460}, false);
    Transform* b = body->transform();
    GameObject* legObject = Picture(b, "BubbaLeg", {60, -200}, {230, 80});
    Touchable(legObject, Kind::Touch, false, "Leg");
    auto* leg = legObject->AddComponent<game::fitnesswithbubba::BubbaFlexActor>();
    leg->cindyLeg = cindyLeg->transform();
    leg->cindyArmBottom = armBottom->transform();
    leg->cindyArmStraight = armStraight->transform();
    leg->cindyArmTop = armTop->transform();
    leg->cindyHead = cindyHead->transform();
    leg->cindyArmBottomRef = Point(root, "CindyArmBottomUpRef", {}, 180.0f);
    leg->cindyArmTopRef = Point(root, "CindyArmTopUpRef", {}, 160.0f);
    leg->cindyHeadRef = Point(root, "CindyHeadTurnRef", {}, 10.0f);
    leg->bubbaLeg = legObject->transform();
    leg->bubbaLegRiseRef = Point(root, "BubbaLegRiseRef", {-100, -420}, 25.0f);
    GameObject* sweat = Group(b, "BubbaSweat", {0, 280}, {200, 60});
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(sweat->transform(), "SweatDrop" + std::to_string(i), {-70.0f + 70.0f * i, 0}, {24, 36}, false));
    leg->sweatingContainer = sweat->transform();
    leg->bubbaHead1 = Picture(b, "BubbaHead", {0, 170}, {170, 170}, false);
    leg->bubbaHead2 = Hidden(Picture(b, "BubbaHeadStraining", {0, 170}, {170, 170}, false));
    leg->legRiseAudio = Source(a, "fitness12_leg_rise");
    leg->bubbaSweatingAudio = Source(a, "fitness12_sweating");

    // The flexing arm turns about the shoulder, from 20 degrees up to its pose at 75.
    GameObject* armObject = Picture(b, "BubbaArm", {-100, 90}, {220, 70});
    armObject->rectTransform()->SetPivot({0.0f, 0.5f});
    armObject->transform()->SetEulerAngles({0, 0, 20});
    auto* armTouch = Touchable(armObject, Kind::Slide, false, "Arm");
    auto* arm = armObject->AddComponent<game::fitnesswithbubba::BubbaFlexArmActor>();
    arm->arm = armObject->transform();
    arm->rotationSpeed = -0.4f;
    arm->targetAngle = 75.0f;
    arm->acceptableDistanceToTargetAngle = 4.0f;
    GameObject* frontArm = Picture(b, "BubbaFrontArm", {110, 90}, {60, 200}, false);
    arm->armFront = frontArm->transform();
    arm->armFrontFall = Hidden(Picture(b, "BubbaFrontArmFalling", {110, 90}, {60, 200}, false))->transform();
    arm->armFrontFallRef = Point(b, "BubbaFrontArmFallRef", {110, 90}, 120.0f);
    arm->bubbaFallAnchor = fallAnchor->transform();
    arm->bubbaFallAnchorRef = Point(root, "BubbaFallenRef", {-200, -470}, 80.0f);
    arm->bubbaFallAudio = Source(a, "fitness12_bubba_fall");
    Point(root, "ArmFlexRef", {-40, 300});
    leg->bubbaArmInteractable = armTouch;

    // The broom goes in Bubba's free hand, to lean on.
    GameObject* broomObject = Picture(root, "Broom", {420, -560}, {60, 420});
    auto* broomTouch = Touchable(broomObject, Kind::DragAndDrop, false, "Broom");
    broomTouch->targetObject = Point(root, "BroomHoldPoint", {-40, -330})->gameObject();
    broomTouch->getBackToStartPoint = true;
    auto* broom = broomObject->AddComponent<game::fitnesswithbubba::BroomActor>();
    broom->bubbaHead2 = leg->bubbaHead2;
    broom->bubbaHead3 = Hidden(Picture(b, "BubbaHeadLeaning", {0, 170}, {170, 170}, false));
    broom->bubbaFrontArm = frontArm->transform();
    broom->bubbaFrontArmRef = Point(root, "BubbaFrontArmHoldRef", {}, -30.0f);
    leg->broomInteractable = broomTouch;
}

}  // namespace

void RegisterFitnessWithBubba12(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba12", BuildFitnessWithBubba12);
    // The leg takes a touch once Cindy has lifted hers (1.3 s), the broom once her arm is up; the
    // arm flexes safely once Bubba has the broom in hand (0.45 s after it reaches him).
    content::RegisterSolution("FitnessWithBubba12", "wait 1.4\ntap BubbaLeg\nwaitfor CindyArmStraight\nwait 0.4\n"
                                                    "drag Broom BroomHoldPoint\nwaitfor BubbaHeadLeaning\nwait 0.6\n"
                                                    "drag BubbaArm ArmFlexRef\n");
}

}  // namespace stories

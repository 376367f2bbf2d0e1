/*
 * Follows touches from the input system to the objects: which object takes a touch, when it lets
 * go, and what a forced end, a cancel or a second finger does to the hooks journaled by
 * FixtureActor. Where single frames matter, the tests write to InputSystem directly and step the
 * frames themselves. The judging of swipes, distances, angles and overlaps is tested by direct
 * calls, and the mouse on a harness without a level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "tests/game/actors/ActorFixture.h"

using namespace actortest;
using engine::InputSystem;
using engine::Vector2;
using game::InteractableObjectsActorAbstract;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using DispatchTest = ActorLevelTest;

TEST_F(DispatchTest, OnlyATaggedUIElementKeepsATouchFromTheObjectsBehindIt) {
    struct Case {
        const char* tag;
        std::vector<std::string> calls;
    };
    // The order matters: the journal is not cleared between cases, so the blocked tap has to come
    // first and leave it empty.
    const Case cases[] = {{"NoTouchUI", {}}, {"Untagged", {"TouchStart", "Object"}}};
    for (const Case& c : cases) {
        auto* canvas = GameObject::Find("Canvas")->transform();
        // Added last under the canvas, it lies in front, and its 400 square covers the whole of
        // Touch.
        GameObject* shield = Element("Shield", canvas, {-350, 700}, {400, 400});
        shield->SetTag(c.tag);
        input().Tap("Touch");
        EXPECT_EQ(ActorOf("Touch").calls, c.calls) << c.tag;
        engine::Object::Destroy(shield);
        h.Step();
    }
}

TEST_F(DispatchTest, TheFrontMostObjectTakesTheTouchAndFocusIsTakenOnlyAtTheStart) {
    auto* items = GameObject::Find("Items")->transform();
    Actor("Back", items, {0, 300}, Kind::Touch);
    Actor("Front", items, {0, 300}, Kind::Touch);
    h.Step();
    input().Tap("Front");
    EXPECT_THAT(ActorOf("Front").calls, ElementsAre("TouchStart", "Object"));
    EXPECT_THAT(ActorOf("Back").calls, IsEmpty());

    Vector2 start = Anchored("Drop");
    // Starts at x -100, outside Drop, which spans -430 to -270, and is released over its centre.
    // The next drag starts there and ends far from the target, so the journal holds one gesture
    // that goes back.
    input().Drag(Screen({-100, 400}), Screen({-350, 400}));
    input().Drag(Screen({-350, 400}), Screen({-350, -400}));  // released the previous touch over Drop
    EXPECT_THAT(ActorOf("Drop").calls, ElementsAre("TouchStart", "Moving", "GetBack", "TouchEnd"))
        << "only the touch that started on it";
    h.Advance(0.3f);
    EXPECT_NEAR(Anchored("Drop").y, start.y, 0.5f);
}

TEST_F(DispatchTest, AForcedEndEndsTheDragAtTheNextFrameAndTheFingerThenReachesNothing) {
    auto& in = InputSystem::Current();
    Vector2 from = input().ScreenPositionOf("Drop");
    int finger = input().Press(from);
    input().MoveTo(finger, from + Vector2(100, 0), 0.1f);
    InteractableObjectsActorAbstract::TouchForceStop();
    h.Step();
    EXPECT_EQ(ActorOf("Drop").calls.back(), "TouchEnd");
    // The last entry is TouchEnd, so even one further move would add an entry; the merging of
    // repeated moves cannot hide it.
    size_t before = ActorOf("Drop").calls.size();
    input().MoveTo(finger, from + Vector2(300, 0), 0.2f);
    in.ReleaseTouch(finger);
    h.Step();
    EXPECT_EQ(ActorOf("Drop").calls.size(), before) << "moves and the release of the same finger reach no object";
}

TEST_F(DispatchTest, ACancelledTouchLeavesNoFocusForTheNextTouchOnNothing) {
    auto& in = InputSystem::Current();
    Vector2 from = input().ScreenPositionOf("Drop");
    int finger = input().Press(from);
    input().MoveTo(finger, from + Vector2(50, 0), 0.1f);
    in.CancelTouch(finger);
    h.Steps(2);
    // Read after the cancel, since the object may have moved with the 50 pixel drag. The next
    // touch runs at a height of 850, above Touch's upper edge at 780, and so begins on no object.
    Vector2 stuck = Anchored("Drop");
    input().Drag(Screen({0, 850}), Screen({300, 850}));
    EXPECT_NEAR(Anchored("Drop").x, stuck.x, 0.5f) << "a touch on empty space drives no object";
}

TEST_F(DispatchTest, ASecondFingerArrivingLaterStartsThePinchAtTheFirstFingersNextEvent) {
    auto& in = InputSystem::Current();
    Vector2 centre = input().ScreenPositionOf("Pinch");
    in.PressTouch(0, centre - Vector2(50, 0));
    h.Steps(3);
    EXPECT_THAT(ActorOf("Pinch").calls, IsEmpty());
    in.PressTouch(1, centre + Vector2(50, 0));
    h.Step();
    EXPECT_THAT(ActorOf("Pinch").calls, ElementsAre("TouchStart", "Pinch"));
    in.MoveTouch(1, centre + Vector2(100, 0));
    h.Step();
    // The fingers started 100 apart and are now 150 apart: 50 / 200 = 0.25, which a float holds
    // exactly, so no tolerance is needed.
    EXPECT_EQ(Object("Pinch").pinchSize, 0.25f);
    in.ReleaseTouch(0);
    in.ReleaseTouch(1);
    h.Steps(2);
    EXPECT_EQ(ActorOf("Pinch").calls.back(), "TouchEnd") << "both fingers lifting together end the pinch";

    // The next pinch starts afresh.
    input().Pinch(centre, 100.0f, 160.0f);
    EXPECT_EQ(ActorOf("Pinch").Count("TouchStart"), 2);
    // Measured from this pinch's own start, with nothing carried over from the one before: (160 -
    // 100) / 200 = 0.3.
    EXPECT_NEAR(Object("Pinch").pinchSize, 0.3f, 1e-4f);
}

TEST_F(DispatchTest, RotationLimitsThatWrapThroughOneEightyHoldAndSnapOnce) {
    struct Case {
        const char* what;
        float start, turn;
        bool snap;
        float expected;
        int successes;
    };
    // The range runs from 150 through 180 to -150, 60 degrees in all. 170 + 25 = 195 reads as -165
    // and is inside; 170 - 40 = 130 is nearer to 150; 170 + 60 = 230 reads as -130 and is nearer
    // to -150.
    const Case cases[] = {
        {"inside the wrapped range", 170, 25, false, -165, 0},
        {"below the minimum: held at it", 170, -40, false, 150, 0},
        {"past the maximum: held at it", 170, 60, false, -150, 0},
        {"the snap onto the maximum succeeds once", 170, 60, true, -150, 1},
    };
    InteractibleObjectActor& dial = Object("Dial");
    dial.minRotationAngle = 150.0f;
    dial.maxRotationAngle = -150.0f;
    dial.snapTolerance = 3.0f;
    dial.snapToMin = false;
    for (const Case& c : cases) {
        dial.transform()->SetEulerAngles({0, 0, c.start});
        dial.useRotationSnap = c.snap;
        // A success ends the interactable state, so it is switched on again for each case. The
        // journal does run on, which is why successes are compared with the count taken before the
        // turn.
        dial.BecomeInteractable();
        int before = ActorOf("Dial").Count("Object");
        input().Rotate("Dial", c.turn, 100.0f);
        float z = InteractibleObjectActor::NormalizeSignedAngle(dial.transform()->eulerAngles().z);
        EXPECT_NEAR(z, c.expected, 0.01f) << c.what;
        EXPECT_EQ(ActorOf("Dial").Count("Object") - before, c.successes) << c.what;
    }
}

TEST(ActorJudging, TheVerticalSwipeCheckWinsAndDragAwayModeSucceedsFarOff) {
    testkit::GameHarness h;
    auto* go = GameObject::CreateUI("Swiper");
    auto* actor = go->AddComponent<game::InteractibleObjectActor>();
    int successes = 0;
    actor->interactibleProcess.AddListener([&](game::LevelTaskOfficer*) { ++successes; });
    struct Case {
        bool vertical, horizontal;
        float verticalThreshold, horizontalThreshold;
        Vector2 swipe;
        bool accepted;
    };
    // In the first row 300 across beats its limit of 10, but 50 up misses 100 and decides. With
    // both checks off, as in the last row, even a swipe of length 1 is accepted.
    const Case cases[] = {
        {true, true, 100, 10, {300, 50}, false},  // only the vertical part is judged
        {true, true, 100, 500, {0, 150}, true},
        {true, false, -1, 0, {0, 900}, false},    // a negative threshold refuses every swipe
        {false, true, 0, 200, {250, 0}, true},
        {false, true, 0, 200, {150, 400}, false},
        {false, false, 0, 0, {1, 0}, true},
    };
    for (const Case& c : cases) {
        actor->verticalSwipeCheck = c.vertical;
        actor->horizontalSwipeCheck = c.horizontal;
        actor->verticalSwipeThreshold = c.verticalThreshold;
        actor->horizontalSwipeThreshold = c.horizontalThreshold;
        const int before = successes;
        actor->SwipeObject(c.swipe);
        EXPECT_EQ(successes - before, c.accepted ? 1 : 0) << c.swipe.x << "," << c.swipe.y;
    }

    auto* target = GameObject::CreateUI("Far");
    target->rectTransform()->SetAnchoredPosition({400, 0});
    actor->targetObject = target;
    actor->targetPointAcceptableDistance = 100.0f;
    actor->AssignTheRectTransforms();
    for (bool away : {false, true}) {
        actor->dragAwayMode = away;
        // Switched on again for each pass. At 400 from the target with 100 allowed, the normal
        // mode fails and the away mode succeeds.
        actor->interactable = true;
        EXPECT_EQ(actor->IsReachedTheTargetProcess(), away) << "drag away " << away;
    }
}

TEST(ActorAngles, TheTwoSignedAngleHelpersDifferOnlyAtMinusOneEighty) {
    using Object = InteractibleObjectActor;
    using Base = InteractableObjectsActorAbstract;
    // -180 and 180 are the same direction: Object gives 180 for both, while Base keeps the sign.
    // Whole turns drop out, so 540 and -540 behave like 180 and -180.
    EXPECT_FLOAT_EQ(Object::NormalizeSignedAngle(-180), 180);
    EXPECT_FLOAT_EQ(Base::NormalizeSignedAngle(-180), -180);
    EXPECT_FLOAT_EQ(Base::NormalizeSignedAngle(540), 180);
    EXPECT_FLOAT_EQ(Base::NormalizeSignedAngle(-540), -180);
    EXPECT_FLOAT_EQ(Object::NormalizeSignedAngle(-540), 180);
    // Outside the range the nearer end wins, measured around the circle: from 10 it is 140 to 150
    // but 160 to -150.
    EXPECT_FLOAT_EQ(Object::ClampAngleWrap(10, 150, -150), 150);
    EXPECT_FLOAT_EQ(Object::ClampAngleWrap(-10, 150, -150), -150);
    EXPECT_FLOAT_EQ(Object::ClampAngleWrap(0, 150, -150), -150) << "a tie goes to the maximum";
    EXPECT_FLOAT_EQ(Object::ClampAngleWrap(-170, 150, -150), -170);
}

TEST_F(DispatchTest, OverlapTestsUseEnclosingBoxesAndTheNearestTargetIsTheFirstOfEquals) {
    auto* canvas = GameObject::Find("Canvas")->transform();
    auto* a = Element("A", canvas, {0, 0}, {100, 100})->rectTransform();
    auto* edge = Element("Edge", canvas, {100, 0}, {100, 100})->rectTransform();
    auto* turned = Element("Turned", canvas, {120, 0}, {100, 100})->rectTransform();
    EXPECT_FALSE(InteractableObjectsActorAbstract::AreRectsOverlapping(a, edge)) << "sharing an edge";
    EXPECT_FALSE(InteractableObjectsActorAbstract::AreRectsOverlapping(a, turned));
    // The left side moves from 70 to 49.3, just inside A's right side at 50. The turned square
    // itself is not compared, only the upright box around it.
    turned->SetEulerAngles({0, 0, 45});  // its box now reaches 120 - 70.7
    EXPECT_TRUE(InteractableObjectsActorAbstract::AreRectsOverlapping(a, turned));

    // The null entry is skipped. Edge and Twin are both 100 from A and Turned is 120, so the tie
    // goes to Edge, which comes first.
    std::vector<engine::Ref<engine::Transform>> targets{nullptr, edge, turned, Element("Twin", canvas, {-100, 0}, {1, 1})->transform()};
    auto get = [](const engine::Ref<engine::Transform>& r) { return r.get(); };
    EXPECT_EQ(InteractableObjectsActorAbstract::FindTheClosestTarget(a, targets, get), edge);
    EXPECT_EQ(InteractableObjectsActorAbstract::FindTheClosestTarget(a, std::vector<engine::Ref<engine::Transform>>{}, get),
              nullptr);
}

TEST_F(DispatchTest, AnObjectWithNoTaskOfficerAnywhereReportsNothingAndDoesNotFail) {
    engine::Object::Destroy(&Tasks());
    h.Step();
    InteractibleObjectActor& tilt = Object("Tilt");
    int successes = 0;
    tilt.interactibleProcess.AddListener([&](game::LevelTaskOfficer* officer) {
        EXPECT_EQ(officer, nullptr);
        ++successes;
    });
    // The success still reaches the listener, with a null officer; the report that follows logs
    // the lack and leaves taskIsCompleted false.
    tilt.TriggerInteractibleObjectProcess();
    tilt.TaskIsCompleted();
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(tilt.taskIsCompleted);
    EXPECT_TRUE(h.log().Contains("has no LevelTaskOfficer"));
}

TEST_F(DispatchTest, TheNewestInputManagerIsTheOneInUse) {
    game::InputManager* first = game::InputManager::instance();
    ASSERT_NE(first, nullptr);
    auto* go = GameObject::Create("Input2");
    auto* officer = go->AddComponent<game::GetInputOfficer>();
    go->AddComponent<game::InputManager>()->getInputOfficer = officer;
    // Holds before a frame has passed. One manager is left after the next frame, so the pointer in
    // first must not be used from there on.
    EXPECT_EQ(game::InputManager::instance()->getInputOfficer.get(), officer);
    h.Step();
    EXPECT_EQ(engine::FindObjectsOfType<game::InputManager>().size(), 1u);
}

}  // namespace

namespace {

TEST(MouseReading, TheReleaseIsReportedAtTheLastMovedPositionAndAStaleForceCutsNothing) {
    testkit::HarnessOptions desktop;
    desktop.device.platform = engine::RuntimePlatform::WindowsPlayer;
    desktop.device.deviceType = engine::DeviceType::Desktop;
    testkit::GameHarness h(desktop);
    h.Boot();
    auto* input = GameObject::Create("Input")->AddComponent<game::GetInputOfficer>();
    input->touchable = true;
    std::vector<std::string> events;
    input->InputProcess.AddListener([&](bool s, bool m, bool e, Vector2 p) {
        events.push_back(std::string(s ? "start" : m ? "moved" : e ? "ended" : "?") + "@" +
                         std::to_string(static_cast<int>(p.x)));
    });
    h.Step();
    auto& in = InputSystem::Current();
    in.SetMousePosition({100, 500});
    in.PressMouseButton(0);
    h.Step();
    in.SetMousePosition({200, 500});
    h.Step();
    in.SetMousePosition({300, 500});
    // Moved and released in the same frame: the end is reported at 200, the last position reported
    // as a move, not at 300.
    in.ReleaseMouseButton(0);
    h.Step();
    h.Step();
    EXPECT_THAT(events, ElementsAre("start@100", "moved@200", "ended@200"));

    events.clear();
    // No touch is going on at this point, so the next press has to start normally. The mouse still
    // stands at 300 from before.
    input->forceEndTouch = true;  // set by a success at the last release
    in.PressMouseButton(0);
    h.Step();
    in.SetMousePosition({350, 500});
    h.Step();
    EXPECT_THAT(events, ElementsAre("start@300", "moved@350"));
    // This time a touch is running, and the request ends it at its last position. The later
    // release then adds no fourth event.
    input->forceEndTouch = true;
    h.Step();
    EXPECT_EQ(events.back(), "ended@350");
    in.ReleaseMouseButton(0);
    h.Steps(2);
    EXPECT_EQ(events.size(), 3u) << "the forced end was the touch's end";
}

}  // namespace

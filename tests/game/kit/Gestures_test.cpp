/*
 * Drives the swipe, rotate, pinch, scratch and shake helpers with simulated input and checks the
 * events and values they give back. A typical test puts a helper on a Box, steps a frame so that
 * the scene is running, then makes a gesture and reads the result. The canvas origin is the screen
 * centre, so a box at {0, 0} lies under kCentre. Gestures made through input() are read back
 * directly, while raw calls on InputSystem need an h.Step() before their effect is checked.
 * Listeners write to locals captured by reference, which serve as the record of what fired and in
 * which order.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/PinchOfficer.h"
#include "game/kit/PinchableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/ScratchableItem.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/SwipeSectors.h"
#include "game/kit/SwipeableItemV2.h"
#include "tests/game/kit/KitScene.h"

using namespace engine;
using testing::ElementsAre;
using testkit::SwipeDirection;

namespace {

// The sector check is a template so that both swipe helpers answer to one table. An Item needs
// swipeOptions with angleMin, angleMax, dragSize and onSwiped, and an onSwiped of its own.
class GestureTest : public kittest::KitScene {
protected:
    // Five sectors: the upper half, a downward sector seen in -180..180, the lower half, the
    // left half and a rightward sector; each option notes its letter, the helper "own".
    template <class Item>
    void CheckSectors() {
        auto* item = Box("Window", {0, 0}, {600, 600})->AddComponent<Item>();
        struct Sector {
            const char* name;
            float min, max;
        };
        const Sector sectors[] = {{"A", 0, 180}, {"B", -135, -45}, {"C", 180, 360}, {"D", 90, 270}, {"E", -45, 45}};
        std::vector<std::string> fired;
        // All options are created before any listener is added. emplace_back may move the elements
        // when the vector grows, so the reference `o` must not be kept past its own round.
        for (const Sector& s : sectors) {
            item->swipeOptions.emplace_back();
            auto& o = item->swipeOptions.back();
            o.angleMin = s.min;
            o.angleMax = s.max;
            o.dragSize = 50.0f;
        }
        for (size_t i = 0; i < item->swipeOptions.size(); ++i) {
            // Copied into the listener by value, because this string ends with the loop round
            // while the listener lives on; `fired` outlasts the swipes and can be captured by
            // reference.
            std::string name = sectors[i].name;
            item->swipeOptions[i].onSwiped.AddListener([&fired, name] { fired.push_back(name); });
        }
        item->onSwiped.AddListener([&] { fired.push_back("own"); });
        h.Step();

        // The expected list is compared whole, so order counts as well as content: "own" follows
        // the first matching option, not the last.
        struct Case {
            SwipeDirection direction;
            std::vector<std::string> fired;
        };
        // Down is -90 degrees. B holds it as it stands and C holds it as 270, so both fire; D ends
        // at exactly 270 and stays silent, because edges are exclusive. Up is 90, where D begins,
        // so only A fires.
        const Case cases[] = {
            {SwipeDirection::Up, {"A", "own"}},
            {SwipeDirection::Down, {"B", "own", "C"}},
            {SwipeDirection::Left, {"D", "own"}},   // 180 is no edge of A or C
            {SwipeDirection::Right, {"E", "own"}},  // 0 is no edge of A or C
            {SwipeDirection::Up, {"A", "own"}},     // a new press re-arms
        };
        for (const Case& c : cases) {
            fired.clear();
            input().Swipe(kCentre, c.direction, 250.0f);
            EXPECT_EQ(fired, c.fired) << static_cast<int>(c.direction);
        }
        fired.clear();
        input().Swipe(kCentre, SwipeDirection::Up, 40.0f);
        EXPECT_THAT(fired, ElementsAre()) << "shorter than every option";
    }
};

TEST(SwipeSectors, ATravelOfExactlyTheDragSizeIsLongEnough) {
    // The option keeps its default sector, so the test relies on that sector containing 90
    // degrees.
    std::vector<game::SwipeableItem::SwipeOption> options(1);
    options[0].dragSize = 50.0f;
    base::Event<> own;
    int fired = 0;
    own.AddListener([&] { ++fired; });
    // The same options and the same flag go through both calls. The short travel must therefore
    // leave them unspent, or the travel of 50 would find nothing left to fire.
    const bool pressing = true;
    bool ownSent = false;
    game::swipe::FireOptions(options, 90.0f, 49.99f, pressing, ownSent, own);
    EXPECT_EQ(fired, 0);
    game::swipe::FireOptions(options, 90.0f, 50.0f, pressing, ownSent, own);
    EXPECT_EQ(fired, 1);
}

// A listener that switches the helper off (a piece that moves for a while) ends the press and
// re-arms it: once on again, the next press may swipe the same way.
TEST_F(GestureTest, ASwipeThatSwitchesTheHelperOffLeavesItArmed) {
    auto* item = Box("Tile", {0, 0}, {600, 600})->AddComponent<game::SwipeableItem>();
    item->swipeOptions.resize(1);
    item->swipeOptions[0].angleMin = -45.0f;
    item->swipeOptions[0].angleMax = 45.0f;
    item->swipeOptions[0].dragSize = 60.0f;
    int moves = 0;
    item->swipeOptions[0].onSwiped.AddListener([&] {
        ++moves;
        item->SetEnabled(false);
    });
    // The swipe travels 250 but the option needs only 60, and its listener switches the helper
    // off. If the option stayed spent after that, the second round would still read 1 where 2 is
    // expected.
    for (int swipe = 1; swipe <= 2; ++swipe) {
        input().Swipe(kCentre, SwipeDirection::Right, 250.0f);
        EXPECT_EQ(moves, swipe);
        item->SetEnabled(true);
        h.Step();
    }
}

TEST_F(GestureTest, ASwipeFiresTheOptionsOfItsSectorOnceAndTheHelperAfterTheFirst) { CheckSectors<game::SwipeableItem>(); }

TEST_F(GestureTest, TheSecondSwipeHelperJudgesSectorsAlike) { CheckSectors<game::SwipeableItemV2>(); }

TEST_F(GestureTest, TheSwipeHelperPublishesItsTravelAndForgetsItAtRelease) {
    auto* item = Box("Curtain", {0, 0}, {600, 600})->AddComponent<game::SwipeableItem>();
    item->swipeOptions.emplace_back();
    // Counts over the whole press, so the first drag of 100 to the left must not fire the default
    // option either.
    int own = 0;
    item->onSwiped.AddListener([&] { ++own; });
    h.Step();
    int finger = input().Press(kCentre);
    input().MoveTo(finger, kCentre + Vector2(-100, 0), 0.1f);
    EXPECT_NEAR(item->holdVec().x, -100.0f, 0.01f);
    EXPECT_FLOAT_EQ(item->angle(), 180.0f) << "straight left is +180";
    item->SetEnabled(false);
    EXPECT_FALSE(item->isPressing) << "switching off ends the press";
    // The finger is still down when the helper comes back on. Its next move must not be taken for
    // a swipe, since the press it belonged to is over and only a new one can start another.
    item->SetEnabled(true);
    input().MoveTo(finger, kCentre + Vector2(0, 200), 0.1f);
    EXPECT_EQ(own, 0) << "nothing fires after the press ended";
    input().Release(finger);
}

// An item hidden by its own swipe listener (a knocked head) answers the same swipe again once
// it is shown again: the press it ended re-armed every option.
TEST_F(GestureTest, AnItemHiddenByItsOwnSwipeAnswersAgainWhenShown) {
    auto* item = Box("Head", {0, 0}, {600, 600})->AddComponent<game::SwipeableItem>();
    item->swipeOptions.emplace_back();
    item->swipeOptions[0].angleMin = 45.0f;
    item->swipeOptions[0].angleMax = 135.0f;
    item->swipeOptions[0].dragSize = 50.0f;
    int fired = 0;
    item->swipeOptions[0].onSwiped.AddListener([&] {
        ++fired;
        item->gameObject()->SetActive(false);
    });
    h.Step();
    input().Swipe(kCentre, SwipeDirection::Up, 250.0f);
    // An assertion rather than an expectation: unless the first swipe fired and hid the item, the
    // second one proves nothing about re-arming.
    ASSERT_EQ(fired, 1);
    item->gameObject()->SetActive(true);
    h.Step();
    input().Swipe(kCentre, SwipeDirection::Up, 250.0f);
    EXPECT_EQ(fired, 2);
}

TEST_F(GestureTest, ARotatedDialAccumulatesItsAngleAndClampsAtItsLimits) {
    auto* dial = Box("Dial", {0, 0}, {400, 400});
    dial->AddComponent<game::ButtonExtended>();
    auto* rotate = dial->AddComponent<game::RotateableItem>();
    h.Step();

    input().Rotate("Dial", -360.0f);
    EXPECT_NEAR(rotate->angle(), -360.0f, 1.0f) << "a full clockwise turn is not wrapped";

    // The dial goes back to zero before the limits are switched on. Were the angle still -360, a
    // turn of +90 would give -270 and clamp to -45 instead of the 45 expected below.
    rotate->transform()->SetLocalEulerAngles({0, 0, 0});
    rotate->Init();
    rotate->clampAngle = true;
    rotate->angleMin = -45.0f;
    rotate->angleMax = 45.0f;
    input().Rotate("Dial", 90.0f);
    EXPECT_FLOAT_EQ(rotate->angle(), 45.0f);
    // Counted from the clamped 45, not from the 90 that was asked for; 45 - 180 = -135, which is
    // held at -45.
    input().Rotate("Dial", -180.0f);
    EXPECT_FLOAT_EQ(rotate->angle(), -45.0f);
    // The transform reports angles from 0 to 360 while angle() is signed, so -45 reads as 315
    // here.
    EXPECT_NEAR(dial->transform()->localEulerAngles().z, 315.0f, 0.01f);
}

TEST_F(GestureTest, TheSwipeHelpersFollowTouchesOnlyNotTheMousePointer) {
    // The boxes span -520 to -20 and 20 to 520, so each pointer position lies over one helper
    // only.
    auto* first = Box("Curtain", {-270, 0}, {500, 500})->AddComponent<game::SwipeableItem>();
    auto* second = Box("Blind", {270, 0}, {500, 500})->AddComponent<game::SwipeableItemV2>();
    int fired = 0;
    first->swipeOptions.emplace_back();
    second->swipeOptions.emplace_back();
    first->onSwiped.AddListener([&] { ++fired; });
    second->onSwiped.AddListener([&] { ++fired; });
    h.Step();
    auto& in = InputSystem::Current();
    in.SetSimulateMouse(false);  // a desktop: the event system reads the mouse itself
    int pressed = 0;
    for (float x : {-270.0f, 270.0f}) {
        in.SetMousePosition(kCentre + Vector2(x, 0));
        in.PressMouseButton(0);
        h.Step();
        // Adds one for each helper that is pressed. A total of 2 over both rounds shows that the
        // mouse does press them, so the absence of swipes is not for want of a press; a first
        // helper still held in the second round would make it 3.
        pressed += first->isPressing + second->isPressing;
        for (float y : {100.0f, 200.0f, 300.0f}) {
            in.SetMousePosition(kCentre + Vector2(x, y));
            h.Step();
        }
        in.ReleaseMouseButton(0);
        h.Step();
    }
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(fired, 0) << "the mouse pointer (-1) names no touch";
}

TEST_F(GestureTest, APinchWhoseFingersWereDownBeforeThePressWaitsForTheNextTouch) {
    auto* item = Box("Photo", {0, 0}, {600, 600})->AddComponent<game::PinchableItem>();
    h.Step();
    input().Pinch(kCentre, 100, 140);
    ASSERT_NEAR(item->transform()->localScale().x, 1.4f, 1e-4f);
    auto& in = InputSystem::Current();
    // After the first pinch the item is 840 units across (600 x 1.4), reaching 420 from the
    // centre. Touches 700 away land outside it, so neither of them presses the item.
    in.PressTouch(0, kCentre + Vector2(0, 700));
    in.PressTouch(1, kCentre - Vector2(0, 700));
    h.Step();
    in.PressTouch(2, kCentre);
    h.Step();
    // Leaves two fingers, one that was down before the press and the one that made it. Were they
    // taken for a pinch, the move from 700 to 400 would shrink the item to 0.8 (1.4 x 400 / 700).
    in.ReleaseTouch(0);
    h.Step();
    in.MoveTouch(1, kCentre - Vector2(0, 400));
    h.Step();
    EXPECT_NEAR(item->transform()->localScale().x, 1.4f, 1e-4f) << "no pinch began while pressed";
    for (int f : {1, 2}) in.ReleaseTouch(f);
    h.Step();
}

TEST_F(GestureTest, APinchScalesBetweenItsLimitsAndIgnoresAThirdFinger) {
    auto* item = Box("Photo", {0, 0}, {800, 800})->AddComponent<game::PinchableItem>();
    int started = 0, ended = 0;
    item->PinchStartedEvent.AddListener([&] { ++started; });
    item->PinchEndedEvent.AddListener([&] { ++ended; });
    h.Step();
    struct Case {
        float from, to, scaleMin, expected;
    };
    // The cases build on each other, each starting from the scale the last one left: 1, 1.4, 1.5,
    // 0.4. The second asks for 4.2 (1.4 x 3), the third for 0.375 and the last for 0.44, so their
    // order cannot be changed without new expected values.
    const Case cases[] = {
        {100, 140, 0.4f, 1.4f},   // 1 x 1.4
        {100, 300, 0.4f, 1.5f},   // held at scaleMax
        {400, 100, 0.4f, 0.4f},   // 1.5 x 0.25, held at scaleMin
        {100, 110, 2.0f, 2.0f},   // crossed limits: scaleMin wins
    };
    for (const Case& c : cases) {
        item->scaleMin = c.scaleMin;
        input().Pinch(kCentre, c.from, c.to);
        EXPECT_NEAR(item->transform()->localScale().x, c.expected, 1e-4f) << c.from << " to " << c.to;
        EXPECT_EQ(item->transform()->localScale().z, 1.0f);
    }
    EXPECT_EQ(started, 4);
    EXPECT_EQ(ended, 8) << "each lifted finger's release ends it";

    // The lower limit of 2.0 from the last case would hold the scale at 2.0 by itself and hide a
    // pinch that was wrongly applied. With 0.1, the spread from 200 to 400 would end at scaleMax,
    // 1.5, and fail the check.
    item->scaleMin = 0.1f;
    auto& in = InputSystem::Current();
    in.PressTouch(0, kCentre - Vector2(100, 0));
    in.PressTouch(1, kCentre + Vector2(100, 0));
    in.PressTouch(2, kCentre + Vector2(0, 100));
    h.Step();
    in.MoveTouch(1, kCentre + Vector2(300, 0));
    h.Step();
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, 2.0f) << "three fingers do nothing";
    for (int f : {0, 1, 2}) in.ReleaseTouch(f);
    h.Step();
}

TEST_F(GestureTest, ThePinchOfficerReportsThePinchSizeAndArmsWhenAllFingersLift) {
    auto* officer = GameObject::Create("Pinch")->AddComponent<game::PinchOfficer>();
    officer->pinchMaxDistance = 200.0f;
    int starts = 0;
    officer->pinchStartProcess.AddListener([&] { ++starts; });
    h.Step();
    auto& in = InputSystem::Current();
    in.PressTouch(0, kCentre - Vector2(50, 0));
    h.Step();
    EXPECT_FALSE(officer->pinching) << "one finger is no pinch";
    in.PressTouch(1, kCentre + Vector2(50, 0));
    h.Step();
    EXPECT_TRUE(officer->pinching);
    // The size is the change in finger distance since the pinch began, divided by
    // pinchMaxDistance. The fingers start 100 apart: at 300 it is (300 - 100) / 200 = 1, and at 50
    // it is (50 - 100) / 200 = -0.25, negative for fingers drawing together.
    in.MoveTouch(1, kCentre + Vector2(250, 0));
    h.Step();
    EXPECT_FLOAT_EQ(officer->pinchSize, 1.0f);
    in.MoveTouch(1, kCentre + Vector2(0, 0));
    h.Step();
    EXPECT_FLOAT_EQ(officer->pinchSize, -0.25f);
    in.ReleaseTouch(1);
    h.Steps(2);
    EXPECT_FLOAT_EQ(officer->pinchSize, -0.25f) << "one finger left keeps the values";
    in.ReleaseTouch(0);
    h.Steps(2);
    EXPECT_EQ(officer->pinchSize, 0.0f);
    EXPECT_FALSE(officer->pinching);
    EXPECT_TRUE(officer->pinchFirstFrame);
    // One start for the whole pinch, however many frames and moves it lasted.
    EXPECT_EQ(starts, 1);

    officer->pinchMaxDistance = 0.0f;  // a scene fault: no pinch rather than infinity
    in.PressTouch(0, kCentre - Vector2(50, 0));
    in.PressTouch(1, kCentre + Vector2(50, 0));
    h.Step();
    in.MoveTouch(1, kCentre + Vector2(250, 0));
    h.Step();
    EXPECT_EQ(officer->pinchSize, 0.0f);
    in.ReleaseTouch(0);
    in.ReleaseTouch(1);
    h.Step();
}

TEST_F(GestureTest, ScratchingATargetStopsWhenTheToolLeavesIt) {
    auto* tool = Box("Sponge", {0, 0}, {200, 200});
    auto* emitter = tool->AddComponent<game::TriggerEmitter>();
    auto* scratch = tool->AddComponent<game::ScratchableItem>();
    auto* stain = Box("Stain", {0, 0}, {200, 200});
    auto* stainCollider = stain->AddComponent<BoxCollider2D>();
    // Shared between the test and the item: the item writes the flag and the test reads it through
    // its own pointer.
    auto touching = std::make_shared<game::ScratchableItem::PrimitiveRef<bool>>(false);
    scratch->Init(touching);
    scratch->target = stain;
    scratch->resetTimerOnDetouch = true;
    h.Step();
    // Enter and exit are raised by hand, so the item's answer is tested without moving either box;
    // the two overlap throughout.
    emitter->OnTriggerEnter2d.Invoke(*stainCollider);
    EXPECT_TRUE(touching->value);
    // A nonzero value, so that the reset on leaving can be seen.
    scratch->timer = 0.3f;
    emitter->OnTriggerExit2d.Invoke(*stainCollider);
    EXPECT_FALSE(touching->value);
    EXPECT_EQ(scratch->timer, 0.0f);
}

// Notes the frames in which its detector reported a shake.
class ShakeLog : public Behaviour {
public:
    std::vector<int> frames;
    // The detector must already be on the same object when this runs, as its pointer is used
    // unchecked.
    void Start() override {
        GetComponent<game::ShakeDetector>()->onShake.AddListener([this] { frames.push_back(Time::frameCount()); });
    }
};

TEST_F(GestureTest, AShakeIsReportedInConsecutiveFramesAndRestReportsNothing) {
    auto* go = GameObject::Create("Shaker");
    auto* detector = go->AddComponent<game::ShakeDetector>();
    auto* log = go->AddComponent<ShakeLog>();
    h.Step();
    EXPECT_FLOAT_EQ(detector->shakeDetectionThreshold, 9.0f);
    input().Tilt({0.3f, -0.9f, 0.1f}, 0.5f);
    h.Advance(1.0f);
    EXPECT_THAT(log->frames, ElementsAre()) << "a slow tilt is no shake";

    input().Shake(8, 4.0f);
    // The loop below compares neighbours and would pass without checking anything on fewer than
    // two entries. It fails on a gap and also on two reports in one frame.
    ASSERT_GE(log->frames.size(), 3u);
    for (size_t i = 1; i < log->frames.size(); ++i) EXPECT_EQ(log->frames[i], log->frames[i - 1] + 1);
}

TEST_F(GestureTest, RubbingCompletesEachTimeTheTimerFillsAndLeavingCanRestartIt) {
    auto* dirt = Box("Dirt", {0, 0}, {500, 500});
    dirt->AddComponent<game::ButtonExtended>();
    auto* scratch = dirt->AddComponent<game::ScratchableItem>();
    auto touching = std::make_shared<game::ScratchableItem::PrimitiveRef<bool>>(false);
    EXPECT_EQ(scratch->Init(touching), scratch);
    scratch->canvas = canvas->rectTransform();
    scratch->timerMax = 0.5f;
    int completed = 0;
    scratch->onComplete.AddListener([&] { ++completed; });
    h.Step();

    std::vector<Vector2> rub;
    // Alternates between two points 150 either side of the centre, well within the item's half
    // width of 250, so the finger never leaves it while rubbing.
    for (int i = 0; i < 12; ++i) rub.push_back(kCentre + Vector2(i % 2 == 0 ? 150.0f : -150.0f, 0));
    input().DragAlong(kCentre, rub, 1.2f);
    // Rubbing for 1.2 seconds fills a timer of 0.5 twice, with about 0.2 left over; the timer must
    // start again after each completion.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(touching->value) << "the lifted finger left the item";

    // Clears what the drag left over, so that the two short moves and the rest that follows stay
    // below timerMax: about 0.2 plus less than 0.25. A third completion would break the last
    // check.
    scratch->timer = 0.0f;
    int finger = input().Press(kCentre);
    EXPECT_TRUE(touching->value);
    input().MoveTo(finger, kCentre + Vector2(150, 0), 0.1f);
    input().MoveTo(finger, kCentre, 0.1f);
    float rubbed = scratch->timer;
    EXPECT_GT(rubbed, 0.1f);
    h.Advance(1.0f);
    EXPECT_LT(scratch->timer - rubbed, 0.25f) << "a resting finger soon stops counting";
    // Switched on only now, just before the release, so the timer that goes to zero is the one
    // rubbed up above.
    scratch->resetTimerOnDetouch = true;
    input().Release(finger);
    EXPECT_EQ(scratch->timer, 0.0f);
    EXPECT_EQ(completed, 2);
}

}  // namespace

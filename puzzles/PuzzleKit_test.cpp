// The shared frame of the puzzle levels: the win and fail idioms on the attempt's one decision,
// and the input families' rules.
#include <cmath>
#include <string>

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"
#include "puzzles/PuzzleScenes.h"
#include "puzzles/PuzzleTest.h"

namespace {

using namespace game::puzzles;
using engine::Vector2;
using engine::Vector3;

// A level that does nothing by itself; the tests call the frame on its behalf.
class FrameLevel : public engine::Behaviour {};

// Fixture with one small scene for the frame tests: a level, a "Glass" to rub, a "Field" for typed
// text, and "Left" and "Right" buttons to hold together. The PuzzleFamilies tests further down
// need no scene, because they hand their values straight to the functions.
class PuzzleFrameTest : public puzzletest::PuzzleTest {
protected:
    void SetUp() override {
        // The builder is registered before OpenScene asks for it by name. The test that leaves the
        // scene loads the same name again.
        h.scenes().Register("PuzzleFrame", [] {
            content::scene::LevelScreen s = content::scene::BeginLevel("frame");
            s.level->AddComponent<FrameLevel>();
            auto* rub = content::scene::Picture(s.root, "Glass", {0, 0}, {400, 400});
            rub->AddComponent<game::ButtonExtended>();
            content::scene::Label(s.root, "Field", {0, 600}, {400, 120}, "");
            for (const char* name : {"Left", "Right"}) {
                // The first letter of the name picks the side: x is -300 for Left and 300 for
                // Right. The centres lie 600 apart and each picture is 300 wide, so a press on one
                // cannot land on the other.
                auto* b = content::scene::Picture(s.root, name, {name[0] == 'L' ? -300.0f : 300.0f, -600}, {300, 300});
                b->AddComponent<game::ButtonExtended>();
            }
        });
        OpenScene("PuzzleFrame");
    }
    FrameLevel& level() { return LevelOf<FrameLevel>(); }
};

// The first call decides the attempt at once, though its effect comes 0.5 s later. The second win
// and DirectWin fall within that delay and must neither add an effect nor pass early.
TEST_F(PuzzleFrameTest, AWinPassesOnceWhenItsEffectHasGone) {
    WinByEffect(level(), Under(level()), 0.5f);
    WinByEffect(level(), Under(level()));  // a second right answer finds the level decided
    DirectWin();
    h.Advance(0.4f);
    EXPECT_EQ(EffectCount(), 0);
    h.Advance(0.2f);
    EXPECT_EQ(EffectCount(), 1);
    // This brings the total to 3.1 s, so the effect has been up for about 2.6 s and the level must
    // still be waiting for it.
    h.Advance(2.5f);
    EXPECT_EQ(Passes(), 0) << "the pass waits for the tick to go";
    EXPECT_TRUE(PassedOnce());
    EXPECT_TRUE(Passed());
}

TEST_F(PuzzleFrameTest, AFailAfterTheWinShowsNothingAndResetsNothing) {
    ASSERT_TRUE(Commit());
    int resets = 0;
    FailByEffect(level(), Under(level()), [&] { ++resets; });
    EXPECT_EQ(EffectCount(), 0);
    // The Committed form is needed here: Commit() has already decided the attempt, so plain
    // WinByEffect would do nothing and the level would never pass.
    WinByEffectCommitted(level(), Under(level()), 1.0f);
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(resets, 0);
}

// A fail leaves the attempt open. The reset must run between 2.9 and 3.9 s after the wrong move,
// and a win started after it must still pass the level.
TEST_F(PuzzleFrameTest, AWrongAnswerResetsWhenTheCrossHasGoneAndTheLevelCanStillBeWon) {
    int resets = 0;
    FailByEffect(level(), game::puzzles::At(level(), h.Get("Glass").transform()), [&] { ++resets; });
    ASSERT_EQ(EffectCount(), 1);
    EXPECT_EQ(engine::FindObjectOfType<game::AutoDestroySelf>()->transform()->position(),
              h.Get("Glass").transform()->position());
    EXPECT_EQ(engine::FindObjectOfType<game::AutoDestroySelf>()->transform()->parent(), level().transform())
        << "at X is still a child of the level";
    h.Advance(2.9f);
    EXPECT_EQ(resets, 0) << "the scene stays as the wrong move left it while the cross shows";
    ASSERT_TRUE(h.RunUntil([&] { return resets == 1; }, 1.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_TRUE(h.ActiveSceneName() == "PuzzleFrame");
    WinByEffect(level(), Under(level()));
    EXPECT_TRUE(PassedOnce());
}

// Here the fail comes first, while the attempt is open, so its effect does appear. The decision
// therefore has to be checked again when the reset falls due, not just when FailByEffect is
// called.
TEST_F(PuzzleFrameTest, AResetDueAfterAWinDoesNotRun) {
    int resets = 0;
    FailByEffect(level(), Under(level()), [&] { ++resets; });
    WinByEffect(level(), Under(level()));
    EXPECT_TRUE(PassedOnce());
    EXPECT_EQ(resets, 0);
}

TEST_F(PuzzleFrameTest, LeavingTheSceneBeforeTheTickHasGonePassesNothing) {
    WinByEffect(level(), Under(level()), 1.0f);
    // The effect appears at 1 s, so it is still showing when the scene is replaced at 2 s. The 5 s
    // that follow outlast it, so a pass that survived the load would be counted.
    h.Advance(2.0f);
    game::GameManager::LoadScene("PuzzleFrame");
    h.Advance(5.0f);
    EXPECT_EQ(Passes(), 0);
}

TEST_F(PuzzleFrameTest, TheKeypadAppendsUpToItsLengthAndComparesTheWholeText) {
    NumericKeypad pad{&*h.Get("Field").GetComponent<engine::Text>(), 3};
    // With a length of 3, the digits 0, 4 and 0 fill the text and 7 is dropped. The leading zero
    // stays, and since Is compares text and not numbers, "040" does not match "40".
    for (int d : {0, 4, 0, 7}) pad.Append(d);
    EXPECT_EQ(pad.text(), "040") << "a digit past the length changes nothing";
    EXPECT_FALSE(pad.Is("40"));
    EXPECT_TRUE(pad.Is("040"));
    pad.Clear();
    pad.Append(4);
    EXPECT_FALSE(pad.Is("40"));
    pad.Append(0);
    EXPECT_TRUE(pad.Is("40"));
}

TEST_F(PuzzleFrameTest, TheCounterNeverGoesBelowZero) {
    Counter counter;
    counter.inputField = h.Get("Field").GetComponent<engine::Text>();
    counter.SetCurrentCount(0);
    counter.SetCurrentCount(counter.currentCount() - 1);
    EXPECT_EQ(counter.currentCount(), 0);
    EXPECT_EQ(h.Get("Field").GetComponent<engine::Text>()->text(), "0");
    counter.SetCurrentCount(counter.currentCount() + 1);
    EXPECT_EQ(h.Get("Field").GetComponent<engine::Text>()->text(), "1");
    // Starting from 3 tells the two possible rules apart: from 0, ignoring -1 and clamping it to 0
    // would look the same.
    counter.SetCurrentCount(3);
    counter.SetCurrentCount(-1);
    EXPECT_EQ(counter.currentCount(), 3) << "a negative value is ignored, not taken as 0";
    EXPECT_EQ(h.Get("Field").GetComponent<engine::Text>()->text(), "3");
}

TEST_F(PuzzleFrameTest, AWinByIconShowsItsIconForASecondThenPasses) {
    WinByIcon(level(), ::puzzles::scene::MarkPrefab("Icon"), Under(level()));
    h.Advance(0.9f);
    EXPECT_TRUE(Shown("Icon(Clone)"));
    EXPECT_EQ(Passes(), 0);
    EXPECT_TRUE(PassedOnce(0.5f));
}

// The finger must move more than the threshold from one frame to the next: a slow finger never
// rubs, however far it goes in the end.
TEST_F(PuzzleFrameTest, ARubCountsOnlyStepsBeyondTheThreshold) {
    struct Case {
        float step;  // pixels per frame, always the same way
        bool rubs;
    };
    // A step of exactly 3.0, the threshold, must not count. At 2 pixels a frame the finger covers
    // 60 pixels in 30 frames and still makes no progress, because each step is measured from the
    // frame before.
    for (Case c : {Case{2.0f, false}, Case{3.0f, false}, Case{4.0f, true}}) {
        SCOPED_TRACE(c.step);
        Rubbed glass{&*h.Get("Glass").GetComponent<game::ButtonExtended>()};
        RubGesture rub;
        rub.Wire(level(), {&glass});
        // Starting 60 pixels to the left keeps the longest run centred on the glass: 30 steps of 4
        // pixels end 60 pixels to its right.
        Vector2 at = h.input().ScreenPositionOf("Glass") - Vector2(60, 0);
        const int pointer = h.input().Press(at);
        rub.Step({});
        // The first Step measures the jump from the old lastMousePos to the press point and may
        // count as rubbing. Taking the timer after it keeps that frame out of the comparison.
        const float pressed = glass.timer;
        for (int i = 0; i < 30; ++i) {
            at.x += c.step;
            h.input().MoveTo(pointer, at);
            rub.Step({});
        }
        EXPECT_EQ(glass.timer > pressed + 0.1f, c.rubs) << glass.timer;
        h.input().Release(pointer);
        h.Steps(1);
    }
}

TEST_F(PuzzleFrameTest, ASimultaneousPressNeedsTheOtherButtonStillHeld) {
    SimultaneousPress both;
    int all = 0, lone = 0;
    // Both callbacks run on presses only. Left alone gives lone 1, and its release takes the count
    // back to 0. Right alone then gives lone 2, and Left pressed while Right is held makes the
    // count 2 and runs onAll once.
    both.Wire(level(), {&*h.Get("Left").GetComponent<game::ButtonExtended>(),
                        &*h.Get("Right").GetComponent<game::ButtonExtended>()},
              [&] { ++all; }, [&] { ++lone; });
    const int left = h.input().Press("Left");
    h.Steps(1);
    h.input().Release(left);
    h.Steps(1);
    const int right = h.input().Press("Right");
    h.Steps(1);
    EXPECT_EQ(all, 0) << "the left one was let go first";
    EXPECT_EQ(lone, 2);
    const int again = h.input().Press("Left");
    h.Steps(1);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(both.presses, 2);
    h.input().Release(again);
    h.input().Release(right);
    h.Steps(1);
    EXPECT_EQ(both.presses, 0);
}

TEST_F(PuzzleFrameTest, ARubCountsOnlyWhileTheFingerMoves) {
    Rubbed glass{&*h.Get("Glass").GetComponent<game::ButtonExtended>()};
    RubGesture rub;
    rub.Wire(level(), {&glass});
    int done = 0;
    // Plays whole frames of a moving or a still finger, with one Step for each. The pointer is
    // passed by reference because every new press returns its own id.
    auto frames = [&](float seconds, bool moving, int& pointer, Vector2& at) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (moving) {
                // Steps of 20 pixels are well over the threshold of 3, and switching direction
                // keeps the finger close to the middle of the glass.
                at.x += (static_cast<int>(t * 60) % 2 ? 20.0f : -20.0f);
                h.input().MoveTo(pointer, at);
            } else {
                h.Steps(1);
            }
            rub.Step([&](int) { ++done; });
        }
    };
    Vector2 at = h.input().ScreenPositionOf("Glass");
    int pointer = h.input().Press(at);
    rub.Step([&](int) { ++done; });  // the finger came from elsewhere: one frame of rubbing
    const float pressed = glass.timer;
    frames(3.0f, false, pointer, at);
    EXPECT_FLOAT_EQ(glass.timer, pressed) << "a still finger makes no progress";
    frames(1.5f, true, pointer, at);
    EXPECT_EQ(done, 0);
    h.input().Release(pointer);
    frames(1.0f, false, pointer, at);
    EXPECT_FALSE(glass.pressing);
    pointer = h.input().Press(at);
    // About 1.5 s are already on the timer, so the 2 s of timerMax are reached roughly halfway
    // through this second. The frames after that must not report the thing as done again.
    frames(1.0f, true, pointer, at);
    EXPECT_EQ(done, 1) << "the rubbing time adds up over presses here";
    EXPECT_TRUE(glass.done);
    h.input().Release(pointer);
}

TEST(PuzzleFamilies, TheShakeDetectorFiresFromItsSquaredThreshold) {
    struct Case {
        float jolt;
        bool shakes;
    };
    // The filter moves 1/300 of the way in the jolt's frame, so the departure is 299/300 of it.
    for (Case c : {Case{2.9f, false}, Case{3.0f, false}, Case{3.02f, true}, Case{6.0f, true}}) {
        SCOPED_TRACE(c.jolt);
        LevelShake shake;
        shake.Start(Vector3(0, -1, 0));
        EXPECT_FLOAT_EQ(shake.shakeDetectionThreshold, 9.0f);
        EXPECT_FLOAT_EQ(shake.lowPassFilterFactor, 1.0f / 300.0f);
        EXPECT_FALSE(shake.Detect(Vector3(0, -1, 0)));
        // A jolt of 3.0 departs from the filter by 2.99, whose square, about 8.94, is short of 9.
        // A jolt of 3.02 departs by about 3.01, or 9.06 squared, and shakes.
        EXPECT_EQ(shake.Detect(Vector3(0, -1 - c.jolt, 0)), c.shakes);
    }
    // With the filter held still the departure is the jolt itself: exactly the threshold shakes.
    for (float jolt : {3.0f, 2.999f}) {
        LevelShake exact;
        exact.Start(Vector3(0, -1, 0));
        // This must follow Start, which sets the factor to 1/300 and would overwrite the zero.
        exact.lowPassFilterFactor = 0.0f;
        EXPECT_EQ(exact.Detect(Vector3(0, -1 - jolt, 0)), jolt >= 3.0f) << jolt;
    }
    LevelShake held;
    held.Start(Vector3(0, -1, 0));
    int frames = 0;
    // The filter creeps towards the held reading, but after 30 frames the departure is still about
    // 5 * (299/300)^30 = 4.5, above the threshold of 3, so no frame drops out.
    for (int i = 0; i < 30; ++i) frames += held.Detect(Vector3(5, -1, 0)) ? 1 : 0;
    EXPECT_EQ(frames, 30) << "a long jolt shakes in every frame";
}

TEST(PuzzleFamilies, APullPointsFromStraightUpClockwise) {
    struct Case {
        Vector2 pull;
        float degrees;
    };
    // Angles are measured from up, with right positive and left negative, so a pull to the upper
    // right gives 45. Straight down is where the two signs meet, and a pull of {0, -1} must come
    // out as +180.
    for (Case c : {Case{{0, 1}, 0.0f}, Case{{1, 0}, 90.0f}, Case{{-1, 0}, -90.0f}, Case{{0, -1}, 180.0f},
                   Case{{1, 1}, 45.0f}}) {
        EXPECT_NEAR(PullDirection(c.pull), c.degrees, 1e-4f) << c.pull.x << "," << c.pull.y;
    }
}

TEST(PuzzleFamilies, KeyLettersRunThroughTheAlphabet) {
    EXPECT_EQ(KeyLetter(0, false), "A");
    EXPECT_EQ(KeyLetter(25, false), "Z");
    EXPECT_EQ(KeyLetter(0, true), "А");
    // Ё is the seventh letter of the Russian alphabet, but Unicode keeps it outside the run from А
    // to Я. Counting on from А would miss it, and each later letter sits one index further along,
    // which puts Я at 32.
    EXPECT_EQ(KeyLetter(6, true), "Ё");
    EXPECT_EQ(KeyLetter(32, true), "Я");
    EXPECT_EQ(KeyLetter(33, true), "");
}

}  // namespace

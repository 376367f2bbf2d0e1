// The levels from Level128 to Level131 in class-name order (with Level12_BlueBall and Level13):
// the candle, the mirrors, the ball in the maze, the short month, the shape sorter and the
// matchstick sum.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;

// Builds a script of n tap lines for one object; with n = 0 the object is not tapped at all.
std::string Taps(const char* name, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string("tap ") + name + "\n";
    return s;
}

TEST_F(PuzzleTest, Level128TheFlameOnTheWickStartsTheParty) {
    OpenScene("Level128");
    Solve();
    EXPECT_FALSE(Shown("Wick"));
    EXPECT_TRUE(h.Get("Level").GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("anim"));
    // 2.3 s stops just short of the 2.5 s delay; PassedOnce then sees the win through.
    h.Advance(2.3f);
    EXPECT_EQ(Effect(), nullptr) << "2.5 s of party before the tick";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level129EitherEndOfEachMirrorWorks) {
    struct Case {
        int first, second;  // taps on each mirror
        bool lit;
    };
    // Mirror1 starts at state 0 and Mirror2 at 2, and the light passes with 3 or 7 on the first
    // and 1 or 5 on the second. So 3/3 gives 3 and 5, 7/7 gives 7 and (2 + 7) % 8 = 1, while 2/3
    // fails on the first mirror alone.
    for (Case c : {Case{0, 0, false}, Case{3, 0, false}, Case{0, 3, false}, Case{2, 3, false}, Case{3, 3, true},
                   Case{7, 3, true}, Case{3, 7, true}, Case{7, 7, true}}) {
        SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
        OpenScene("Level129");
        Play(Taps("Mirror1", c.first) + Taps("Mirror2", c.second) + "tap Torch\n");
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.lit);
        if (!c.lit) {
            ASSERT_TRUE(Shown("Wrong(Clone)"));
            EXPECT_EQ(h.Get("Wrong(Clone)").transform()->position(), h.Get("Torch").transform()->position());
            // Mirror1 starts at 0 degrees and the losing cases turn it three times at most, so the
            // angle is plain taps times 45 with no wrap.
            EXPECT_NEAR(h.Get("Mirror1").transform()->localEulerAngles().z, c.first * 45.0f, 0.01f) << "the turns stay";
        }
    }
    // After the loop only the 7/7 scene is open, so the full pass is checked for that case alone.
    EXPECT_TRUE(PassedOnce(8.0f));
}

TEST_F(PuzzleTest, Level129EightTurnsComeRoundAndTheLightPlaysItsSounds) {
    OpenScene("Level129");
    // Eight turns bring the state back to 0, which Solve needs: its three taps on Mirror1 count
    // from the starting position.
    Play(Taps("Mirror1", 8));
    EXPECT_NEAR(h.Get("Mirror1").transform()->localEulerAngles().z, 0.0f, 0.01f);
    Play("tap Torch\ntap Torch\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "wrong flashes as often as you like";
    Solve();
    Play("tap Mirror1\n");  // off after the win
    // Three turns from Solve make 135; a fourth would have given 180.
    EXPECT_NEAR(h.Get("Mirror1").transform()->localEulerAngles().z, 135.0f, 0.01f);
    // 3 s lies past both sound events, at 0.2 s and 2.5 s of the beam.
    h.Advance(3.0f);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level129_light"), 1);
    EXPECT_EQ(audio.PlayCount("level129_laugh"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level12_BlueBallTakesOnlyTheFlag) {
    OpenScene("Level12_BlueBall");
    Play("drag BlueBall Hedge\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_EQ(h.Get("BlueBall").GetComponent<engine::Image>()->sprite().name(), "BlueBall");
    Solve();
    h.Steps(1);
    EXPECT_FALSE(Shown("Flag"));
    EXPECT_EQ(h.Get("BlueBall").GetComponent<engine::Image>()->sprite().name(), "GreenBall");
    ASSERT_TRUE(Shown("Goal(Clone)"));
    EXPECT_EQ(h.Get("Goal(Clone)").transform()->position(), h.Get("BlueBall").transform()->position());
    EXPECT_EQ(h.Get("Goal(Clone)").transform()->parent(), h.Get("BlueBall").transform()->parent());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level13FebruaryAndOnlyOnce) {
    OpenScene("Level13");
    Play("tap March\ntap May\ntap March\n");
    EXPECT_EQ(EffectCount("Cross(Clone)"), 3) << "every wrong month is marked";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // The first tap turns February's button off, so the second adds no tick, while May still
    // answers.
    Play("tap February\ntap February\ntap May\n");
    EXPECT_EQ(EffectCount("Tick(Clone)"), 1);
    EXPECT_FALSE(h.Get("February").GetComponent<engine::Button>()->interactable());
    // A lower bound, since it holds whether or not the three earlier crosses are still there.
    EXPECT_GE(EffectCount("Cross(Clone)"), 1) << "still marked after the right answer";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level130AllThreeMustSitWhenTheLastIsDropped) {
    OpenScene("Level130");
    // Each patch sits off its shape's middle in its own direction: the square's is 80 to the left
    // and the triangle's hole 80 to the right, so here they stay 160 apart and do not touch.
    Play("drag Circle CircleOutline\ndrag Square TriangleOutline\n");  // a wrong outline
    Play("drag Triangle SquareOutline\n");
    EXPECT_TRUE(StillUndecided(1.5f)) << "shapes stay where dropped, nothing is marked";
    // Leaving the hole clears the circle's flag, so the next two drops end with only two of the
    // three set.
    Play("drag Circle 540,300\n");  // taken off again before the last drop
    Play("drag Square SquareOutline\ndrag Triangle TriangleOutline\n");
    EXPECT_TRUE(StillUndecided(1.5f));
    Play("drag Circle CircleOutline\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    const engine::Vector3 circle = h.Get("Circle").transform()->position();
    Play("drag Circle 540,300\n");  // the shapes are fixed once won
    EXPECT_EQ(h.Get("Circle").transform()->position(), circle);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level131EachSpecialMatchHasItsOwnGoals) {
    struct Case {
        const char* drag;
        bool won;
        const char* placed = "";
    };
    for (Case c : {Case{"drag Match2 trigger1\n", false}, Case{"drag SpecialMatch trigger3\n", false},
                   Case{"drag SpecialMatch2 trigger1\n", false}, Case{"drag SpecialMatch2 trigger2\n", false},
                   Case{"drag SpecialMatch trigger1\n", true, "PlacedMatch1"},
                   Case{"drag SpecialMatch trigger2\n", true, "PlacedMatch2"},
                   Case{"drag SpecialMatch2 trigger3\n", true, "PlacedMatch3"}}) {
        SCOPED_TRACE(c.drag);
        OpenScene("Level131");
        std::vector<engine::Vector3> before;
        for (const char* n : {"Match2", "SpecialMatch", "SpecialMatch2"}) before.push_back(h.Get(n).transform()->position());
        Play(c.drag);
        h.Advance(0.7f);
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.won);
        for (const char* placed : {"PlacedMatch1", "PlacedMatch2", "PlacedMatch3"})
            EXPECT_EQ(Shown(placed), std::string(placed) == c.placed) << placed;
        if (!c.won) {
            int i = 0;
            // Must list the names in the order used to fill before, as i pairs each with its
            // starting place.
            for (const char* n : {"Match2", "SpecialMatch", "SpecialMatch2"}) {
                EXPECT_NEAR(h.Get(n).transform()->position().x, before[i].x, 0.5f) << n << " flew back";
                EXPECT_NEAR(h.Get(n).transform()->position().y, before[i].y, 0.5f) << n << " flew back";
                ++i;
            }
        }
    }
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level131AMatchThatLeftItsGoalFliesBack) {
    OpenScene("Level131");
    const engine::Vector3 start = h.Get("SpecialMatch").transform()->position();
    const engine::Vector2 goal = h.input().ScreenPositionOf("trigger1");
    // The path touches the goal and then ends 400 beyond it, which tells a match released on its
    // goal from one that only passed through.
    h.input().DragAlong("SpecialMatch", {goal, goal + engine::Vector2(0, 400)});
    h.Advance(0.7f);
    EXPECT_NEAR(h.Get("SpecialMatch").transform()->position().y, start.y, 0.5f);
    EXPECT_FALSE(Shown("PlacedMatch1"));
    // Solve runs in the same scene, so it also proves that a returned match can still be played.
    Solve();
    EXPECT_TRUE(Shown("PlacedMatch1"));
    EXPECT_FALSE(Shown("SpecialMatch"));
    EXPECT_TRUE(PassedOnce());
}

}  // namespace

// The levels from Level213 to Level215: the ball passed up the pitch, the hidden cat and the ten
// numbers against the clock.
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level213.h"
#include "puzzles/Level214_bg.h"
#include "puzzles/Level215.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::TextOf;

// Follows a failed run in time, then a good one in the same scene, to show that Reset leaves the
// level playable.
TEST_F(PuzzleTest, Level213AWrongPlayerSendsTheBallAstrayAndTheRunStops) {
    OpenScene("Level213");
    const engine::Vector3 start = h.Get("Ball").transform()->position();
    Play("tap Player1\ntap Kick\n");  // the first is right, the second still faces away
    EXPECT_FALSE(h.Get("Kick").GetComponent<engine::Button>()->interactable());
    // The first pass takes 0.5 s and its pause 0.3 s, so the second pass ends at 1.3 s, at the
    // marker of player 2's starting angle.
    h.Advance(1.3f);
    EXPECT_EQ(h.Get("Ball").transform()->position(), h.Get("Player2Aim0").transform()->position());
    // Now at 1.7 s: the check at 1.6 s has failed, and a third pass would have been under way
    // since then.
    h.Advance(0.4f);
    EXPECT_EQ(h.Get("Ball").transform()->position(), h.Get("Player2Aim0").transform()->position()) << "no third pass";
    EXPECT_EQ(EffectCount(), 0) << "the cross half a second after the check";
    // The cross is due at 1.6 + 0.5 = 2.1 s, within the 0.6 s allowed from 1.7 s.
    ASSERT_TRUE(EffectCame(0.6f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    // One kick sound for each pass begun: the right first one and the wrong second one.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level213_kick"), 2);
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    // The ball goes home once the cross is gone, not when the run stops.
    EXPECT_EQ(h.Get("Ball").transform()->position(), start);
    EXPECT_TRUE(h.Get("Kick").GetComponent<engine::Button>()->interactable());
    // Player 1 is left out because its turn from the first try still holds; another tap would turn
    // it away.
    Play("tap Player2\ntap Player2\ntap Player3\ntap Player3\ntap Player3\ntap Player4\ntap Kick\n");
    // The last check and the goal sound come at 3.2 s.
    h.Advance(3.3f);  // four passes of 0.8 s
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level213_goal"), 1);
    // Two kicks from the failed run and four from this one.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level213_kick"), 6);
    EXPECT_EQ(MostEffectsUntilPassed("Wrong(Clone)"), 0);
}

TEST_F(PuzzleTest, Level213TheRunKeepsTheFacingsOfTheKick) {
    OpenScene("Level213");
    Play("tap Player1\ntap Player2\ntap Player2\ntap Player3\ntap Player3\ntap Player3\ntap Player4\ntap Kick\n");
    // The tap falls within the first pass, long before player 4's own pass starts at 2.4 s.
    Play("wait 0.2\ntap Player4\n");  // turned away while the ball is on its way
    h.Advance(3.3f);
    // Aim1 is player 4's right way, so its marker is the goal's spot. The ball gets there although
    // the player no longer faces it.
    EXPECT_EQ(h.Get("Ball").transform()->position(), h.Get("Player4Aim1").transform()->position());
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level213_goal"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("Wrong(Clone)"), 0);
}

// Checks the two index rules against each other: Turn goes on from the last matching angle,
// ActiveIndex reports the first.
TEST_F(PuzzleTest, Level213TurningWrapsAndAnUnknownFacingTurnsToTheSecondAngle) {
    OpenScene("Level213");
    auto& level = LevelOf<game::Level213>();
    // These entries point at the level's lists, so p1 also sees the list that is replaced further
    // down.
    auto players = level.Players();
    auto& p1 = players[0];
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Play("tap Player1\n");
        seen.push_back(game::Level213::ActiveIndex(p1));
    }
    // The player starts at index 0, so the fourth tap wraps: (3 + 1) % 4 = 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
    // Ten degrees off is far outside the tolerance of Faces, and the other angles are quarter
    // turns away, so nothing matches.
    p1.button->transform()->SetRotation(engine::Quaternion::Euler(0, 0, level.player1zAngles[0] + 10.0f));
    EXPECT_EQ(game::Level213::ActiveIndex(p1), 0) << "facing none: the first counts";
    Play("tap Player1\n");
    EXPECT_EQ(game::Level213::ActiveIndex(p1), 1);
    // An angle listed twice: the turn goes on from its later place, the run counts the first.
    const std::vector<float> a = level.player1zAngles;
    level.player1zAngles = {a[0], a[1], a[0], a[3]};
    p1.button->transform()->SetRotation(engine::Quaternion::Euler(0, 0, a[0]));
    EXPECT_EQ(game::Level213::ActiveIndex(p1), 0);
    Play("tap Player1\n");
    // The angle matches at places 0 and 2. The turn goes on from 2 to 3; from 0 it would have gone
    // to a[1].
    EXPECT_EQ(p1.button->transform()->rotation(), engine::Quaternion::Euler(0, 0, a[3]));
}

TEST_F(PuzzleTest, Level214TheBackgroundSnapsBackAndTheCatWinsOnce) {
    OpenScene("Level214");
    auto& in = h.input();
    const engine::Vector3 at = h.Get("Garden").transform()->position();
    int finger = in.Press(engine::Vector2(100, 1000));
    in.MoveTo(finger, {400, 1200}, 0.3f);
    // Checked while the finger is still down, so it is not the release that brings the garden
    // back.
    EXPECT_EQ(h.Get("Garden").transform()->position(), at) << "back within the frame";
    in.Release(finger);
    // Whatever moves it in its own frame work is undone before the frame is drawn.
    struct Shover : engine::Behaviour {
        // Moves the garden in Update, which runs before the LateUpdate that restores it.
        void Update() override { transform()->SetPosition(transform()->position() + engine::Vector3(200, 0, 0)); }
    };
    auto* shover = h.Get("Garden").AddComponent<Shover>();
    h.Steps(2);
    EXPECT_EQ(h.Get("Garden").transform()->position(), at);
    // Removed so that the rest of the test runs on the plain scene.
    engine::Object::Destroy(shover);
    Play("tap Cat\n");  // behind the bush: the bush takes the tap
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    // The press turns the button off, which is why the second tap below cannot bring a second win.
    EXPECT_FALSE(h.Get("Cat").GetComponent<game::ButtonExtended>()->enabled());
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Cat").transform()->parent()) << "beside the cat, not on it";
    Play("tap Cat\n");
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
}

// Walks through the ways to start again, by time and by a wrong press before and after the swap,
// and then wins.
TEST_F(PuzzleTest, Level215TheClockRunsDownAndResetsAndSevenAndEightSwap) {
    OpenScene("Level215");
    auto& level = LevelOf<game::Level215>();
    auto clock = [] { return TextOf("Clock"); };
    EXPECT_EQ(clock(), "5");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // Counted from here, so a tick played while the scene opened does not matter.
    const int ticks = audio.PlayCount("level215_tick");
    // Just over a second leaves a little under 4, which rounds up to 4.
    h.Advance(1.05f);
    EXPECT_EQ(clock(), "4");
    EXPECT_EQ(audio.PlayCount("level215_tick"), ticks + 1) << "one tick per shown second";
    // 5.05 s in all, just past the limit, so the clock has already started again.
    h.Advance(4.0f);  // out of time
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    EXPECT_EQ(clock(), "5") << "a fresh five seconds";
    const engine::Vector3 seven = h.Get("Number7").transform()->position();
    const engine::Vector3 eight = h.Get("Number8").transform()->position();
    h.Advance(1.05f);
    EXPECT_EQ(clock(), "4");
    Play("tap Number1\ntap Number3\n");
    // After Number1 the index due is 1; Number3 is index 2, so progress falls back to -1.
    EXPECT_EQ(level.lastClickedButton, -1);
    // Reset changes the timer but not the text; the next Update writes it.
    h.Steps(1);
    EXPECT_EQ(clock(), "5") << "a wrong press starts the clock again too";
    EXPECT_TRUE(Shown("Number1")) << "all back";
    Play("tap Number1\ntap Number2\ntap Number3\ntap Number4\ntap Number5\n");
    // Five presses end at index 4, and the swap comes with index 5.
    EXPECT_EQ(h.Get("Number7").transform()->position(), seven) << "not before the sixth";
    Play("tap Number6\n");
    EXPECT_EQ(h.Get("Number7").transform()->position(), eight);
    EXPECT_EQ(h.Get("Number8").transform()->position(), seven);
    // Tapping where seven stood hits eight now: a careless player starts again.
    h.input().Tap(h.input().ScreenPositionOf("Number8"));
    h.Steps(1);
    // Eight is index 7, but index 6 was due after the sixth press.
    EXPECT_EQ(level.lastClickedButton, -1);
    EXPECT_EQ(h.Get("Number7").transform()->position(), seven) << "swapped back";
    Solve();
    EXPECT_TRUE(level.over);
    const std::string stopped = clock();
    h.Advance(0.9f);
    EXPECT_EQ(clock(), stopped) << "the clock stops at the tenth";
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
}

}  // namespace

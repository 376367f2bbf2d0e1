// The levels from Level22 to Level223: the two held buttons, the lion cub, the hare and the
// tortoise, the catapult and the sleeping man.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level22.h"
#include "puzzles/Level220.h"
#include "puzzles/Level221.h"
#include "puzzles/Level222.h"
#include "puzzles/Level223.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;

// Single presses, one of them held for half a second, must leave the count at zero and start no
// win. The second half then holds both buttons through the input object, because the test has to
// choose the moment of each release.
TEST_F(PuzzleTest, Level22OneButtonAtATimeNeverWins) {
    OpenScene("Level22");
    auto& level = LevelOf<game::Level22>();
    Play("tap Button1\ntap Button2\nhold Button1 0.5\ntap Button2\n");
    EXPECT_EQ(level.presses(), 0);
    EXPECT_TRUE(StillUndecided(2.5f));
    EXPECT_FALSE(Shown("ScreenOn"));
    auto& in = h.input();
    // Press returns the id that Release needs. Both are kept so that one button can be let go
    // while the other stays down.
    const int first = in.Press("Button1");
    const int second = in.Press("Button2");
    h.Steps(1);
    EXPECT_TRUE(level.gameOver);
    EXPECT_TRUE(Shown("ScreenOn"));
    // This brings both buttons down a second time while the win is already pending. A level that
    // started a win on each such moment would show two effects or play the power-on sound twice,
    // which the last two checks rule out.
    in.Release(second);
    const int again = in.Press("Button2");  // pressed again during the wait
    h.Steps(1);
    in.Release(again);
    in.Release(first);
    EXPECT_EQ(level.presses(), 0) << "releases count after the win too";
    // The two waits bracket the tick: nothing may show after 1.8 s, and the effect must be there
    // by 2.3 s.
    EXPECT_TRUE(StillUndecided(1.8f)) << "the level's own tick two seconds later";
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_EQ(Effect()->transform()->position(), level.transform()->position()) << "on the level, not a button";
    EXPECT_EQ(MostEffectsUntilPassed(), 1);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level22_power_on"), 1);
}

// Follows the count through one apple alone and then two together, so that the mother's arrival is
// tied to the third hit and not to the number of taps.
TEST_F(PuzzleTest, Level220TheMotherComesAfterTheThirdApple) {
    OpenScene("Level220");
    auto& level = LevelOf<game::Level220>();
    Play("tap Apple1\n");
    auto& in = h.input();
    // If this tap started a second drop, the bonk count at the end would be four instead of three.
    in.Tap("Apple1");  // falling: no second drop
    h.Advance(0.8f);
    EXPECT_TRUE(Shown("Apple1")) << "it lies on the cub until 1.1 s after the tap";
    // 0.8 s and 0.7 s make 1.5 s, which is past the 1.1 s mark, so the apple and the bump must
    // both be gone.
    h.Advance(0.7f);
    EXPECT_EQ(level.appleCnt, 1);
    EXPECT_EQ(SpriteOf("Cub"), "CubDazed");
    EXPECT_FALSE(Shown("Bump")) << "the bump goes with the count";
    EXPECT_FALSE(Shown("Apple1"));
    // Her place is stored after the first hit, so the later comparison shows that neither that hit
    // nor the next two taps have moved her yet.
    const engine::Vector3 mother = h.Get("MotherLion").transform()->position();
    Play("tap Apple2\ntap Apple3\n");  // both at once
    h.Advance(1.02f);
    EXPECT_TRUE(Shown("Bump"));
    EXPECT_EQ(h.Get("MotherLion").transform()->position(), mother) << "not before the third hit";
    h.Advance(0.45f);
    EXPECT_EQ(level.appleCnt, 3);
    EXPECT_EQ(SpriteOf("Cub"), "CubCrying");
    h.Advance(1.6f);
    EXPECT_EQ(h.Get("MotherLion").transform()->position(), h.Get("MotherSpot").transform()->position());
    EXPECT_TRUE(StillUndecided(0.3f)) << "the tick 2.3 s after the third hit";
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level220_bonk"), 3);
    EXPECT_TRUE(PassedOnce());
}

// Runs one lost race to its end and then wins the next, which shows that a loss restores
// everything the swipe depends on.
TEST_F(PuzzleTest, Level221WithoutTheShellTheHareWinsAndTheRaceStartsAgain) {
    OpenScene("Level221");
    const engine::Vector3 hare = h.Get("Hare").transform()->position();
    h.Advance(2.05f);
    EXPECT_EQ(h.Get("Hare").transform()->position().x, h.Get("HareFinish").transform()->position().x);
    ASSERT_TRUE(EffectCame(0.2f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_FALSE(h.Get("Shell").GetComponent<engine::Image>()->raycastTarget) << "no swipe after the finish";
    // The tortoise reaches the finish while the wrong mark may still be showing. Waiting for the
    // effect to go then proves that the loss ends in a restart and not in a pass.
    h.Advance(2.0f);  // the tortoise arrives: no win for it
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 2.0f));
    h.Steps(1);
    // A frame of the new race has already run, so the hare may have left its start. The check
    // allows 50 units instead of asking for the exact place.
    EXPECT_LT(h.Get("Hare").transform()->position().x, hare.x + 50.0f) << "a new race";
    EXPECT_TRUE(h.Get("Shell").GetComponent<engine::Image>()->raycastTarget);
    // The shell follows the tortoise until swiped, then once per race.
    h.Advance(0.3f);
    EXPECT_EQ(h.Get("Shell").transform()->position().x, h.Get("Tortoise").transform()->position().x);
    Solve();
    EXPECT_TRUE(LevelOf<game::Level221>().isShellOut);
    // A second swipe in the same race must be ignored, and the single slide sound proves it.
    Play("swipe Shell up 200\n");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level221_slide"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Level221>().isRabbitFall; }, 2.0f));
    EXPECT_EQ(SpriteOf("Hare"), "HareSurprised");
    // No wrong mark may appear on the way to the pass, so the fallen hare must not be counted as a
    // finisher.
    EXPECT_EQ(MostEffectsUntilPassed("Wrong(Clone)"), 0);
}

// The swipe itself is accepted here, but it comes too late: the race is still lost, and the
// restart has to undo the swipe.
TEST_F(PuzzleTest, Level221ALateSwipeMissesTheHareAndTheShellGoesBack) {
    OpenScene("Level221");
    auto& level = LevelOf<game::Level221>();
    const float shellY = h.Get("Shell").transform()->position().y;
    Play("wait 1.5\nswipe Shell up 200\n");  // the hare is past the tortoise already
    EXPECT_TRUE(level.isShellOut);
    ASSERT_TRUE(EffectCame(1.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_FALSE(level.isRabbitFall);
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_FALSE(level.isShellOut);
    // The comparison is exact, so the shell must return to its very starting height and not just
    // close to it.
    EXPECT_EQ(h.Get("Shell").transform()->position().y, shellY) << "back on the tortoise";
}

// A cold throw comes first and the winning one follows in the same scene, so the test also shows
// that a miss leaves the catapult usable.
TEST_F(PuzzleTest, Level222ColdStonesSmokeAndReloadOnlyABurningOneWins) {
    OpenScene("Level222");
    EXPECT_EQ(h.Get("Stone(Clone)").transform()->position(), h.Get("StoneRest").transform()->position()) << "loaded low";
    Play("tap Lever\n");
    h.Advance(0.1f);
    Play("tap Lever\n");  // in flight, not loaded yet
    // Together with the 0.1 s before the second tap this makes 0.9 s, enough for the reload at
    // half a second. The single throw sound below shows that the tap in flight did nothing.
    h.Advance(0.8f);
    EXPECT_TRUE(Shown("Smoke(Clone)"));
    EXPECT_TRUE(Shown("Castle"));
    EXPECT_TRUE(Shown("Stone(Clone)")) << "a new stone half a second after the throw";
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level222_throw"), 1);
    EXPECT_EQ(SpriteOf("Catapult"), "CatapultLoaded");
    Solve();
    EXPECT_TRUE(Shown("StoneFlame"));
    EXPECT_FALSE(Shown("CatapultFire")) << "the flame left with the stone";
    // The castle falls 0.5 s after the hit. Standing at 0.8 s but gone at 1.4 s, it places the hit
    // between those limits less half a second.
    h.Advance(0.8f);
    EXPECT_TRUE(Shown("Explosion(Clone)"));
    EXPECT_TRUE(Shown("Castle")) << "it falls half a second after the hit";
    h.Advance(0.6f);
    EXPECT_FALSE(Shown("Castle"));
    EXPECT_TRUE(Shown("CastleRuins"));
    EXPECT_FALSE(Shown("Stone(Clone)")) << "no reload after the hit";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level223OnlyTheClockWakesHimAndOnce) {
    OpenScene("Level223");
    Play("drag Pillow Man\n");
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_TRUE(Shown("Dream"));
    // The pillow is taken away first, so that the clock alone is at the man when he wakes.
    Play("drag Pillow 100,300\ndrag AlarmClock Man\n");
    EXPECT_EQ(SpriteOf("Man"), "ManAwake");
    EXPECT_FALSE(Shown("Zzz"));
    EXPECT_FALSE(Shown("Dream"));
    Play("drag AlarmClock 900,300\ndrag AlarmClock Man\n");  // rung at him again before the tick
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level223_blink"), 1);
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
}

// The clock is set on the man directly, without a drag, so the wait for his waking picture starts
// at the moment of contact and the yawn can be timed from there.
TEST_F(PuzzleTest, Level223TheYawnFollowsTheBlink) {
    OpenScene("Level223");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    h.Get("AlarmClock").transform()->SetPosition(h.Get("Man").transform()->position());
    ASSERT_TRUE(h.RunUntil([] { return SpriteOf("Man") == "ManAwake"; }, 0.2f));
    EXPECT_EQ(audio.PlayCount("level223_blink"), 1);
    EXPECT_EQ(audio.PlayCount("level223_yawn"), 0);
    h.Advance(0.35f);
    EXPECT_EQ(audio.PlayCount("level223_yawn"), 1);
}

}  // namespace

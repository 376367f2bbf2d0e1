// Level4 and the levels from Level43 to Level49_50: the piggy bank, the cat among the dogs, the row
// of cats, the red cape, the three buttons, the level's number in the sum and the covered sun.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level43.h"
#include "puzzles/Level43_new.h"
#include "puzzles/Level44.h"
#include "puzzles/Level45_red.h"
#include "puzzles/Level48.h"
#include "puzzles/Level49_50.h"
#include "puzzles/Level49_Equation.h"
#include "puzzles/Level4_Sun.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;


// A long jolt breaks the piggy bank once; the button behind it waits for its press.
TEST_F(PuzzleTest, Level43AShakeBreaksItOnceAndThePressWins) {
    OpenScene("Level43");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_FALSE(Shown("HiddenButton"));
    // A constant pull of gravity must not count as a jolt, however long it lasts.
    Play("tilt 0 -1 0\n");
    h.Advance(0.5f);
    EXPECT_FALSE(LevelOf<game::Level43>().shaked) << "a steady phone";
    h.input().Shake(30);
    h.Steps(1);
    EXPECT_EQ(SpriteOf("PiggyBank"), "PiggyBankBroken");
    EXPECT_EQ(audio.PlayCount("level43_crack"), 1);
    EXPECT_TRUE(Shown("HiddenButton"));
    EXPECT_TRUE(StillUndecided(2.0f)) << "the level waits for the press";
    // The second tap checks that the first one closed the button: two presses must still pass the
    // level only once.
    Play("tap HiddenButton\ntap HiddenButton\n");
    EXPECT_FALSE(h.Get("HiddenButton").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level43_newTheDogsAreWrongTheCatWins) {
    OpenScene("Level43_new");
    Play("tap Dog5\n");
    auto* wrong = Effect();
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->transform()->parent(), h.Get("Dog1").transform()->parent()) << "under the canvas";
    EXPECT_EQ(wrong->transform()->position(), h.Get("Dog5").transform()->position()) << "at the dog pressed";
    Play("tap Dog1\n");
    // A mistake does not end the level: the second wrong press adds its own cross to the first.
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2);
    Play("tap Cat\n");
    EXPECT_FALSE(h.Get("Cat").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce());
}

// Only a swipe to the left by more than a fifth of the screen moves the row, once.
TEST_F(PuzzleTest, Level44OnlyAFullSwipeLeftMovesTheRowOnce) {
    OpenScene("Level44");
    auto& level = LevelOf<game::Level44>();
    // The later checks are relative to this starting place, so the test does not depend on where
    // the scene puts the row.
    const engine::Vector2 row = Rect("Cats").anchoredPosition();
    // A fifth of 1080 is 216, so 200 falls just short here and the 240 further down just passes.
    Play("swipe 700,1500 left 200\n");  // under a fifth of 1080
    // Long enough, but in the wrong direction.
    Play("swipe 300,1500 right 500\n");
    // Gives a slide the time to finish, so a row still in its place shows that none was started.
    h.Advance(1.1f);
    EXPECT_FALSE(level.slided);
    EXPECT_EQ(Rect("Cats").anchoredPosition(), row);
    Play("swipe 900,1500 left 240\n");
    EXPECT_TRUE(level.slided);
    h.Advance(1.1f);
    // The row travels one full screen width, 1080; the half unit of tolerance allows for rounding
    // in the tween.
    EXPECT_NEAR(Rect("Cats").anchoredPosition().x, row.x - 1080.0f, 0.5f);
    Play("swipe 900,1500 left 500\n");
    h.Advance(1.1f);
    EXPECT_NEAR(Rect("Cats").anchoredPosition().x, row.x - 1080.0f, 0.5f) << "a second swipe does nothing";
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level44_swipe"), 1);
    Play("tap Cat2\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0) << "off the screen now";
    Play("tap Cat4\n");
    EXPECT_TRUE(PassedOnce());
}

// Cat4 is the answer even without the swipe, when it can be reached.
TEST_F(PuzzleTest, Level44TheRightCatWinsWithoutASwipe) {
    OpenScene("Level44");
    Play("tap Cat1\ntap Cat2\ntap Cat3\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 3);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0);
    // The click is raised directly instead of by a tap, so the check does not depend on Cat4 being
    // within reach on the screen.
    LevelOf<game::Level44>().cat4->onClick.Invoke();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level45_redTheBullChargesTheCapeThenTheLevelWins) {
    OpenScene("Level45_red");
    // The cape is put straight onto the pole instead of being dragged; the two steps after it let
    // the level notice.
    Rect("RedCape").SetAnchoredPosition(Rect("Pole").anchoredPosition());  // hung on the pole
    h.Steps(2);
    EXPECT_TRUE(LevelOf<game::Level45_red>().over);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level45_red_snort"), 1);
    EXPECT_EQ(EffectCount(), 0);
    h.Advance(0.6f);
    EXPECT_EQ(EffectCount(), 0) << "the charge takes 0.75 s";
    // 0.6 s and two steps are still short of the 0.75 s charge; another 0.2 s takes the total past
    // 0.8 s.
    h.Advance(0.2f);
    EXPECT_EQ(h.Get("Bull").transform()->position(), h.Get("RedCape").transform()->position());
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level48EachLonePressIsWrongUnlessAllThreeAreHeld) {
    OpenScene("Level48");
    auto& level = LevelOf<game::Level48>();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // Taken before the first press and compared at the end, so clicks made while the scene opened
    // do not matter.
    const int clicks = audio.PlayCount("button_click");
    // Each press returns a handle that keeps the finger down until it is released, which is how
    // several buttons are held at once.
    const int one = h.input().Press("Button1");
    const int two = h.input().Press("Button2");
    h.Advance(0.2f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 0) << "a quarter second to press the rest";
    // 0.2 s and 0.1 s make 0.3 s, past the quarter second of grace, so each of the two held
    // buttons has brought its own cross.
    h.Advance(0.1f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2) << "two held are not three";
    h.input().Release(two);
    h.Advance(1.0f);
    // Button1 has been held all along, so this makes two held buttons and not three presses in a
    // row: the level counts what is down now.
    const int again = h.input().Press("Button2");
    h.Steps(1);
    EXPECT_FALSE(level.gameOver) << "one was let go: two held again";
    const int three = h.input().Press("Button3");
    h.Steps(1);
    EXPECT_TRUE(level.gameOver);
    EXPECT_FALSE(level.GetComponent<engine::AudioSource>()->isPlaying());
    // Longer than the grace of the last two presses. The count of crosses must stay at two, so
    // completing the three cancels what those presses had pending.
    h.Advance(0.3f);
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0) << "a second before the tick";
    h.input().Release(three);
    h.input().Release(again);
    h.input().Release(one);
    EXPECT_EQ(audio.PlayCount("button_click"), clicks) << "no button clicks";
    EXPECT_TRUE(PassedOnce());
}

// The sum follows the level's number, whatever it is: L = 49 reads 1000 + 4950 = 5950.
TEST(Level49Sum, TheNumbersFollowTheLevel) {
    // Both forms share the right side, 5950; only the left operand changes, from 50 to 4950, when
    // the number is dropped in.
    EXPECT_EQ(game::Level49_Equation::Shown(49), "1000  +  50  =  5950");
    EXPECT_EQ(game::Level49_50::Completed(49), "1000  +  4950  =  5950");
    // A single digit gets no padding: 1 before 50 reads 150, and 1000 more is 1150.
    EXPECT_EQ(game::Level49_50::Completed(1), "1000  +  150  =  1150");
}

TEST_F(PuzzleTest, Level49_50TheNumberDroppedInMakesTheSumHold) {
    OpenScene("Level49_50");
    EXPECT_EQ(TextOf("TitleNumber"), "1");
    // At level 1 the right side is (1 + 10) followed by 50, so the sum is short by 100 until the 1
    // is dropped in.
    EXPECT_EQ(TextOf("Equation"), "1000  +  50  =  1150");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    Solve();
    EXPECT_EQ(TextOf("Equation"), "1000  +  150  =  1150");
    // Only the Text component is off; the object must still be there to be found by name.
    EXPECT_FALSE(h.Get("TitleNumber").GetComponent<engine::Text>()->enabled());
    EXPECT_EQ(audio.PlayCount("level49_chalk"), 1);
    // 1.3 s stays below kWinDelay with room for the time that has already passed since the
    // contact.
    EXPECT_TRUE(StillUndecided(1.3f)) << "the tick comes 1.5 s after the contact";
    EXPECT_TRUE(PassedOnce());
}

// In Russian the level number takes the bold Russian font; the sum keeps its own.
TEST_F(PuzzleTest, Level49_50TheRussianFontIsTheNumbersOnly) {
    game::GameManager& gm = h.Boot();
    // Must come before the scene opens, because Level49_50 reads the language once, in Start, to
    // choose its font.
    game::Strings::SetCurLang(game::Strings::Language::RU);
    OpenScene("Level49_50");
    const engine::Font* bold = gm.fontsBold.Find(game::Strings::Language::RU);
    ASSERT_NE(bold, nullptr);
    EXPECT_TRUE(h.Get("TitleNumber").GetComponent<engine::Text>()->font() == *bold);
    EXPECT_FALSE(h.Get("Equation").GetComponent<engine::Text>()->font() == *bold);
    // The language is set through a static call and not by the scene, so it is put back to English
    // for whatever runs next.
    game::Strings::SetCurLang(game::Strings::Language::EN);
}

// The flower opens at the fourth contact ending, even when one cloud leaves twice.
TEST_F(PuzzleTest, Level4_SunTheFourthContactEndingOpensTheFlower) {
    OpenScene("Level4");
    auto& sun = *engine::FindObjectOfType<game::Level4_Sun>();
    // Counting from 4: Cloud1 leaves (3), comes back, leaves again (2), then Cloud2 leaves (1).
    // Coming back does not raise the count.
    Play("drag Cloud1 150,1000\ndrag Cloud1 Sun\ndrag Cloud1 150,1000\ndrag Cloud2 930,1000\n");
    EXPECT_EQ(sun.touchingCount, 1);
    EXPECT_TRUE(Shown("FlowerClosed"));
    Play("drag Cloud3 150,700\n");
    EXPECT_EQ(sun.touchingCount, 0);
    EXPECT_TRUE(Shown("FlowerOpen"));
    EXPECT_FALSE(Shown("FlowerClosed"));
    // This takes the count to -1, which must neither reopen the flower nor start a second win.
    Play("drag Cloud4 930,700\n");  // endings after the fourth do nothing
    // The two waits of 2 s together span the 3 s delay that began when the flower opened.
    EXPECT_TRUE(StillUndecided(2.0f)) << "three seconds, no effect";
    EXPECT_TRUE(PassedOnce(2.0f));
}

}  // namespace

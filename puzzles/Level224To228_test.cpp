// The levels from Level224 to Level228: the genie's small print, the llama and the umbrella,
// the teeth counter and the two-lap race.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level224.h"
#include "puzzles/Level224_1.h"
#include "puzzles/Level225.h"
#include "puzzles/Level227.h"
#include "puzzles/Level228.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;


// The small print (hidden once rubbed off).
float PrintAlpha() { return testkit::LevelOf<game::Level224>().t->color().a; }

// Walks the print's alpha down to the limit by hand, so the rule of the rich wish is tested apart
// from the rubbing.
TEST_F(PuzzleTest, Level224HornAndTailAlwaysFailRichesOnlyOnceThePrintIsGone) {
    OpenScene("Level224");
    const float y = h.Get("Genie").transform()->position().y;
    // Three seconds is the rising half of the genie's loop, so he is caught at the top, 30 above
    // the start.
    h.Advance(3.0f);
    EXPECT_NEAR(h.Get("Genie").transform()->position().y, y + 30.0f, 0.5f) << "the genie floats";
    Play("tap WishHorn\ntap WishTail\ntap WishRich\n");
    // The rich wish counts among the three, since the print is still opaque.
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 3);
    // Faded almost away is not enough.
    auto& print = *LevelOf<game::Level224>().t;
    // Just over the 0.05 limit, so the wish has to fail once more and leave the level open.
    print.SetColor({0, 0, 0, 0.06f});
    Play("tap WishRich\n");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 4);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    print.SetColor({0, 0, 0, 0.05f});  // faded just enough
    Play("tap WishRich\n");
    EXPECT_TRUE(PassedOnce());
}

// Sets no colour itself, so the print can only have faded through play.
TEST_F(PuzzleTest, Level224TheRubbedPrintMakesTheRichWishWin) {
    OpenScene("Level224");
    Solve();
    EXPECT_LE(PrintAlpha(), 0.05f);
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level224_1LiftingTooSoonBringsThePrintBack) {
    OpenScene("Level224");
    auto& in = h.input();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    int finger = in.Press("SmallPrint");
    // Two seconds of rubbing stays short of the three or so the print needs: it has begun to fade
    // but is not gone when the finger lifts.
    in.MoveTo(finger, in.ScreenPositionOf("SmallPrint") + engine::Vector2(300, 0), 2.0f);
    EXPECT_LT(PrintAlpha(), 0.9f);
    EXPECT_TRUE(audio.IsClipPlaying("level224_rub"));
    in.Release(finger);
    h.Steps(1);
    EXPECT_EQ(PrintAlpha(), 1.0f) << "back to opaque black";
    EXPECT_FALSE(audio.IsClipPlaying("level224_rub"));
    EXPECT_EQ(audio.PlayCount("level224_rub"), 1) << "one sound for the whole rub";
    // A fade that outlived the lift would darken or clear the print again in this time; the alpha
    // must not move.
    h.Advance(2.0f);
    EXPECT_EQ(PrintAlpha(), 1.0f) << "no fade left running";
    // A still finger starts no fade.
    finger = in.Press("SmallPrint");
    h.Advance(1.0f);
    EXPECT_EQ(PrintAlpha(), 1.0f);
    // Longer than three seconds in one go, so this time the print disappears and the riches show.
    in.MoveTo(finger, in.ScreenPositionOf("SmallPrint") + engine::Vector2(400, 0), 3.3f);
    EXPECT_FALSE(Shown("SmallPrint"));
    EXPECT_TRUE(Shown("RichSparkle"));
    in.Release(finger);
}

// Tries the llama first without rain, then builds up the rain step by step and spits again, so
// both ends of the spit's path are covered in one scene.
TEST_F(PuzzleTest, Level225SpitBeforeTheUmbrellaIsUpComesBack) {
    OpenScene("Level225");
    auto& level = LevelOf<game::Level225>();
    // Noted before the first spit, to check later that it returns exactly here.
    const engine::Vector3 spit = h.Get("Spit").transform()->position();
    Play("tap Llama\n");
    EXPECT_TRUE(Shown("Spit"));
    float furthest = spit.x;
    // The condition never holds on purpose: it runs the full 0.8 s and samples the spit on the
    // way, because by the end it is back at its start and its furthest point could not be read.
    h.RunUntil([&] {
        furthest = std::max(furthest, level.spit->transform()->position().x);
        return false;
    }, 0.8f);
    EXPECT_NEAR(furthest, h.Get("UmbrellaFront").transform()->position().x, 1.0f) << "held off by the umbrella";
    EXPECT_FALSE(Shown("Spit"));
    EXPECT_EQ(level.spit->transform()->position(), spit);
    EXPECT_EQ(SpriteOf("Boy"), "Boy");
    // Rain that is not falling keeps the umbrella down, wherever it hangs.
    const engine::Vector3 cloudy = level.rain->transform()->position();
    // Puts the hidden rain 200 past the line, which shows that position alone is not enough.
    level.rain->transform()->SetPosition(h.Get("RainLine").transform()->position() + engine::Vector3(200, 0, 0));
    h.Steps(2);
    EXPECT_FALSE(level.isRainingOnBoy);
    // Restored so that the drags below start from the rain's real place.
    level.rain->transform()->SetPosition(cloudy);
    for (int n = 1; n <= 6; ++n) {
        Play("tap Cloud\n");
        // Rain appears at the fifth press and stays at the sixth.
        EXPECT_EQ(Shown("Rain"), n >= 5) << n;
    }
    EXPECT_EQ(SpriteOf("Cloud"), "CloudStorm") << "the sixth press only thunders";
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level225_thunder"), 6);
    Play("drag Rain 450,1300\n");  // still short of the boy
    EXPECT_FALSE(level.isRainingOnBoy);
    // Past the line and falling, the rain raises the umbrella, so this spit has a free path to the
    // boy's face.
    Play("drag Rain 900,1300\ntap Llama\n");
    EXPECT_EQ(SpriteOf("Boy"), "BoyUmbrellaUp");
    h.Advance(0.8f);
    EXPECT_EQ(SpriteOf("Boy"), "BoySpatAt");
    EXPECT_EQ(level.spit->transform()->position(), h.Get("BoyFace").transform()->position()) << "past the lifted umbrella";
    EXPECT_EQ(SpriteOf("Llama"), "LlamaHappy");
    Play("tap Llama\n");
    // The two are the blocked spit and the hit; the tap just made adds none.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level225_spit"), 2) << "nothing after the hit";
    EXPECT_TRUE(PassedOnce());
}

// The right answer is 12. The cases check what the counter shows, and the long run after them goes
// to 11, 13 and then 12.
TEST_F(PuzzleTest, Level227CountsPressesNotTeeth) {
    struct Case {
        const char* moves;
        const char* shown;
        bool wins;
    };
    // None of these counts is 12, so submitting must give one wrong mark in each. In the third
    // case the count goes 1, 0 and stays 0.
    const std::vector<Case> cases{
        {"", "?", false},                          // the scene's text until the first press
        {"tap Minus\n", "?", false},               // below nought: no count to show yet
        {"tap Plus\ntap Minus\ntap Minus\n", "0", false},  // minus at nought keeps nought
        {"tap Tooth1\ntap Tooth2\n", "?", false},  // knocked-out teeth change no count
        {"tap Plus\n", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        // Reopened per case, so neither the count nor the wrong marks carry over.
        OpenScene("Level227");
        if (*c.moves) Play(c.moves);
        EXPECT_EQ(TextOf("Count"), c.shown);
        Play("tap Submit\n");
        EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    }
    OpenScene("Level227");
    std::string eleven, thirteen;
    for (int i = 0; i < 11; ++i) eleven += "tap Plus\n";
    // Taken before the tap, because the tooth moves once it is knocked out.
    const float y5 = h.Get("Tooth5").transform()->position().y;
    // Were the knocked-out tooth counted too, 11 would become 12 and this submit would pass.
    Play(eleven + "tap Tooth5\ntap Submit\n");
    EXPECT_EQ(TextOf("Count"), "11");
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
    h.Advance(0.75f);
    EXPECT_NEAR(h.Get("Tooth5").transform()->position().y, y5 - 200.0f, 0.5f) << "knocked out downwards";
    // About 1.1 s after the tap the tooth has dropped 200 and is hidden.
    h.Advance(0.35f);
    EXPECT_FALSE(Shown("Tooth5"));
    Play("tap Plus\ntap Plus\ntap Submit\ntap Minus\n");  // 13, then back to 12
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 2);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // Earlier presses clicked as well, so only the difference made by the submit is compared.
    const int clicks = audio.PlayCount("button_click");
    Play("tap Submit\n");
    EXPECT_EQ(audio.PlayCount("button_click"), clicks + 1) << "submit clicks too";
    // After the right answer the button is locked at once, before the win effect appears.
    EXPECT_FALSE(h.Get("Submit").GetComponent<game::ButtonExtended>()->interactable);
    h.Advance(0.1f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 0) << "the tick after 0.3 s";
    EXPECT_TRUE(PassedOnce());
}

// The finger is still down while the checks run, so dragging can only have ended through the snap,
// not through a lift.
TEST_F(PuzzleTest, Level228TheTwoLetsGoOfTheFingerWhenItSnaps) {
    OpenScene("Level228");
    auto& in = h.input();
    const int finger = in.Press("Two");
    in.MoveTo(finger, in.ScreenPositionOf("LapDigit"), 0.3f);
    h.Steps(1);
    EXPECT_TRUE(LevelOf<game::Level228>().isCheated);
    EXPECT_FALSE(h.Get("Two").GetComponent<game::DraggableItem>()->dragging);
    in.Release(finger);
}

// Runs two failing races and then a winning one in the same scene, to show that a reset leaves
// nothing behind from the race before.
TEST_F(PuzzleTest, Level228AnHonestRaceFailsAndTheCounterResets) {
    OpenScene("Level228");
    // Taken from the game's own strings, so the test does not depend on the wording of the board.
    const std::string lap = *game::Strings::TryGet("custom1_228");
    EXPECT_EQ(TextOf("LapBoard"), "1/2 " + lap);
    Play("tap Start\n");
    EXPECT_FALSE(h.Get("Start").GetComponent<engine::Button>()->interactable());
    // Just past the change of lap, which the board shows as 2/2.
    h.Advance(3.1f);
    EXPECT_EQ(TextOf("LapBoard"), "2/2 " + lap);
    Play("drag Two LapDigit\n");  // too late: the second lap is under way
    EXPECT_FALSE(Shown("Two"));
    // Asserted rather than expected, because the next line dereferences the effect.
    ASSERT_TRUE(EffectCame(3.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_FALSE(h.Get("Start").GetComponent<engine::Button>()->interactable()) << "not before the cross has gone";
    // The reset waits for the wrong mark to go; the extra step after it lets the level put the
    // digit, board and button back.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_TRUE(Shown("Two"));
    EXPECT_EQ(TextOf("LapBoard"), "1/2 " + lap);
    EXPECT_TRUE(h.Get("Start").GetComponent<engine::Button>()->interactable());
    // The digit is back in the grass: a race without it again is honest and fails.
    Play("tap Start\n");
    // Past the first lap but before the finish, so no outcome may exist yet; a leftover cheat
    // would show up in this race.
    h.Advance(3.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    // The same scene must still be winnable after two failures.
    Solve();
    EXPECT_EQ(TextOf("LapBoard"), "2/2 " + lap);
    ASSERT_TRUE(EffectCame(4.0f));
    // Checked as the effect arrives: the animation is switched off instead of running on behind
    // the win.
    EXPECT_FALSE(LevelOf<game::Level228>().GetComponent<engine::Animator>()->enabled()) << "the race stops";
    EXPECT_TRUE(PassedOnce());
}

}  // namespace

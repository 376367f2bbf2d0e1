// The levels from Level20 to Level204: the blue buttons, the sixteen cells, the rocket, the
// balloon and the boxing glove.
#include <string>
#include <vector>

#include "base/Format.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level20.h"
#include "puzzles/Level201.h"
#include "puzzles/Level202.h"
#include "puzzles/Level203.h"
#include "puzzles/Level204.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using engine::DeviceOrientation;


// Both colours click, but only the blue presses lower the count and rewrite the question. The
// expected text is formatted from the same string entry the level uses, so the test holds whatever
// the wording is.
TEST_F(PuzzleTest, Level20CountsDownSixBluePressesAndTheRedOneNever) {
    OpenScene("Level20");
    auto& level = LevelOf<game::Level20>();
    const std::string* asked = game::Strings::TryGet("question_" + h.game().currentLevelLocal());
    ASSERT_NE(asked, nullptr);
    auto question = [&] { return h.Get("Question").GetComponent<engine::Text>()->text(); };
    EXPECT_EQ(question(), base::Format(*asked, 6));
    Play("tap Red\ntap Red\n");
    EXPECT_EQ(level.count, 6);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("button_click"), 2) << "the red one clicks";
    for (int n = 1; n <= 5; ++n) {
        Play("tap Blue" + std::to_string(n) + "\n");
        EXPECT_EQ(level.count, 6 - n);
        EXPECT_EQ(question(), base::Format(*asked, 6 - n));
        EXPECT_FALSE(Shown("Blue" + std::to_string(n))) << "a pressed blue button goes";
    }
    // Five different blue buttons leave the count at 1, so waiting here shows that the win needs
    // the count to reach 0.
    EXPECT_TRUE(StillUndecided(1.0f)) << "five blue presses are one short";
    // Blue1 is hidden by now, so the sixth press has to come from a button not used yet.
    PlayMissing("tap Blue1\n", "Blue1");
    Play("tap Blue6\n");
    EXPECT_EQ(level.count, 0);
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_EQ(Effect()->transform()->position(), level.transform()->position()) << "the tick on the level, not the button";
    EXPECT_EQ(MostEffectsUntilPassed("Level20Correct(Clone)"), 1);
}

// Covers the first text and a rewritten one, because shaping only the text set at the start would
// pass the first check and fail after a press.
TEST_F(PuzzleTest, Level20TheQuestionIsShapedRightToLeftEveryTime) {
    h.Boot();
    // The language is set before the scene opens, as the question is already expected in Arabic
    // right after opening.
    game::Strings::SetCurLang(game::Strings::Language::AR);
    OpenScene("Level20");
    const std::string* asked = game::Strings::TryGet("question_" + h.game().currentLevelLocal());
    ASSERT_NE(asked, nullptr);
    auto question = [&] { return h.Get("Question").GetComponent<engine::Text>()->text(); };
    // The number goes in before the shaping: FixArabic gets the finished sentence, not the pattern
    // with its placeholder.
    EXPECT_EQ(question(), game::Strings::FixArabic(base::Format(*asked, 6)));
    Play("tap Blue1\n");
    EXPECT_EQ(question(), game::Strings::FixArabic(base::Format(*asked, 5)));
    // The language is static state, so it is put back to English for the tests that run after this
    // one.
    game::Strings::SetCurLang(game::Strings::Language::EN);
}

// Tile0 is not part of the pattern, which makes it free for testing the toggle, its two sounds
// and, at the end, the lock.
TEST_F(PuzzleTest, Level201OnlyThePatternWinsAndLocksTheCells) {
    OpenScene("Level201");
    auto& level = LevelOf<game::Level201>();
    auto alpha = [](int i) { return engine::GameObject::Find("Tile" + std::to_string(i))->GetComponent<engine::Image>()->color().a; };
    Play("tap Tile0\n");
    EXPECT_EQ(alpha(0), 1.0f);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level201_on"), 1) << "switching on plays the on sound";
    EXPECT_EQ(audio.PlayCount("level201_off"), 0);
    Play("tap Tile0\n");
    EXPECT_EQ(alpha(0), 0.0f) << "twice restores it";
    EXPECT_EQ(audio.PlayCount("level201_on"), 1);
    EXPECT_EQ(audio.PlayCount("level201_off"), 1);
    // The pattern with one cell too many, and the pattern one short.
    Play("tap Tile5\ntap Tile6\ntap Tile9\ntap Tile10\ntap Tile12\ntap Tile13\ntap Tile14\ntap Tile15\n");
    EXPECT_TRUE(StillUndecided(1.2f));
    // The order matters. With Tile5 switched off first, the seven cells left would be the pattern
    // and win on the way; taking Tile15 off first leaves 6, 9, 10, 12, 13 and 14, one short.
    Play("tap Tile15\ntap Tile5\n");
    EXPECT_TRUE(StillUndecided(1.2f));
    // Tile15 completes the pattern of 6, 9, 10, 12, 13, 14 and 15. The tap on Tile0 comes after
    // the match and must change nothing.
    Play("tap Tile15\ntap Tile0\n");
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(level.btns[i]->GetComponent<game::ButtonExtended>()->interactable) << i;
    EXPECT_EQ(alpha(0), 0.0f) << "locked after the match";
    EXPECT_TRUE(StillUndecided(0.6f)) << "the tick a second later";
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
}

TEST_F(PuzzleTest, Level202OutOfOrderResetsAtOnce) {
    OpenScene("Level202");
    auto& level = LevelOf<game::Level202>();
    // Step3 comes where Step2 is due, so the progress made by Step1 is lost as well.
    Play("tap Step1\ntap Step3\n");
    EXPECT_EQ(level.count, 0);
    EXPECT_TRUE(Shown("Step1")) << "every button back at once";
    EXPECT_EQ(EffectCount("Wrong(Clone)"), 1) << "a wrong mark at the button";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// The phone is upright for all five presses, so this launch is bound to fail. The second half
// repeats the presses with the phone already on its left side and expects no cross.
TEST_F(PuzzleTest, Level202UprightLaunchFallsBackAndTurningLateDoesNotSaveIt) {
    OpenScene("Level202");
    auto& in = h.input();
    const engine::Vector2 start = Rect("Rocket").anchoredPosition();
    Play("tap Step1\ntap Step2\ntap Step3\ntap Step4\ntap Step5\n");
    EXPECT_TRUE(Shown("Flame"));
    in.SetOrientation(DeviceOrientation::LandscapeLeft);  // too late
    h.Advance(1.0f);
    // The rocket has visibly flown by now, so the later check that it is back at start proves a
    // real reset and not a launch that never moved.
    EXPECT_GT(Rect("Rocket").anchoredPosition().x, start.x + 300.0f);
    // One second has passed since the launch and this adds 0.9, which ends just before the two
    // second mark; the cross then has 0.4 seconds to come.
    EXPECT_TRUE(StillUndecided(0.9f)) << "the outcome two seconds after the launch";
    ASSERT_TRUE(EffectCame(0.4f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_NE(Rect("Rocket").anchoredPosition(), start) << "the reset waits for the cross";
    EXPECT_FALSE(Shown("Step5"));
    // The reset hangs on the end of the cross, so the test waits for that and gives the level one
    // more step before it looks at the rocket and buttons.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    h.Steps(1);
    EXPECT_EQ(Rect("Rocket").anchoredPosition(), start);
    EXPECT_FALSE(Shown("Flame"));
    EXPECT_TRUE(Shown("Step5"));
    EXPECT_EQ(LevelOf<game::Level202>().count, 0);
    // Held left all along now: the same presses launch it.
    Play("tap Step1\ntap Step2\ntap Step3\ntap Step4\ntap Step5\n");
    EXPECT_EQ(MostEffectsUntilPassed("Wrong(Clone)"), 0);
    in.SetOrientation(DeviceOrientation::Portrait);
}

// Only LandscapeLeft counts as left. The other two turns and lying face up are tried first, and
// the blink total at the end shows that they added no blink of their own.
TEST_F(PuzzleTest, Level202TurningAwayAndBackBlinksAgainAndTurnsTheLabels) {
    OpenScene("Level202");
    auto& in = h.input();
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    for (auto o : {DeviceOrientation::LandscapeRight, DeviceOrientation::PortraitUpsideDown, DeviceOrientation::FaceUp}) {
        in.SetOrientation(o);
        h.Steps(2);
        EXPECT_FALSE(LevelOf<game::Level202>().isLeft);
    }
    in.SetOrientation(DeviceOrientation::LandscapeLeft);
    h.Steps(2);
    // The labels turn against the phone to stay readable: 270 degrees when it lies on its left
    // side, and back to 0 when upright.
    EXPECT_NEAR(h.Get("Step1Label").transform()->localEulerAngles().z, 270.0f, 0.01f);
    in.SetOrientation(DeviceOrientation::Portrait);
    h.Steps(2);
    EXPECT_NEAR(h.Get("Step1Label").transform()->localEulerAngles().z, 0.0f, 0.01f);
    in.SetOrientation(DeviceOrientation::LandscapeLeft);
    h.Steps(2);
    // Two entries into LandscapeLeft give two blinks: the turn back to portrait arms the blink
    // again, and staying on the left does not repeat it.
    EXPECT_EQ(audio.PlayCount("level202_blink"), 2);
    in.SetOrientation(DeviceOrientation::Portrait);
}

// The hand's collider is the gate: it stays disabled until the balloon is big enough, so an early
// drag ends without a contact and leaves the balloon draggable.
TEST_F(PuzzleTest, Level203TheSmallBalloonDoesNotFitAndOneWinOnly) {
    OpenScene("Level203");
    auto* target = h.Get("KidHand").GetComponent<engine::BoxCollider2D>();
    h.Steps(1);
    EXPECT_FALSE(target->enabled()) << "the hand takes no small balloon";
    Play("drag Balloon KidHand\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(h.Get("Balloon").GetComponent<game::DraggableItem>()->enabled());
    // The first pump brings the balloon to 1.25, below the size the hand takes; the second gets it
    // past the limit. The collider is read after each wait.
    Play("tap Pump\nwait 0.3\n");
    EXPECT_FALSE(target->enabled()) << "1.25 is still too small";
    Play("tap Pump\nwait 0.3\n");
    EXPECT_TRUE(target->enabled());
    Play("drag Balloon KidHand\n");
    EXPECT_FALSE(h.Get("Balloon").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(h.Get("Balloon").transform()->position(), h.Get("KidHand").transform()->position());
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_FALSE(audio.IsClipPlaying("level203_crying"));
    EXPECT_TRUE(audio.IsClipPlaying("level203_giggle"));
    EXPECT_EQ(audio.PlayCount("level203_smile"), 0) << "the smile comes a second later";
    // The balloon leaves the hand and touches it again before the tick: still one win.
    h.Get("Balloon").transform()->SetPosition(h.Get("Pump").transform()->position());
    // The steps between the two moves let the contact end and begin again; without them the
    // balloon would seem never to have left.
    h.Steps(2);
    h.Get("Balloon").transform()->SetPosition(h.Get("KidHand").transform()->position());
    h.Steps(2);
    EXPECT_EQ(audio.PlayCount("level203_giggle"), 1);
    // The kid smiles a second after the contact, the tick comes a second after that.
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Kid").GetComponent<engine::Image>()->sprite().name() == "KidHappy"; }, 1.0f));
    EXPECT_TRUE(StillUndecided(0.9f)) << "the tick two seconds after the contact";
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

// Plays a losing punch and then a winning one in the same scene, so it also checks that the first
// leaves nothing behind that blocks the second.
TEST_F(PuzzleTest, Level204TheSmallGlovePunchFailsAndGivesTheButtonBack) {
    OpenScene("Level204");
    Play("tap Go\n");
    EXPECT_FALSE(h.Get("Go").GetComponent<engine::Button>()->interactable());
    ASSERT_TRUE(EffectCame(2.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    h.Advance(1.0f);
    EXPECT_TRUE(h.Get("Go").GetComponent<engine::Button>()->interactable());
    auto* left = h.Get("GuyLeft").transform();
    EXPECT_GT(left->GetSiblingIndex(), h.Get("GuyRight").transform()->GetSiblingIndex()) << "drawn in front";
    // The first cross has to be gone, or the later wait for an effect could pick it up instead of
    // the tick.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    Play("drag Glove Potion\n");
    EXPECT_TRUE(LevelOf<game::Level204>().isBigged);
    EXPECT_FALSE(Shown("Potion"));
    EXPECT_TRUE(Shown("HandBig"));
    // Read after the first punch and before the second, because the first one may already have
    // changed the drawing order.
    const int rightAt = h.Get("GuyRight").transform()->GetSiblingIndex();
    // The jar put back and touched again: the glove is big already.
    h.Get("Potion").SetActive(true);
    // The glove is moved off the jar first so that coming back is a new contact. The jar staying
    // visible and the grow sound staying at 1 show that this contact is ignored.
    Play("drag Glove 100,300\ndrag Glove Potion\n");
    EXPECT_TRUE(Shown("Potion"));
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level204_grow"), 1);
    Play("tap Go\n");
    EXPECT_FALSE(Shown("HandBig"));
    ASSERT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Correct(Clone)");
    EXPECT_EQ(h.Get("GuyRight").transform()->GetSiblingIndex(), rightAt + 1) << "knocked in front of the next";
    EXPECT_EQ(MostEffectsUntilPassed("Wrong(Clone)"), 0);
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    EXPECT_EQ(audio.PlayCount("level204_grow"), 1);
    // The count covers both punches of the test, so a single hit2 means that they do not share
    // this sound.
    EXPECT_EQ(audio.PlayCount("level204_hit2"), 1);
}

}  // namespace

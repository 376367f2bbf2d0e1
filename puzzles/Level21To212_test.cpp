// The levels from Level21 to Level212: the keypad read in the player's language, the children
// sent to bed, the campfire, and the five things that might be the gift.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level21.h"
#include "puzzles/Level210.h"
#include "puzzles/Level211_fire.h"
#include "puzzles/Level212.h"
#include "puzzles/Level212_yay.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::PuzzleTest;
using puzzletest::TextOf;

// Reads the field anew on each call, so the result is what is typed at that moment.
std::string Typed() { return TextOf("InputField"); }

TEST_F(PuzzleTest, Level21TheAnswerIsTheLanguagesOwn) {
    struct Case {
        Strings::Language language;
        const char* right;
        const char* wrong;  // another language's answer
    };
    // Each wrong digit is the right one of another row, such as 4 for English, which is the German
    // answer. A level that ignored the language would therefore fail in at least one row.
    for (Case c : {Case{Strings::Language::EN, "5", "4"}, Case{Strings::Language::TR, "2", "5"},
                   Case{Strings::Language::DE, "4", "5"}, Case{Strings::Language::CNS, "1", "5"},
                   Case{Strings::Language::IT, "3", "5"}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        h.Boot();
        Strings::SetCurLang(c.language);
        OpenScene("Level21");
        Play(std::string("tap Key") + c.wrong + "\ntap OK\n");
        EXPECT_EQ(EffectCount("Level21Wrong(Clone)"), 1);
        EXPECT_EQ(Typed(), c.wrong) << "a wrong answer stays typed";
        // The wrong digit is still in the field, so without Clear the English case would enter 45
        // instead of 5.
        Play(std::string("tap Clear\ntap Key") + c.right + "\ntap OK\n");
        EXPECT_FALSE(h.Get("OK").GetComponent<engine::Button>()->interactable());
        EXPECT_EQ(MostEffectsUntilPassed("Level21Correct(Clone)"), 1) << "the level's own tick";
        EXPECT_TRUE(PassedOnce());
    }
    // The language is set through a static call and is not part of the fixture, so it is put back
    // to English for the tests that follow.
    Strings::SetCurLang(Strings::Language::EN);
}

TEST_F(PuzzleTest, Level21TakesFiveDigitsAndEveryKeyClicks) {
    OpenScene("Level21");
    // Six digits are offered to a field that holds five, and the last one must be dropped without
    // pushing out an earlier one.
    Play("tap Key1\ntap Key2\ntap Key3\ntap Key4\ntap Key5\ntap Key6\n");
    EXPECT_EQ(Typed(), "12345");
    Play("tap OK\n");
    // Six digit keys and OK make seven clicks, so the key whose digit was dropped is counted too.
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("button_click"), 7);
    EXPECT_EQ(EffectCount("Level21Wrong(Clone)"), 1);
    // The first cross has to be gone before the next answer, or the count of one further down
    // could be the old effect and not a new one.
    ASSERT_TRUE(h.RunUntil([] { return EffectCount() == 0; }, 2.0f));
    Play("tap Clear\n");
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("button_click"), 8) << "clear clicks too";
    Play("tap Key0\ntap Key5\ntap OK\n");
    EXPECT_EQ(EffectCount("Level21Wrong(Clone)"), 1) << "05 is not 5";
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

TEST_F(PuzzleTest, Level210TheChildrenRunOnceAndBobAgainInBed) {
    OpenScene("Level210");
    h.Advance(0.3f);
    // Shows that the bobbing does run before the moon is placed, which gives the check after the
    // drag its meaning.
    EXPECT_TRUE(engine::Tweens::IsTweening("jump"));
    Play("drag Moon Window\n");
    EXPECT_FALSE(engine::Tweens::IsTweening("jump")) << "no bobbing on the way";
    EXPECT_FALSE(h.Get("Moon").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(Shown("Yawn"));
    EXPECT_EQ(h.Get("Mom").GetComponent<engine::Image>()->sprite().name(), "MomHappy");
    // The moon knocked off the window and back: the children are not sent twice.
    h.Get("Moon").transform()->SetPosition({0, 0, 0});
    h.Steps(2);
    h.Get("Moon").transform()->SetPosition(h.Get("Window").transform()->position());
    h.Steps(2);
    EXPECT_EQ(h.engine().GetSystem<engine::AudioSystem>().PlayCount("level210_run"), 1);
    // The two waits close in on the end of the run: after 1.2 seconds no child is bobbing yet, and
    // 0.3 seconds later they are in bed and bobbing again.
    h.Advance(1.2f);
    EXPECT_FALSE(engine::Tweens::IsTweening("jump")) << "still running to bed";
    h.Advance(0.3f);
    // Kid2 may be anywhere in its bobbing by now, so its height is compared with a margin of 30
    // and not exactly.
    EXPECT_NEAR(h.Get("Kid2").transform()->position().y, h.Get("Bed2").transform()->position().y, 30.0f);
    EXPECT_TRUE(engine::Tweens::IsTweening("jump"));
    EXPECT_EQ(MostEffectsUntilPassed("Correct(Clone)"), 1);
}

TEST_F(PuzzleTest, Level211FireEveryoneWarmForTwoSeconds) {
    OpenScene("Level211_fire");
    auto& fire = LevelOf<game::Level211_fire>();
    // The shaking flags are read only after a step, which gives the level a frame to work them
    // out.
    h.Steps(1);
    EXPECT_TRUE(fire.guysShaking[0]) << "the first camper is far from the fire too";
    auto* camper = h.Get("Camper1").GetComponent<engine::Animator>();
    // Near three of them only: the count never starts.
    fire.rt->SetAnchoredPosition({0, 250});
    // Longer than the two seconds a win needs, so a timer that ran with only some of the campers
    // warm would have ended the level.
    h.Advance(2.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_EQ(fire.timer, 0.0f);
    // Exactly the radius from a camper counts as warm.
    const engine::Vector2 c1 = h.Get("Camper1").rectTransform()->anchoredPosition();
    fire.rt->SetAnchoredPosition({0, -100});
    // From here all four are warm. The wait stops just short of two seconds, so the timer is well
    // under way but has not yet won.
    h.Advance(1.9f);
    EXPECT_GT(fire.timer, 1.8f);
    EXPECT_EQ(camper->GetCurrentAnimatorStateInfo(0).name, "idle");
    // With the same height as the camper, the distance is the radius itself. A strict less-than in
    // the level would leave guysShaking[0] true and fail the check below.
    fire.rt->SetAnchoredPosition({c1.x + fire.radius, c1.y});  // three shiver again
    h.Steps(1);
    EXPECT_EQ(fire.timer, 0.0f) << "the count starts again";
    EXPECT_FALSE(fire.guysShaking[0]);
    // The timer went back to zero, so the solution has to earn the full two seconds again.
    Solve();
    EXPECT_TRUE(fire.over);
    EXPECT_FALSE(h.Get("Campfire").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level212WrongThingsLoseAndGiveThePressBack) {
    OpenScene("Level212");
    auto& level = LevelOf<game::Level212>();
    Play("tap GiftBox\n");
    EXPECT_TRUE(Shown("GiftBoxBurst"));
    EXPECT_FALSE(level.canClick);
    // GiftWord is the right answer, so if this tap got through the level would be won and the
    // Wrong effect expected below would not be the outcome.
    Play("tap GiftWord\n");  // ignored while the box bursts
    h.Advance(1.3f);
    ASSERT_TRUE(EffectCame(0.5f));
    EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
    EXPECT_FALSE(level.canClick) << "not until the cross has gone";
    EXPECT_TRUE(Shown("GiftBoxWrap"));
    // The press comes back only when the effect is gone, so each round waits for that before it
    // taps again.
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
    EXPECT_TRUE(level.canClick);
    // All three run in the same scene without a reset. JackBox comes after Crate, so the checks
    // below see the crate both after its own turn and after the jack's bounce.
    for (const char* thing : {"Drawer", "Crate", "JackBox"}) {
        SCOPED_TRACE(thing);
        Play(std::string("tap ") + thing + "\n");
        ASSERT_TRUE(EffectCame(2.0f));
        EXPECT_EQ(Effect()->gameObject()->name(), "Wrong(Clone)");
        ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 4.0f));
        EXPECT_TRUE(level.canClick);
    }
    EXPECT_TRUE(Shown("CrateLid")) << "the crate is whole again";
    EXPECT_TRUE(Shown("CrateGlow"));
    EXPECT_EQ(h.Get("CrateBlast").GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "explosion")
        << "the jack's bounce blows the crate";
    Solve();
    ASSERT_TRUE(EffectCame(0.5f));
    // The right answer puts its effect on Canvas2 at the place of the word.
    EXPECT_EQ(Effect()->transform()->parent(), h.Get("Canvas2").transform());
    EXPECT_EQ(Effect()->transform()->position(), h.Get("GiftWord").transform()->position());
    // Counts crosses up to the pass and expects none, as the earlier wrong attempts must leave
    // nothing behind.
    EXPECT_EQ(MostEffectsUntilPassed("Wrong(Clone)"), 0);
}

TEST_F(PuzzleTest, Level212YaySpringReachesItsTarget) {
    OpenScene("Level212");
    auto* spring = h.Get("JackSpring").rectTransform();
    auto* head = h.Get("JackHead").rectTransform();
    h.Steps(1);
    // The height is the target's y minus the spring's own y, worked out during the step above.
    EXPECT_EQ(spring->sizeDelta().y, head->anchoredPosition().y - spring->anchoredPosition().y);
    head->SetAnchoredPosition({head->anchoredPosition().x, -600});
    h.Steps(1);
    EXPECT_LT(spring->sizeDelta().y, 0.0f) << "a target below gives a negative height";
    // Only the height follows the target; the width keeps its value when the head moves.
    EXPECT_EQ(spring->sizeDelta().x, 60.0f);
    // Without a target the spring must keep its last size, so that size is saved first and
    // compared after two more steps.
    h.Get("JackSpring").GetComponent<game::Level212_yay>()->target = nullptr;
    const engine::Vector2 size = spring->sizeDelta();
    h.Steps(2);
    EXPECT_EQ(spring->sizeDelta(), size);
}

}  // namespace

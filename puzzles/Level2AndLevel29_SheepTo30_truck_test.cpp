// Level2, and the levels from Level29_Sheep to Level30_truck: the black sheep, the torch and the
// burners of Level2, the counter whose answer depends on the language, and the truck shrunk to fit.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level29_Sheep.h"
#include "puzzles/Level2_Burner.h"
#include "puzzles/Level2_Mesale.h"
#include "puzzles/Level3.h"
#include "puzzles/Level30_truck.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::PuzzleTest;
using puzzletest::SpriteOf;
using puzzletest::TextOf;

// Two sheep painted: both turn black, the level is won once, at the first.
TEST_F(PuzzleTest, Level29_SheepTheFirstSheepPaintedWinsForTheFlock) {
    // The sprite names expected before and after painting; the Indonesian row checks that the goat
    // pair replaces the sheep pair.
    struct Case {
        Strings::Language language;
        const char* white;
        const char* black;
    };
    for (const Case& c : {Case{Strings::Language::EN, "Sheep2", "SheepBlack"}, Case{Strings::Language::IN, "Goat", "GoatBlack"}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        // Each language gets a fresh boot, and it is set before the scene opens because Start
        // picks the white or goat sprite just once.
        h.Boot();
        Strings::SetCurLang(c.language);
        OpenScene("Level29_Sheep");
        EXPECT_EQ(SpriteOf("Sheep2"), c.white);
        auto& audio = h.engine().GetSystem<engine::AudioSystem>();
        // Taken as a baseline, so that the check below counts only the sounds of this round.
        const int baas = audio.PlayCount("level29_baa");
        Play("drag Paint Sheep4\n");
        EXPECT_EQ(SpriteOf("Sheep4"), c.black);
        EXPECT_TRUE(game::Level29_Sheep::over);
        EXPECT_TRUE(StillUndecided(1.2f)) << "the tick comes 1.5 s after the first sheep";
        Play("drag Paint Sheep5\n");
        EXPECT_EQ(SpriteOf("Sheep5"), c.black) << "a later sheep still turns black";
        // Both touches make a sound, because the handler plays it before it looks at the shared
        // flag.
        EXPECT_EQ(audio.PlayCount("level29_baa"), baas + 2);
        ASSERT_TRUE(EffectCame(1.5f));
        EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
        // The mark sits on Sheep4, the first one painted, although Sheep5 was touched before it
        // appeared.
        EXPECT_EQ(Effect()->transform()->position(), h.Get("Sheep4").transform()->position());
        EXPECT_TRUE(PassedOnce());
    }
    // The language is global state, so it is put back for the tests that follow.
    Strings::SetCurLang(Strings::Language::EN);
}

// A new opening starts with the flock's flag cleared.
TEST_F(PuzzleTest, Level29_SheepANewOpeningStartsAfresh) {
    OpenScene("Level29_Sheep");
    // Stands for a flag left set by an earlier win; if Start kept it, the touch in Solve would
    // return before scheduling a win.
    game::Level29_Sheep::over = true;
    OpenScene("Level29_Sheep");
    EXPECT_FALSE(game::Level29_Sheep::over);
    Solve();
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level2TheTorchLightsOneCandleOrEverything) {
    OpenScene("Level2");
    auto& torch = *engine::FindObjectOfType<game::Level2_Mesale>();
    // Dropping the torch on an empty spot is enough, as the hand goes when the drag starts, not
    // when something is lit.
    Play("drag Torch 200,400\n");
    EXPECT_FALSE(Shown("Hand")) << "the hand lets go of the torch";
    Play("drag Torch Candle1\n");
    EXPECT_TRUE(Shown("Flame1"));
    EXPECT_FALSE(Shown("Flame2"));
    EXPECT_FALSE(torch.completed);
    // Longer than the three-second win delay, so a win wrongly started by the candle would show up
    // here.
    EXPECT_TRUE(StillUndecided(3.5f));
    Play("drag Torch Everything\n");
    EXPECT_TRUE(torch.completed);
    for (const char* flame : {"Flame1", "Flame2", "Flame3", "EverythingFlame"}) EXPECT_TRUE(Shown(flame)) << flame;
    // Stops half a second short of the delay; the last check below then waits past it.
    EXPECT_TRUE(StillUndecided(2.5f)) << "three seconds, no effect";
    EXPECT_EQ(EffectCount(), 0);
    EXPECT_TRUE(PassedOnce(1.5f));
}

// Script that presses plus the given number of times and then submits; Count(0) submits the number
// as it stands.
std::string Count(int plus) {
    std::string script;
    for (int i = 0; i < plus; ++i) script += "tap Plus\n";
    return script + "tap Submit\n";
}
std::string Counted() { return TextOf("Count"); }

TEST_F(PuzzleTest, Level3TheAnswerIsTheLanguagesCount) {
    using L = Strings::Language;
    struct Case {
        L language;
        int answer;
    };
    // EN, CNS, CNT, JP, TH, CZ, HU and RO have no case of their own in CorrectAnswer and check its
    // default branch.
    for (const Case& c : {Case{L::EN, 4}, Case{L::TR, 4}, Case{L::ES, 4}, Case{L::PT, 4}, Case{L::IT, 4}, Case{L::DE, 4},
                          Case{L::FR, 4}, Case{L::RU, 4}, Case{L::VN, 4}, Case{L::KR, 4}, Case{L::CNS, 4}, Case{L::CNT, 4},
                          Case{L::JP, 4}, Case{L::TH, 4}, Case{L::CZ, 4}, Case{L::HU, 4}, Case{L::RO, 4}, Case{L::PL, 6},
                          Case{L::HI, 6}, Case{L::IN, 6}, Case{L::MS, 6}, Case{L::AR, 6}}) {
        SCOPED_TRACE(std::string(Strings::Name(c.language)));
        h.Boot();
        Strings::SetCurLang(c.language);
        OpenScene("Level3");
        // Each language is first given the other group's answer, which proves that the two counts
        // are not both accepted.
        const int other = c.answer == 4 ? 6 : 4;
        Play(Count(other));
        EXPECT_EQ(EffectCount("Wrong(Clone)"), 1);
        EXPECT_EQ(Counted(), std::to_string(other)) << "a wrong count stays";
        // One step down is wrong as well: 6 becomes 5 where 4 is right, and 4 becomes 3 where 6 is
        // right.
        Play("tap Minus\n" + Count(0));
        EXPECT_EQ(EffectCount("Wrong(Clone)"), 2) << "each wrong submit marks";
        // Goes down only when the count is too high: from 5 one minus gives 4, while from 3 the
        // loop does not run.
        for (int n = other - 1; n > c.answer; --n) Play("tap Minus\n");
        // Makes up what is missing: 4 - min(4, 5) = 0 presses, or 6 - min(6, 3) = 3 presses from 3
        // to 6.
        Play(Count(c.answer - std::min(c.answer, other - 1)));
        EXPECT_FALSE(h.Get("Submit").GetComponent<engine::Button>()->interactable());
        EXPECT_TRUE(PassedOnce());
    }
    Strings::SetCurLang(Strings::Language::EN);
}

TEST_F(PuzzleTest, Level3WithOneAnswerItIsEightEverywhere) {
    // These two have different answers, 4 and 6, when multiAnswer is on, so an equal 8 shows that
    // the language is ignored.
    for (auto language : {Strings::Language::EN, Strings::Language::PL}) {
        h.Boot();
        Strings::SetCurLang(language);
        OpenScene("Level3");
        LevelOf<game::Level3>().multiAnswer = false;
        EXPECT_EQ(LevelOf<game::Level3>().CorrectAnswer(), 8);
    }
    Strings::SetCurLang(Strings::Language::EN);
}

TEST_F(PuzzleTest, Level3NeverCountsBelowZeroAndFadesTheExplanationIn) {
    OpenScene("Level3");
    Play("tap Minus\ntap Minus\n");
    EXPECT_EQ(Counted(), "0");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    const int clicks = audio.PlayCount("button_click");
    Play(Count(4));
    // Four presses of plus and one submit, each with its click.
    EXPECT_EQ(audio.PlayCount("button_click"), clicks + 5);
    ASSERT_TRUE(Shown("Explanation"));
    h.Advance(0.5f);
    // Halfway through the one-second fade; the wide bounds leave room for easing and frame steps.
    const float alpha = h.Get("ExplainRings").GetComponent<engine::Image>()->color().a;
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    EXPECT_EQ(EffectCount(), 0) << "the tick comes once the fade is over";
    h.Advance(0.6f);
    EXPECT_EQ(h.Get("ExplainArrows").GetComponent<engine::Image>()->color().a, 1.0f);
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

// Only a drag held with exactly two fingers resizes the truck, and only between 0.4 and 1.5.
TEST_F(PuzzleTest, Level30_truckOnlyTwoFingersOnTheHeldTruckResizeIt) {
    OpenScene("Level30_truck");
    auto scale = [&] { return h.Get("Truck").transform()->localScale(); };
    const engine::Vector3 start = scale();
    const engine::Vector2 at = h.input().ScreenPositionOf("Truck");
    h.input().Pinch(at + engine::Vector2{0, 600}, 100, 400);  // beside the truck: not dragging
    EXPECT_EQ(scale(), start);
    // Three fingers, the first on the truck.
    const int one = h.input().Press(at);
    const int two = h.input().Press(at + engine::Vector2{-100, 0});
    const int three = h.input().Press(at + engine::Vector2{100, 0});
    // The second finger moves far enough to scale the truck, but with three touches Update returns
    // at once.
    h.input().MoveTo(two, at + engine::Vector2{-300, 0}, 0.2f);
    EXPECT_EQ(scale(), start);
    h.input().Release(three);
    h.input().Release(two);
    h.input().Release(one);
    h.Steps(1);
    Play("pinch Truck 100 400\n");  // grown: up to 1.5
    EXPECT_FLOAT_EQ(scale().x, 1.5f);
    EXPECT_FLOAT_EQ(scale().y, 1.5f);
    // The factor is 50 / 400 = 0.125, and 1.5 * 0.125 = 0.1875 is raised to the lower limit.
    Play("pinch Truck 400 50\n");
    EXPECT_FLOAT_EQ(scale().x, 0.4f);
    EXPECT_FLOAT_EQ(scale().y, 0.4f);
    // Unequal sides show that each keeps its own start: a factor of 1.5 gives 0.75 and 0.6, both
    // inside the limits.
    h.Get("Truck").transform()->SetLocalScale({0.5f, 0.4f, 0.0f});
    Play("pinch Truck 100 150\n");  // each pinch scales from the size it found, each side its own
    EXPECT_NEAR(scale().x, 0.75f, 0.01f);
    EXPECT_NEAR(scale().y, 0.6f, 0.01f);
    // Resizing alone must not win; that takes a trigger contact, which the drag to the door
    // brings.
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("drag Truck GarageDoor\n");
    EXPECT_TRUE(LevelOf<game::Level30_truck>().over);
    EXPECT_TRUE(PassedOnce());
}

// Two fingers that come down on one spot give no ratio: moving one apart must not blow the truck
// up to its largest (a ratio over a zero distance).
TEST_F(PuzzleTest, Level30_truckFingersDownOnOneSpotDoNotScale) {
    OpenScene("Level30_truck");
    const engine::Vector3 start = h.Get("Truck").transform()->localScale();
    const engine::Vector2 at = h.input().ScreenPositionOf("Truck");
    const int one = h.input().Press(at);
    const int two = h.input().Press(at);
    // Makes sure the truck is held, or the scale would stay unchanged merely because Update skips
    // a truck that isn't dragged.
    ASSERT_TRUE(LevelOf<game::Level30_truck>().DraggableItem->dragging);
    h.input().MoveTo(two, at + engine::Vector2{150, 0}, 0.2f);
    EXPECT_EQ(h.Get("Truck").transform()->localScale().x, start.x);
    EXPECT_EQ(h.Get("Truck").transform()->localScale().y, start.y);
    h.input().Release(two);
    h.input().Release(one);
}

}  // namespace

// The levels from Level0 to Level102: pictured buttons, the keypads, the OK slider, the egg kept
// out of its cup and the button left alone.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::PuzzleTest;
using puzzletest::TextOf;

std::string Typed() { return TextOf("InputField"); }

// Each wrong animal gets a fresh scene; the part after the loop goes on in the last one, Zebra's,
// which is still open.
TEST_F(PuzzleTest, Level0TheLionWinsByIconAndWrongAnimalsOnlyMark) {
    for (const char* animal : {"Elephant", "Mouse", "Sloth", "Zebra"}) {
        SCOPED_TRACE(animal);
        OpenScene("Level0");
        Play(std::string("tap ") + animal + "\n");
        EXPECT_TRUE(Shown("WrongIcon(Clone)"));
        EXPECT_EQ(h.Get("WrongIcon(Clone)").transform()->position(), h.Get(animal).transform()->position());
        // 0.9 s and then 1.1 s in all bracket the one-second life of the mark.
        h.Advance(0.9f);
        EXPECT_TRUE(Shown("WrongIcon(Clone)")) << "the mark shows for a second";
        h.Advance(0.2f);
        EXPECT_FALSE(Shown("WrongIcon(Clone)")) << "the mark goes after a second";
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    Play("tap Lion\n");
    EXPECT_TRUE(Shown("CorrectIcon(Clone)"));
    Play("tap Mouse\n");  // still live after the right answer
    EXPECT_TRUE(Shown("WrongIcon(Clone)"));
    // Shown cannot tell one tick from two, so the images are counted before and after the second
    // tap.
    const auto before = engine::FindObjectsOfType<engine::Image>().size();
    Play("tap Lion\n");  // no longer interactable
    EXPECT_EQ(engine::FindObjectsOfType<engine::Image>().size(), before) << "no second tick";
    EXPECT_TRUE(h.RunUntil([&] { return !Shown("CorrectIcon(Clone)"); }, 1.0f));
    EXPECT_TRUE(PassedOnce());
    EXPECT_TRUE(Passed());
}

TEST_F(PuzzleTest, Level1OnlyFortyOpens) {
    struct Case {
        const char* keys;
        const char* typed;
    };
    // The answer is compared as text, so "040" fails though its number is 40; "123456" leaves
    // "12345" because the pad stops at five digits.
    for (Case c : {Case{"4", "4"}, Case{"040", "040"}, Case{"400", "400"}, Case{"04", "04"}, Case{"123456", "12345"}}) {
        SCOPED_TRACE(c.keys);
        OpenScene("Level1");
        std::string script;
        for (const char* k = c.keys; *k; ++k) script += std::string("tap Key") + *k + "\n";
        Play(script + "tap OK\n");
        EXPECT_EQ(Typed(), c.typed) << "a wrong answer keeps the text; a sixth digit is ignored";
        EXPECT_TRUE(Shown("WrongIcon(Clone)"));
        EXPECT_TRUE(StillUndecided(1.5f));
        EXPECT_FALSE(Shown("WrongIcon(Clone)"));
    }
    // Still in the scene of the last case, with five digits typed.
    Play("tap Clear\n");
    EXPECT_EQ(Typed(), "");
    Solve();
    EXPECT_TRUE(Shown("CorrectIcon(Clone)"));
    EXPECT_TRUE(PassedOnce(2.0f));
}

// Level1 clicks only on digits; Level101 on every key.
TEST_F(PuzzleTest, KeypadsClickOnTheKeysTheirLevelSays) {
    struct Case {
        const char* scene;
        const char* key;
        int clicks;
    };
    for (Case c : {Case{"Level1", "Key4", 1}, Case{"Level1", "Clear", 0}, Case{"Level1", "OK", 0},
                   Case{"Level101", "Key4", 1}, Case{"Level101", "Clear", 1}, Case{"Level101", "OK", 1}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.key);
        OpenScene(c.scene);
        auto& audio = h.engine().GetSystem<engine::AudioSystem>();
        // Taken after the scene opens, so the difference counts the clicks of this one tap.
        const int before = audio.PlayCount("button_click");
        Play(std::string("tap ") + c.key + "\n");
        EXPECT_EQ(audio.PlayCount("button_click") - before, c.clicks);
    }
}

TEST_F(PuzzleTest, Level10SlidRightTheButtonComesBackFreshAndOnlyTheLeftWins) {
    OpenScene("Level10");
    // Going past the right bound replaces the button, so the next drag has to name the clone.
    Play("drag OkButton 1000,560\n");
    EXPECT_FALSE(Shown("OkButton")) << "the slid button is gone";
    ASSERT_TRUE(Shown("OkButton(Clone)"));
    // Back at the x the scene gave the first button, not where the drag ended.
    EXPECT_FLOAT_EQ(At("OkButton(Clone)").x, -250.0f);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag OkButton(Clone) 20,560\n");
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level10TheBoundsThemselvesChangeNothing) {
    struct Case {
        float x;
        bool swapped, won;
    };
    // The comparisons are strict: 310 and -450 do nothing, 310.1 swaps the button and -450.1 wins.
    for (Case c : {Case{-450.0f, false, false}, Case{310.0f, false, false}, Case{310.1f, true, false},
                   Case{-450.1f, false, true}}) {
        SCOPED_TRACE(c.x);
        OpenScene("Level10");
        // Placed directly to hit the bounds exactly; the level notices only when Update runs,
        // hence the steps.
        Rect("OkButton").SetAnchoredPosition({c.x, -400});
        h.Steps(2);
        EXPECT_EQ(Shown("OkButton(Clone)"), c.swapped);
        EXPECT_EQ(AttemptOutcome() == Outcome::Won, c.won);
    }
    // The winning case comes last, so its scene is the one checked here.
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level100TheEggOpensAfterTwoSecondsOutAtAStretch) {
    OpenScene("Level100");
    Play("drag ChocolateEgg 540,1500\n");
    h.Advance(1.0f);
    Play("drag ChocolateEgg EggPlace\n");  // back in before the time: the count starts again
    h.Advance(1.0f);
    Play("drag ChocolateEgg 540,1500\n");
    // Without the reset the two stays outside would add up to 2.6 s and the egg would be open;
    // counted afresh, 1.6 s is short of 2.
    h.Advance(1.6f);
    EXPECT_FALSE(Shown("OpenEgg"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("OpenEgg"); }, 0.5f));
    // The egg object stays active because the open egg is its child; only its drag and its picture
    // are switched off.
    EXPECT_FALSE(h.Get("ChocolateEgg").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(h.Get("ChocolateEgg").GetComponent<engine::Image>()->enabled()) << "the closed egg is gone";
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level101TheAnswerComparesAsText) {
    // "06" equals 6 as a number but not as text.
    for (const char* keys : {"06", "60", "5"}) {
        SCOPED_TRACE(keys);
        OpenScene("Level101");
        std::string script;
        for (const char* k = keys; *k; ++k) script += std::string("tap Key") + *k + "\n";
        Play(script + "tap OK\n");
        EXPECT_EQ(Typed(), keys);
        EXPECT_TRUE(Shown("WrongIcon(Clone)"));
        EXPECT_FALSE(Passes());
        EXPECT_TRUE(h.RunUntil([&] { return !Shown("WrongIcon(Clone)"); }, 1.5f));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    Solve();
    EXPECT_TRUE(Shown("CorrectIcon(Clone)"));
    // OK is off after the win, so a second tap cannot win again.
    EXPECT_FALSE(h.Get("OK").GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(PassedOnce(3.0f));
}

TEST_F(PuzzleTest, Level102EveryPressStartsTheEightSecondsAgain) {
    OpenScene("Level102");
    h.Advance(7.5f);
    Play("tap RedButton\n");
    // 15 s have passed in all, but only 7.5 s since the press; one more second takes the wait past
    // eight.
    h.Advance(7.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the press restarted the wait";
    EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 1.0f));
    EXPECT_TRUE(PassedOnce());
}

}  // namespace

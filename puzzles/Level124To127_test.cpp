// The levels from Level124 to Level127: the crocodile's wallet, the syllables, the wallet pulled
// out of a pocket and the four fish.
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/Strings.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using game::Strings;
using puzzletest::PuzzleTest;
using puzzletest::TextOf;

std::string Word() { return TextOf("Word"); }

TEST_F(PuzzleTest, Level124TheCrocodileBitesAHandInItsShutMouth) {
    OpenScene("Level124");
    const engine::Vector3 start = h.Get("Hand").transform()->position();
    // No jaw is pressed, so the crocodile's collider is on and the wallet's is off.
    Play("drag Hand Wallet\n");
    EXPECT_EQ(h.Get("Crocodile").GetComponent<engine::Image>()->sprite().name(), "CrocodileBiting");
    EXPECT_FALSE(h.Get("Hand").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(Effect(), nullptr) << "the cross comes a second after the bite";
    // Bitten, the hand reaching the wallet in the opened mouth takes nothing until all is back.
    int jaw = h.input().Press("UpperJaw");
    // The bite switched dragging off, so the hand is placed through its transform; the steps after
    // it let the overlap be noticed.
    h.Get("Hand").transform()->SetPosition(h.Get("Wallet").transform()->position());
    h.Steps(3);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    h.input().Release(jaw);
    // The fail starts 1 s after the bite, so 1.2 s is enough for the cross to come.
    ASSERT_TRUE(EffectCame(1.2f));
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
    h.Steps(1);
    // Reset has put back the hand and the open picture, and the attempt can still be won.
    EXPECT_EQ(h.Get("Hand").transform()->position(), start);
    EXPECT_EQ(h.Get("Crocodile").GetComponent<engine::Image>()->sprite().name(), "Crocodile");
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // Both jaws propped, one let go: the mouth stays open for the hand.
    int upper = h.input().Press("UpperJaw");
    int lower = h.input().Press("LowerJaw");
    // The lower jaw's flag is still set, so this release does not shut the mouth.
    h.input().Release(upper);
    h.input().DragOnto("Hand", "Wallet");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    h.input().Release(lower);  // nothing changes after the win
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level125TheSyllablesOnlyInOrder) {
    // Each of these tiles needs the one before it gone, so either one fails as a first tap.
    for (const char* first : {"SyllableTwo", "SyllableThree"}) {
        SCOPED_TRACE(first);
        OpenScene("Level125");
        Play(std::string("tap ") + first + "\n");
        ASSERT_NE(Effect(), nullptr);
        EXPECT_NEAR(Effect()->transform()->position().x, h.Get(first).transform()->position().x, 0.5f);
        Play("tap SyllableOne\n");  // every tile is off while the cross shows
        EXPECT_EQ(Word(), "");
        ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
        h.Steps(1);
    }
    Play("tap SyllableOne\n");
    EXPECT_EQ(Word(), "VIC");
    EXPECT_FALSE(Shown("SyllableOne"));
    // SyllableOne is already hidden here, so this also shows that a fail brings back used tiles
    // and clears the word.
    Play("tap SyllableThree\n");
    ASSERT_NE(Effect(), nullptr) << "the third before the second";
    ASSERT_TRUE(h.RunUntil([&] { return Effect() == nullptr; }, 3.5f));
    h.Steps(1);
    EXPECT_TRUE(Shown("SyllableOne") && Shown("SyllableTwo") && Shown("SyllableThree"));
    EXPECT_EQ(Word(), "");
    auto& audio = h.engine().GetSystem<engine::AudioSystem>();
    // The tap on SyllableOne above has already snapped, so the three snaps of the solution are
    // counted as a difference.
    const int snaps = audio.PlayCount("snap");
    Solve();
    EXPECT_EQ(audio.PlayCount("snap") - snaps, 3) << "each syllable snaps";
    EXPECT_EQ(Word(), "VICTORY");
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level125ARightToLeftWordIsShapedWhole) {
    h.Boot();
    // The language is chosen after the boot and before the scene opens, so the level starts in it.
    Strings::SetCurLang(Strings::Language::AR);
    OpenScene("Level125");
    Solve();
    // Arabic letters change form with their neighbours, so three parts shaped one by one and then
    // joined could differ from the whole.
    const std::string joined = Strings::Get("victory_1") + Strings::Get("victory_2") + Strings::Get("victory_3");
    EXPECT_EQ(Word(), Strings::FixArabic(joined));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level126OnlyAPullToTheRightTakesTheWallet) {
    OpenScene("Level126");
    // From the wallet at (660, 810): up, left, down, too short, too steep up and down.
    for (const char* to : {"660,1300", "200,810", "660,300", "760,810", "930,1410", "930,210"}) {
        // 760,810 is 100 pixels to the right, under a tenth of the 1080 width (108); 930,1410 goes
        // 270 right but 600 up, an angle of about 66 degrees.
        SCOPED_TRACE(to);
        Play(std::string("drag Wallet ") + to + " 0.6\n");
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    EXPECT_TRUE(h.log().Contains("|")) << "the pull is logged as angle|length";
    Solve();
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("BoyHead").GetComponent<engine::Image>()->sprite().name() == "BoyHappy"; }, 1.5f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level126JustOverATenthOfTheWidthIsEnough) {
    OpenScene("Level126");
    // A tenth of the width is 108 pixels, so the pull passes even when measured at about 130.
    Play("drag Wallet 820,810 0.6\n");  // 160 of 1080 pixels (the last frame sees about 130)
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level126TheIndonesianBoySmilesHisOwnWay) {
    h.Boot();
    Strings::SetCurLang(Strings::Language::IN);
    OpenScene("Level126");
    Solve();
    // Waits for this language's own picture; the plain BoyHappy would not satisfy it.
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("BoyHead").GetComponent<engine::Image>()->sprite().name() == "BoyHappyIN"; }, 1.5f));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level127EachFishOnceAndTheFourthDifferentOneWins) {
    OpenScene("Level127");
    Play("drag FishFood Fish1\ndrag FishFood Fish2\ndrag FishFood Fish2\n");
    ASSERT_TRUE(Shown("Wrong(Clone)")) << "the second helping is marked";
    EXPECT_NEAR(h.Get("Wrong(Clone)").transform()->position().y, h.Get("Fish2").transform()->position().y, 0.5f);
    Play("drag FishFood Fish3\n");
    EXPECT_TRUE(StillUndecided(0.1f) || EffectCount("Correct(Clone)") == 0);
    // Four helpings so far, to fish 1, 2, 2 and 3, so the attempt must still be open: the repeat
    // does not count as a fourth fish.
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    Play("drag FishFood Fish4\n");
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    // As a sibling of the food, the tick does not move or hide along with it.
    EXPECT_EQ(h.Get("Correct(Clone)").transform()->parent(), h.Get("FishFood").transform()->parent())
        << "beside the food, not on it";
    EXPECT_FALSE(Shown("FoodFlakes"));
    // More food after the last fish: a mark at most, no second win.
    Play("drag FishFood Fish1\n");
    // A count of 2 here would mean that feeding goes on deciding the level after the win.
    EXPECT_EQ(EffectCount("Correct(Clone)"), 1);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace

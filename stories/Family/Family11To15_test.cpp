#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/RotateableItem.h"
#include "stories/Family/Family11.h"
#include "stories/Family/Family12.h"
#include "stories/Family/Family13.h"
#include "stories/Family/Family14.h"
#include "stories/Family/Family15.h"
#include "stories/Family/FamilyLevelTest.h"

namespace {

using familytest::FamilyLevelTest;

// ---- Family11: the piggy bank

const char* const kBreakPiggy = "drag Hammer piggy\nwaitfor PiggyBroken\nwait 1.2\n";
const char* const kPiggyCoins = "tap PiggyCoin1\ntap PiggyCoin2\ntap PiggyCoin3\ntap PiggyCoin4\n";
const char* const kSandCoins =
    "drag Magnet coin1 0.6\nwait 0.6\ndrag Magnet coin2 0.6\nwait 0.6\ndrag Magnet coin3 0.6\nwait 0.6\n"
    "drag Magnet coin4 0.6\nwait 1.5\n";

TEST_F(FamilyLevelTest, Family11EightCoinsCollectedWin) {
    Open(11);
    Solve();
    EXPECT_EQ(LevelOf<game::Family11>().count, 8);
    EXPECT_TRUE(Shown("KidHappy"));
    EXPECT_TRUE(Shown("Hammer")) << "the hammer is put back after its strike";
    EXPECT_EQ(Played("family11_break"), 1);
    EXPECT_TRUE(Passed());
}

// The sand's coins take no tap before the magnet has found them; the piggy bank's four alone do
// not win.
TEST_F(FamilyLevelTest, Family11SandCoinsNeedTheMagnetAndFourDoNotWin) {
    Open(11);
    Play("tap coin1\ntap coin3\n");
    EXPECT_EQ(LevelOf<game::Family11>().count, 0);
    EXPECT_TRUE(Shown("coin1"));
    Play(kBreakPiggy);
    Play(kPiggyCoins);
    EXPECT_EQ(LevelOf<game::Family11>().count, 4);
    EXPECT_TRUE(StillUndecided(1.0f));
}

// The tick's delay depends on where the eighth coin came from: 0.5 s from the piggy bank, 1 s
// from the sand.
TEST_F(FamilyLevelTest, Family11TheEighthCoinsPlaceSetsTheWinDelay) {
    struct Case {
        const char* last;
        float delay;
    };
    const Case cases[] = {{"piggy", 0.5f}, {"sand", 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        Open(11);
        Play(kBreakPiggy);
        Play(kSandCoins);
        if (std::string(c.last) == "piggy") {
            Play("tap coin1\ntap coin2\ntap coin3\ntap coin4\ntap PiggyCoin1\ntap PiggyCoin2\ntap PiggyCoin3\n");
            Play("tap PiggyCoin4\n");
        } else {
            Play(std::string(kPiggyCoins) + "tap coin1\ntap coin2\ntap coin3\n");
            Play("tap coin4\n");
        }
        ASSERT_EQ(LevelOf<game::Family11>().count, 8);
        // The tap's lift takes a few frames after the press that counted.
        EXPECT_FALSE(EffectCame(c.delay - 0.15f));
        EXPECT_TRUE(EffectCame(0.3f));
        EXPECT_TRUE(Passed());
    }
}

// The strike breaks the piggy bank on its "break" event only, and the hammer is put back where it
// started. The magnet's spots are used first to last, and a found coin is found once.
TEST_F(FamilyLevelTest, Family11TheHammerComesBackAndTheMagnetFillsItsSpotsInOrder) {
    Open(11);
    auto& level = LevelOf<game::Family11>();
    const engine::Vector2 start = Rect("Hammer").anchoredPosition();
    level.hammerAnim->OnAnimationEvent.Invoke("swing");
    EXPECT_TRUE(Shown("piggy")) << "only the strike's break breaks it";
    Play(kBreakPiggy);
    ASSERT_TRUE(Shown("Hammer"));
    EXPECT_NEAR((Rect("Hammer").anchoredPosition() - start).magnitude(), 0.0f, 0.5f);
    const std::vector<engine::Ref<engine::Transform>> spots = level.magnetPoses;
    Play("drag Magnet coin1 0.6\nwait 1.2\n");
    // The spots stand 85 apart: a coin within 30 of one sits on it.
    EXPECT_LT((Rect("coin1").position() - spots[0]->position()).magnitude(), 30.0f) << "the first spot first";
    EXPECT_FALSE(h.Get("coin1").GetComponent<engine::Collider2D>()->enabled());
    Play("drag Magnet coin2 0.6\nwait 0.6\ndrag Magnet coin3 0.6\nwait 1.2\n");
    EXPECT_LT((Rect("coin3").position() - spots[2]->position()).magnitude(), 30.0f);
    EXPECT_EQ(Played("family11_coin_find"), 3);
    EXPECT_EQ(level.magnetPoses.size(), spots.size() - 3);
}

// ---- Family12: the shower

TEST_F(FamilyLevelTest, Family12TheColdTapCalmsTheBaby) {
    Open(12);
    EXPECT_TRUE(Playing("family12_baby_cry"));
    Solve();
    EXPECT_TRUE(EffectCame(3.5f));
    EXPECT_TRUE(Shown("BabySmiling"));
    EXPECT_FALSE(Shown("BabyCrying"));
    EXPECT_FALSE(Playing("family12_baby_cry"));
    EXPECT_EQ(Played("family12_baby_smile"), 1);
    EXPECT_TRUE(Passed());
}

// Quick hands: the cold tap takes both taps, and the baby stops crying the moment it smiles.
TEST_F(FamilyLevelTest, Family12TheColdTapTakesBothTapsAndHushesTheBaby) {
    Open(12);
    Play("drag ShowerHead showerTrig 0.2\nwaitfor ShowerLong\ntap TapCold\n");
    EXPECT_FALSE(h.Get("TapHot").GetComponent<game::ButtonExtended>()->interactable) << "the taps are taken once";
    ASSERT_TRUE(h.RunUntil([&] { return Played("family12_baby_smile") > 0; }, 3.0f));
    EXPECT_FALSE(Playing("family12_baby_cry"));
    Play("tap TapHot\n");
    EXPECT_TRUE(Passed());
}

// A tap before the shower head is on its place does nothing and leaves both taps usable.
TEST_F(FamilyLevelTest, Family12TapsWaitForTheShowerHead) {
    Open(12);
    Play("tap TapCold\ntap TapHot\n");
    EXPECT_FALSE(Shown("Water"));
    EXPECT_EQ(Played("family12_tap"), 0);
    EXPECT_TRUE(h.Get("TapCold").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_TRUE(h.Get("TapHot").GetComponent<game::ButtonExtended>()->interactable);
    EXPECT_TRUE(StillUndecided(2.5f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The hot tap fills the room with steam and fails 2 s after the press; the level starts again and
// can still be won.
TEST_F(FamilyLevelTest, Family12TheHotTapFailsAndStartsAgain) {
    Open(12);
    Play("drag ShowerHead showerTrig\nwaitfor ShowerLong\ntap TapHot\n");
    EXPECT_FALSE(h.Get("TapCold").GetComponent<game::ButtonExtended>()->interactable) << "the taps are taken once";
    EXPECT_FALSE(EffectCame(1.8f));
    EXPECT_GT(h.Get("Steam1").GetComponent<engine::Image>()->color().a, 0.8f);
    EXPECT_TRUE(Restarted());
    EXPECT_EQ(Played("family12_baby_cry"), 2) << "the crying starts afresh with the scene";
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(FamilyLevelTest, Family12DuringASkipTheFailReloadsNothing) {
    Open(12);
    EXPECT_TRUE(FailDuringASkipStays<game::Family12>(
        [&] { Play("drag ShowerHead showerTrig\nwaitfor ShowerLong\ntap TapHot\n"); }, 3.0f));
}

// ---- Family13: the vacuum cleaner

const char* const kFirstFour = "drag Vacuum dirt2\ndrag Vacuum dirt1\ndrag Vacuum dirt3\ndrag Vacuum dirt4\nwait 1\n";

TEST_F(FamilyLevelTest, Family13EightPiecesWithAnEmptyingWin) {
    Open(13);
    Solve();
    auto& level = LevelOf<game::Family13>();
    EXPECT_EQ(level.count, 8);
    EXPECT_TRUE(level.isHiddenDirtCollected);
    EXPECT_EQ(Played("family13_empty"), 1);
    EXPECT_TRUE(Shown("MomHappy"));
    EXPECT_TRUE(Passed());
}

// A full container takes nothing, the toy neither, until it has been emptied; the vacuum then
// takes the toy, and the level fails and starts again.
TEST_F(FamilyLevelTest, Family13AFullContainerIgnoresEverythingAndTheToyFails) {
    Open(13);
    Play(kFirstFour);
    auto& level = LevelOf<game::Family13>();
    ASSERT_EQ(level.hazneCount, 4);
    EXPECT_EQ(SpriteOf("Container"), "family13_container_full");
    Play("drag Vacuum toy\ndrag Vacuum dirt5\n");
    EXPECT_EQ(level.count, 4);
    EXPECT_NEAR(Rect("toy").localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Container basketTrig 0.6\ndrag Vacuum dirt6 0.2\n");
    EXPECT_EQ(level.count, 4) << "nothing is taken while the container is being emptied";
    Play("wait 1.5\n");
    EXPECT_EQ(level.hazneCount, 0);
    Play("drag Vacuum dirt7\ndrag Vacuum toy\n");
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The piece under the sofa can be reached only while the sofa stands left of -93.
TEST_F(FamilyLevelTest, Family13TheHiddenDirtShowsOnlyWithTheSofaAside) {
    Open(13);
    struct Case {
        float sofaX;
        bool reachable;
    };
    const Case cases[] = {{60.0f, false}, {-93.0f, false}, {-93.1f, true}, {-300.0f, true}, {0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sofaX);
        Rect("Sofa").SetAnchoredPosition({c.sofaX, Rect("Sofa").anchoredPosition().y});
        h.Step();
        EXPECT_EQ(h.Get("dirtHidden").GetComponent<engine::Collider2D>()->enabled(), c.reachable);
    }
    // Once vacuumed, it is gone for good, wherever the sofa goes.
    Rect("Sofa").SetAnchoredPosition({-300.0f, Rect("Sofa").anchoredPosition().y});
    Play("drag Vacuum dirtHidden\nwait 1\n");
    EXPECT_EQ(LevelOf<game::Family13>().count, 1);
    for (float x : {60.0f, -300.0f}) {
        Rect("Sofa").SetAnchoredPosition({x, Rect("Sofa").anchoredPosition().y});
        h.Step();
        EXPECT_FALSE(h.Get("dirtHidden").GetComponent<engine::Collider2D>()->enabled()) << x;
    }
    EXPECT_EQ(LevelOf<game::Family13>().count, 1);
}

// The container rides on the vacuum and cannot be taken off before it is full.
TEST_F(FamilyLevelTest, Family13TheContainerStaysOnTheVacuumUntilFull) {
    Open(13);
    const engine::Vector3 offset = Rect("Container").position() - Rect("Vacuum").position();
    Play("drag Vacuum dirt1\npress Container 540,1500\nwait 0.3\n");
    EXPECT_NEAR((Rect("Container").position() - Rect("Vacuum").position() - offset).magnitude(), 0.0f, 0.5f);
    Play("lift\n");
    EXPECT_EQ(SpriteOf("Container"), "family13_container_empty");
}

TEST_F(FamilyLevelTest, Family13DuringASkipTheFailReloadsNothing) {
    Open(13);
    EXPECT_TRUE(FailDuringASkipStays<game::Family13>([&] { Play("drag Vacuum toy\n"); }, 2.0f));
}

// ---- Family14: the arms

const char* const kTurnArms = "drag ArmLeft 380,1070 0.5\ndrag ArmRight 700,1070 0.5\nwaitfor HandRight\n";

TEST_F(FamilyLevelTest, Family14BothArmsHeldStretchedAtTheEndWin) {
    Open(14);
    Solve();
    EXPECT_TRUE(Passed());
}

// Stretched and let go before the clip ends: the hands jump back, the arms shrink, and the end
// fails; the scene starts again and can be won.
TEST_F(FamilyLevelTest, Family14ArmsLetGoBeforeTheEndFail) {
    Open(14);
    Play(std::string(kTurnArms) + "drag HandLeft 60,1060 0.5\ndrag HandRight 1020,1060 0.5\n");
    auto& level = LevelOf<game::Family14>();
    EXPECT_FALSE(level.isDone);
    EXPECT_NEAR(Rect("ArmLeftLong").sizeDelta().y, level.armMinWidth, 0.5f);
    EXPECT_TRUE(Lost(8.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// An arm at exactly -80 (left) or 80 (right) takes its long form; the lengths must reach 300
// (left) and 350 (right).
TEST_F(FamilyLevelTest, Family14AnglesAndLengthsAtTheirBounds) {
    Open(14);
    auto& level = LevelOf<game::Family14>();
    level.armL->SetAngle(-79.9f);
    level.armR->SetAngle(79.9f);
    h.Step();
    EXPECT_FALSE(Shown("ArmLeftLong"));
    EXPECT_FALSE(Shown("ArmRightLong"));
    level.armL->SetAngle(-80.0f);
    level.armR->SetAngle(80.0f);
    h.Step();
    ASSERT_TRUE(Shown("ArmLeftLong"));
    ASSERT_TRUE(Shown("HandRight"));
    const float start = level.btnStartX, shortest = level.armMinWidth;
    struct Case {
        float left, right;
        bool done;
    };
    const Case cases[] = {{300, 350, true}, {300, 349, false}, {299, 350, false}, {400, 400, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        // A length is the hand's way out from its start, plus the shortest arm.
        Rect("HandLeft").SetAnchoredPosition({-(c.left - shortest + start), 100.0f});
        Rect("HandRight").SetAnchoredPosition({c.right - shortest + start, 100.0f});
        h.Step();
        EXPECT_NEAR(Rect("ArmRightLong").sizeDelta().y, c.right, 0.01f);
        EXPECT_EQ(level.isDone, c.done);
    }
    // Past the longest arm the length stays at 400.
    Rect("HandRight").SetAnchoredPosition({start + 600.0f, 100.0f});
    h.Step();
    EXPECT_NEAR(Rect("ArmRightLong").sizeDelta().y, 400.0f, 0.01f);
}

// The tick comes half a second after the mother's steps end.
TEST_F(FamilyLevelTest, Family14TheTickFollowsTheClipsEndByHalfASecond) {
    Open(14);
    bool ended = false;
    h.Get("Level").GetComponent<game::AnimationEventEmitter>()->OnAnimationEnd.AddListener([&] { ended = true; });
    Play(std::string(kTurnArms) + "press HandLeft 60,1060\npress HandRight 1020,1060\n");
    ASSERT_TRUE(h.RunUntil([&] { return ended; }, 12.0f));
    EXPECT_FALSE(EffectCame(0.4f));
    EXPECT_TRUE(EffectCame(0.3f));
    Play("lift\n");
    EXPECT_TRUE(Passed());
}

TEST_F(FamilyLevelTest, Family14DuringASkipTheFailReloadsNothing) {
    Open(14);
    EXPECT_TRUE(FailDuringASkipStays<game::Family14>([&] { h.Advance(9.5f); }, 2.0f));
}

// ---- Family15: the baby and the stairs

// Either order wins: the second task decides.
TEST_F(FamilyLevelTest, Family15BothTasksInEitherOrderWin) {
    const char* orders[] = {"drag Headphones headOnMom\ndrag bab Baby 0.6\n", "drag bab Baby 0.6\ndrag Headphones headOnMom\n"};
    for (const char* moves : orders) {
        SCOPED_TRACE(moves);
        Open(15);
        Play(moves);
        EXPECT_EQ(SpriteOf("bab"), "family15_dad_happy");
        EXPECT_TRUE(h.Get("headOnMom").GetComponent<engine::Image>()->enabled());
        EXPECT_FALSE(Shown("Baby"));
        EXPECT_FALSE(Playing("family15_tv"));
        EXPECT_TRUE(Passed());
    }
}

// The headphones alone: the baby reaches the stairs, the level fails and starts again.
TEST_F(FamilyLevelTest, Family15TheBabyReachingTheStairsFails) {
    Open(15);
    Play("drag Headphones headOnMom\n");
    EXPECT_TRUE(Playing("family15_tv"));
    EXPECT_TRUE(Lost(5.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The baby with the father alone does not win, and the crawl stops for good: the level waits
// for the headphones.
TEST_F(FamilyLevelTest, Family15TheBabyWithTheFatherWaitsForTheHeadphones) {
    Open(15);
    Play("drag bab Baby 0.6\n");
    EXPECT_FALSE(Shown("Baby"));
    EXPECT_TRUE(StillUndecided(6.0f)) << "the crawl would have reached the stairs by now";
    Play("drag Headphones headOnMom\n");
    EXPECT_TRUE(Passed());
}

TEST_F(FamilyLevelTest, Family15DuringASkipTheFailReloadsNothing) {
    Open(15);
    EXPECT_TRUE(FailDuringASkipStays<game::Family15>([&] { h.Advance(3.0f); }, 3.0f));
}

}  // namespace

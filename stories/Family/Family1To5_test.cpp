#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/Family1.h"
#include "stories/Family/Family2.h"
#include "stories/Family/Family3.h"
#include "stories/Family/Family4.h"
#include "stories/Family/Family5.h"
#include "stories/Family/FamilyLevelTest.h"

namespace {

using familytest::FamilyLevelTest;

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// ---- Family1: the photo strips

TEST_F(FamilyLevelTest, Family1TheStripsInOrderWin) {
    Open(1);
    EXPECT_TRUE(StillUndecided(1.0f)) << "the shuffled start is no win";
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Shown("Tick" + std::to_string(k))) << k;
    EXPECT_EQ(Played("family1_correct"), 5) << "one chime a slot that came right";
    for (const char* strip : {"Strip1", "Strip2", "Strip3", "Strip4", "Strip5"})
        EXPECT_FALSE(h.Get(strip).GetComponent<game::DraggableItem>()->enabled()) << strip;
    EXPECT_TRUE(Passed());
}

// The start event goes out every time the level opens, replays too.
TEST_F(FamilyLevelTest, Family1SendsTheStoryStartAtEveryOpening) {
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_family"), 1);
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_family"), 2);
}

// A tick comes with its chime at the check that first finds its slot right; a swap that spoils the
// slot takes the tick away without a sound. A let-go strip glides to the slot it now holds.
TEST_F(FamilyLevelTest, Family1TicksFollowTheSlots) {
    Open(1);
    Play("drag Strip5 940,1060\nwaitfor Tick5\nwait 0.6\n");
    EXPECT_EQ(Played("family1_correct"), 1);
    EXPECT_EQ(Played("family1_slide"), 4) << "it passed four strips";
    EXPECT_EQ(At("Strip5"), (engine::Vector2{400.0f, 100.0f}));
    EXPECT_EQ(At("Strip3"), (engine::Vector2{-400.0f, 100.0f})) << "the strips between stepped left";
    // Strip 5 one place back: slot 5 is spoiled.
    Play("drag Strip5 740,1060\nwait 1\n");
    EXPECT_FALSE(Shown("Tick5"));
    EXPECT_EQ(Played("family1_correct"), 1);
    EXPECT_EQ(At("Strip5"), (engine::Vector2{200.0f, 100.0f}));
    EXPECT_EQ(At("Strip2"), (engine::Vector2{400.0f, 100.0f}));
    EXPECT_TRUE(StillUndecided(0.5f));
}

// A strip that moves into another without being held swaps nothing.
TEST_F(FamilyLevelTest, Family1OnlyTheHeldStripSwaps) {
    Open(1);
    Rect("Strip3").SetAnchoredPosition(At("Strip5"));
    h.Steps(3);
    Rect("Strip3").SetAnchoredPosition({-200.0f, 100.0f});
    h.Advance(1.0f);
    EXPECT_EQ(Played("family1_slide"), 0);
    EXPECT_EQ(At("Strip5"), (engine::Vector2{-400.0f, 100.0f}));
    EXPECT_TRUE(StillUndecided(0.5f));
    Solve();
    EXPECT_TRUE(Passed());
}

// Near misses: three strips right and two swapped are no win, whichever end the swapped pair is at;
// only the right slots carry ticks.
TEST_F(FamilyLevelTest, Family1TwoStripsSwappedIsNoWin) {
    struct Case {
        const char* name;
        const char* script;
        bool ticks[5];
    };
    const Case cases[] = {
        {"4 and 5 swapped", "drag Strip1 140,1060\nwait 0.6\ndrag Strip2 340,1060\nwait 0.6\ndrag Strip5 740,1060\n",
         {true, true, true, false, false}},
        {"1 and 2 swapped", "drag Strip5 940,1060\nwait 0.6\ndrag Strip2 140,1060\nwait 0.6\ndrag Strip1 340,1060\n",
         {false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        Play(std::string(c.script) + "wait 0.6\n");
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Shown("Tick" + std::to_string(k + 1)), c.ticks[k]) << k + 1;
        EXPECT_TRUE(StillUndecided(1.0f));
    }
}

// ---- Family2: dad dressed for work

// The trousers go on first and the tie second: the tie wins.
TEST_F(FamilyLevelTest, Family2IronedTrousersAndAStraightTieWin) {
    Open(2);
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_TRUE(Shown("DadInTrousers"));
    EXPECT_TRUE(Shown("TieStraight"));
    EXPECT_TRUE(Shown("DadHappy"));
    EXPECT_FALSE(Shown("DadSad"));
    EXPECT_EQ(Played("family2_tie"), 1);
    EXPECT_TRUE(Passed());
}

// The tie first: nothing until the trousers reach him, then the win.
TEST_F(FamilyLevelTest, Family2TheTieFirstWinsWithTheTrousers) {
    Open(2);
    Play("swipe Tie down 200\nwait 0.5\n");
    EXPECT_TRUE(Shown("TieStraight"));
    EXPECT_TRUE(Shown("DadSad"));
    EXPECT_TRUE(StillUndecided(1.5f));
    Play("drag Trousers IroningBoard\nwaitfor CrumpledTrousers\ndrag Iron ironTrig1\ndrag Iron ironTrig2 1\n"
         "waitfor IronedTrousers\ndrag IronedTrousers manTrig\n");
    EXPECT_TRUE(Shown("DadHappy"));
    EXPECT_TRUE(Passed());
}

// The trousers first: nothing until the tie is straight. With the trousers off the board the iron
// on the first mark is quiet.
TEST_F(FamilyLevelTest, Family2TheTrousersFirstWaitForTheTie) {
    Open(2);
    Play("drag Trousers IroningBoard\nwaitfor CrumpledTrousers\ndrag Iron ironTrig1\ndrag Iron ironTrig2 1\n"
         "waitfor IronedTrousers\ndrag IronedTrousers manTrig\nwait 0.5\n");
    EXPECT_TRUE(Shown("DadInTrousers"));
    EXPECT_TRUE(Shown("DadSad"));
    EXPECT_TRUE(StillUndecided(1.5f));
    const int before = Played("family2_iron_hiss");
    Play("drag Iron ironTrig1\ndrag Iron 240,830 2.5\n");
    EXPECT_EQ(Played("family2_iron_hiss"), before) << "nothing on the board to iron";
    Play("swipe Tie down 200\n");
    EXPECT_TRUE(Shown("DadHappy"));
    EXPECT_TRUE(Passed());
}

// Crumpled trousers do not go on him; the iron does nothing before they lie on the board, and on
// the board the stroke counts only from the first mark to the second.
TEST_F(FamilyLevelTest, Family2OnlyAStrokeFromMarkToMarkIrons) {
    Open(2);
    Play("drag Trousers 900,400\ndrag Trousers manTrig\nwait 0.6\n");
    EXPECT_TRUE(Shown("Trousers")) << "straight from the chair onto dad";
    EXPECT_FALSE(Shown("DadInTrousers"));
    Play("drag Iron ironTrig1\ndrag Iron ironTrig2 1\nwait 0.5\n");
    EXPECT_EQ(LevelOf<game::Family2>().ironLastTouch, -1) << "the iron touched marks with nothing on the board";
    EXPECT_EQ(Played("family2_iron_hiss"), 0);
    // Back to the board's left end, the trousers on the board, then the stroke the wrong way round.
    Play("drag Iron 160,1000\ndrag Trousers IroningBoard\nwaitfor CrumpledTrousers\n"
         "drag Iron 670,830\ndrag Iron 500,830\nwait 0.5\n");
    EXPECT_TRUE(Shown("CrumpledTrousers")) << "the second mark before the first irons nothing";
    EXPECT_EQ(LevelOf<game::Family2>().ironLastTouch, -1);
    // The first mark now, let go, and the second much later: that irons them.
    Play("drag Iron ironTrig1\nwait 2\ndrag Iron ironTrig2 1\n");
    EXPECT_TRUE(Shown("IronedTrousers"));
    EXPECT_FALSE(Shown("CrumpledTrousers"));
    EXPECT_TRUE(StillUndecided(0.5f));
}

// The iron hisses once a second while it is held on the trousers at the first mark, and shows
// its pressed picture while held.
TEST_F(FamilyLevelTest, Family2TheIronHissesWhileHeldOnTheFirstMark) {
    Open(2);
    Play("drag Trousers IroningBoard\nwaitfor CrumpledTrousers\ndrag Iron ironTrig1\n");
    EXPECT_EQ(SpriteOf("Iron"), "family2_iron_up");
    const int before = Played("family2_iron_hiss");
    Play("drag Iron 240,830 3.5\n");
    EXPECT_GE(Played("family2_iron_hiss") - before, 3);
    EXPECT_LE(Played("family2_iron_hiss") - before, 4);
    EXPECT_EQ(SpriteOf("Iron"), "family2_iron_up");
    const int held = Played("family2_iron_hiss");
    h.Advance(2.5f);
    EXPECT_EQ(Played("family2_iron_hiss"), held) << "let go, it is quiet";
}

// ---- Family3: the toy blocks and the crawling baby

TEST_F(FamilyLevelTest, Family3AllBlocksBoxedBeforeTheBabyGetsOne) {
    Open(3);
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(LevelOf<game::Family3>().count, 3);
    EXPECT_EQ(SpriteOf("MomHead"), "family3_mom_head_happy");
    EXPECT_EQ(SpriteOf("MomBody"), "family3_mom_body_happy");
    EXPECT_EQ(Played("family3_box"), 3);
    EXPECT_TRUE(Passed());
}

// The baby crawls at its speed to the nearest block, and turns to a nearer one.
TEST_F(FamilyLevelTest, Family3TheBabyCrawlsToTheNearestBlock) {
    Open(3);
    const engine::Vector2 start = At("Baby");
    h.Advance(1.0f);
    const engine::Vector2 after = At("Baby");
    EXPECT_NEAR((after - start).magnitude(), 250.0f, 6.0f);
    const engine::Vector2 heading = (At("block1") - start).normalized();
    EXPECT_NEAR(((after - start).normalized() - heading).magnitude(), 0.0f, 0.01f);
    // Block 3 put right beside the baby's way: it goes there instead.
    Rect("block3").SetAnchoredPosition(after + engine::Vector2{-40.0f, 300.0f});
    h.Step();
    EXPECT_EQ(LevelOf<game::Family3>().closestBlock.get(), &Rect("block3"));
}

// The baby turns only to a block strictly nearer: one as near as its goal keeps it on its way.
// Once its goal is boxed, it heads for a block still out, even when the box is nearer.
TEST_F(FamilyLevelTest, Family3TheBabyTurnsOnlyForANearerBlockStillOut) {
    Open(3);
    auto& level = LevelOf<game::Family3>();
    const engine::Vector2 baby = At("Baby");
    const engine::Vector2 way = At("block1") - baby;
    Rect("block2").SetAnchoredPosition(baby + engine::Vector2{way.y, way.x});
    h.Step();
    EXPECT_EQ(level.closestBlock.get(), &Rect("block1")) << "as near is not nearer";
    Rect("Baby").SetAnchoredPosition({200.0f, 300.0f});
    Rect("block1").SetAnchoredPosition(At("boxTrig"));
    h.Steps(2);
    ASSERT_EQ(level.count, 1);
    EXPECT_FALSE(h.Get("block1").GetComponent<game::TriggerEmitter>()->enabled()) << "a boxed block is done with";
    EXPECT_NE(level.closestBlock.get(), &Rect("block1")) << "the baby crawls to the box";
}

// Waiting loses: the baby swallows a block, the level reloads, and it can still be won.
TEST_F(FamilyLevelTest, Family3TheSwallowedBlockLosesAndTheLevelComesBack) {
    Open(3);
    ASSERT_TRUE(h.RunUntil([&] { return Played("family3_gulp") == 1; }, 4.0f));
    EXPECT_FALSE(EffectCame(0.9f)) << "the cross waits for the swallow";
    ASSERT_TRUE(Lost(4.0f));
    EXPECT_EQ(Played("family3_gulp"), 1);
    EXPECT_FALSE(h.Get("block2").GetComponent<game::DraggableItem>()->enabled()) << "the other blocks are let go";
    // A block reaching the box after the loss counts for nothing.
    Rect("block2").SetAnchoredPosition(At("boxTrig"));
    h.Steps(3);
    EXPECT_EQ(LevelOf<game::Family3>().count, 0);
    EXPECT_EQ(Played("family3_box"), 0);
    Rect("block3").SetAnchoredPosition(At("Baby"));
    h.Steps(3);
    EXPECT_EQ(Played("family3_gulp"), 1) << "one block is swallowed";
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Two in the box and the third swallowed still loses.
TEST_F(FamilyLevelTest, Family3TwoBoxedAndTheThirdSwallowedLoses) {
    Open(3);
    Play("drag block1 Box\ndrag block2 Box\n");
    EXPECT_EQ(LevelOf<game::Family3>().count, 2);
    ASSERT_TRUE(Lost(6.0f));
    EXPECT_EQ(LevelOf<game::Family3>().count, 2);
    EXPECT_EQ(Played("family3_gulp"), 1);
    EXPECT_TRUE(Restarted());
}

// A fail while a skip runs shows the cross and loads nothing: the skip takes the player on.
TEST_F(FamilyLevelTest, Family3DuringASkipTheSwallowedBlockReloadsNothing) {
    Open(3);
    EXPECT_TRUE(FailDuringASkipStays<game::Family3>([] {}, 6.0f));
}

// ---- Family4: breakfast for three

TEST_F(FamilyLevelTest, Family4AllThreeServedMakeMumSmile) {
    Open(4);
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    for (const char* face : {"BabyHappy", "NancyHappy", "JackHappy", "MomHappy"}) EXPECT_TRUE(Shown(face)) << face;
    EXPECT_TRUE(Shown("EggOnPlate"));
    EXPECT_FALSE(Shown("EggCooked")) << "the egg left the pan";
    EXPECT_EQ(SpriteOf("BowlContent"), "family4_bowl_cereal_milk");
    EXPECT_EQ(At("tava"), (engine::Vector2{280.0f, 180.0f})) << "the pan is back on the stove";
    EXPECT_EQ(At("Cereal"), (engine::Vector2{-60.0f, 200.0f}));
    EXPECT_TRUE(Passed());
}

// Cereal then milk, or milk then cereal: both fill the bowl; only the cereal coming second makes
// the boy laugh out loud.
TEST_F(FamilyLevelTest, Family4EitherOrderFillsTheBowl) {
    struct Case {
        const char* first;
        const char* second;
        const char* between;
        int laughs;
    };
    const Case cases[] = {{"Cereal", "Milk", "family4_bowl_cereal", 0}, {"Milk", "Cereal", "family4_bowl_milk", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Open(4);
        Play(std::string("tap Fridge\nwaitfor Milk\ndrag ") + c.first + " Bowl\nwait 0.5\n");
        EXPECT_TRUE(Shown(std::string(c.first) + "Pouring")) << "it pours for a second";
        EXPECT_FALSE(Shown(c.first));
        Play(std::string("waitfor ") + c.first + "\n");
        EXPECT_EQ(SpriteOf("BowlContent"), c.between);
        EXPECT_TRUE(Shown("JackSad"));
        Play(std::string("drag ") + c.second + " Bowl\nwaitfor " + c.second + "\n");
        EXPECT_EQ(SpriteOf("BowlContent"), "family4_bowl_cereal_milk");
        EXPECT_TRUE(Shown("JackHappy"));
        EXPECT_EQ(Played("family4_boy_smile"), c.laughs);
        EXPECT_FALSE(h.Get(c.first).GetComponent<game::DraggableItem>()->enabled()) << "poured boxes stay";
        EXPECT_TRUE(StillUndecided(0.5f)) << "two still wait";
    }
}

// The egg and the milk wait in the shut fridge; the pan only moves once the egg is fried; two
// served are not yet a win.
TEST_F(FamilyLevelTest, Family4TheEggMustBeFriedFirst) {
    Open(4);
    PlayMissing("drag Egg tava\n", "Egg");
    Play("drag tava Plate\nwait 0.5\n");
    EXPECT_EQ(At("tava"), (engine::Vector2{280.0f, 180.0f})) << "a cold pan stays on the stove";
    Play("drag Bottle babySad\ntap Fridge\nwaitfor Egg\ndrag Egg tava\nwait 0.5\ndrag tava Plate\nwait 0.5\n");
    EXPECT_TRUE(Shown("EggShell")) << "still frying";
    EXPECT_FALSE(Shown("NancyHappy"));
    Play("waitfor EggCooked\ndrag tava Plate\n");
    EXPECT_TRUE(Shown("NancyHappy"));
    EXPECT_EQ(Played("family4_girl_smile"), 1);
    EXPECT_EQ(LevelOf<game::Family4>().count, 2);
    EXPECT_TRUE(StillUndecided(1.5f));
}

// ---- Family5: the music box

TEST_F(FamilyLevelTest, Family5TheFreedCrankWoundTwoSecondsWins) {
    Open(5);
    Solve();
    EXPECT_TRUE(EffectCame(2.0f));
    EXPECT_TRUE(Passed());
}

// With the sock in the gear the crank rattles and counts nothing, however long it is turned.
TEST_F(FamilyLevelTest, Family5TheJammedCrankCountsNothing) {
    Open(5);
    h.Steps(2);
    auto& level = LevelOf<game::Family5>();
    EXPECT_TRUE(level.isBlocked);
    auto* crank = h.Get("Crank").GetComponent<game::RotateableItem>();
    EXPECT_EQ(crank->angleMin, 0.0f) << "jammed, it turns no way back";
    Play("hold Crank 0.3\nwait 0.1\n");
    EXPECT_EQ(Played("family5_crank_rattle"), 1);
    EXPECT_EQ(Played("family5_music_box"), 0);
    EXPECT_FALSE(h.Get("Rattle").GetComponent<engine::AudioSource>()->isPlaying()) << "let go, it stops";
    // Round the crank's middle, clear of the sock.
    const std::string round = "drag 480,750 600,750 0.5\ndrag 600,750 600,870 0.5\ndrag 600,870 480,870 0.5\n"
                              "drag 480,870 480,750 0.5\n";
    Play(round + round);
    EXPECT_EQ(level.timer, 0.0f);
    EXPECT_NE(crank->angle(), 0.0f) << "it did turn";
    EXPECT_EQ(level.lastAngle, 0.0f) << "jammed frames keep the count's values";
    EXPECT_TRUE(StillUndecided(1.0f));
    // Pulled out, the crank plays its tune.
    Play("drag Sock 900,300\nhold Crank 0.3\nwait 0.1\n");
    EXPECT_FALSE(level.isBlocked);
    EXPECT_EQ(crank->angleMin, -8.0f) << "freed, it gives a little back";
    EXPECT_EQ(Played("family5_music_box"), 1);
    EXPECT_FALSE(h.Get("Tune").GetComponent<engine::AudioSource>()->isPlaying());
    // Pushed back in, it jams again.
    Play("drag Sock blockTrig\nwait 0.1\n");
    EXPECT_TRUE(level.isBlocked);
    EXPECT_EQ(crank->angleMin, 0.0f);
}

// The smoothed speed must stay above 0.1 degrees a frame for the whole two seconds: a steady turn
// of each size, one frame at a time.
TEST_F(FamilyLevelTest, Family5OnlyASteadyTurnAboveTheThresholdWins) {
    struct Case {
        float degreesPerFrame;
        bool wins;
    };
    const Case cases[] = {{0.0f, false}, {0.1f, false}, {0.12f, true}, {3.0f, true}, {-3.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degreesPerFrame);
        Open(5);
        Play("drag Sock 900,300\nwait 0.1\n");
        auto& level = LevelOf<game::Family5>();
        ASSERT_FALSE(level.isBlocked);
        auto* crank = h.Get("Crank").GetComponent<game::RotateableItem>();
        const bool won = h.RunUntil(
            [&] {
                crank->SetAngle(crank->angle() + c.degreesPerFrame);
                return level.over;
            },
            3.0f);
        EXPECT_EQ(won, c.wins);
        if (won) {
            EXPECT_TRUE(Passed());
        }
    }
}

// A speed of exactly 0.1 degrees a frame is still a pause (unsmoothed, so the speed is the turn).
TEST_F(FamilyLevelTest, Family5ExactlyTheThresholdCountsNothing) {
    Open(5);
    Play("drag Sock 900,300\nwait 0.1\n");
    auto& level = LevelOf<game::Family5>();
    level.speedChange = 1.0f;
    auto* crank = h.Get("Crank").GetComponent<game::RotateableItem>();
    bool back = false;
    h.RunUntil(
        [&] {
            back = !back;
            crank->SetAngle(back ? 0.1f : 0.0f);
            return level.over;
        },
        3.0f);
    EXPECT_EQ(level.speed, 0.1f);
    EXPECT_EQ(level.timer, 0.0f);
    EXPECT_TRUE(StillUndecided(0.5f));
}

// A pause starts the two seconds again.
TEST_F(FamilyLevelTest, Family5APauseStartsTheCountAgain) {
    Open(5);
    Play("drag Sock 900,300\nwait 0.1\n");
    auto& level = LevelOf<game::Family5>();
    auto* crank = h.Get("Crank").GetComponent<game::RotateableItem>();
    auto turn = [&](float seconds) {
        h.RunUntil(
            [&] {
                crank->SetAngle(crank->angle() + 2.0f);
                return false;
            },
            seconds);
    };
    turn(1.2f);
    EXPECT_GT(level.timer, 1.0f);
    h.Advance(1.0f);
    EXPECT_EQ(level.timer, 0.0f);
    turn(1.5f);
    EXPECT_FALSE(level.over);
    turn(0.35f);
    EXPECT_FALSE(level.over) << "not yet two seconds";
    turn(0.35f);
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Passed());
}

}  // namespace

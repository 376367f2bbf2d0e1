#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/LevelBase.h"
#include "stories/Betty/BettyLevelTest.h"

namespace {

using bettytest::BettyLevelTest;
using bettytest::Played;
using bettytest::SpriteOf;

TEST_F(BettyLevelTest, Betty1ThePathClearedTakesHerToTheDoor) {
    Open(1);
    Solve();
    EXPECT_TRUE(Passed(15.0f));
    EXPECT_TRUE(Sent("c_start_story_betty"));
}

// Whatever is left on her way makes her slip; the replay sends the story's start again and can
// still be won.
TEST_F(BettyLevelTest, Betty1WhatIsLeftOnHerWayMakesHerSlip) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"nothing done", ""},
        {"the puddle left", "drag banana 900,960\n"},
        {"the banana left", "drag Cloth water\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        Play(c.moves);
        EXPECT_TRUE(Lost(12.0f));
        EXPECT_FALSE(Shown("BettyBody"));
        EXPECT_TRUE(Shown("BettyBody2"));
        EXPECT_TRUE(Restarted());
        const auto events = h.AnalyticsEvents();
        EXPECT_GE(std::count(events.begin(), events.end(), "c_start_story_betty"), 2);
        Solve();
        EXPECT_TRUE(Passed(15.0f));
    }
}

TEST_F(BettyLevelTest, Betty1TheDoorOpensOnHerArrivalAndAWipedPuddleStaysHarmless) {
    Open(1);
    Solve();
    h.Advance(1.0f);
    EXPECT_LT(Rect("water").localScale().x, 0.01f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("DoorOpen"); }, 12.0f));
    EXPECT_FALSE(Shown("DoorClosed"));
    // A banana brought to her after the arrival changes nothing.
    Play("drag banana Betty\n");
    EXPECT_TRUE(Shown("BettyBody"));
    EXPECT_EQ(Played(h, "betty1_slip"), 0);
    EXPECT_TRUE(Passed(15.0f));
}

// The wiped puddle is harmless at once, however close she already is.
TEST_F(BettyLevelTest, Betty1APuddleWipedJustBeforeHerFeetLetsHerPass) {
    Open(1);
    Play("drag banana 900,960\n");
    ASSERT_TRUE(h.RunUntil([&] { return At("Betty").y >= 30.0f; }, 10.0f));
    Play("drag Cloth water 0.1\n");
    EXPECT_GT(Rect("water").localScale().x, 0.5f) << "still shrinking";
    EXPECT_TRUE(Passed(15.0f));
    EXPECT_EQ(Played(h, "betty1_slip"), 0);
}

// The fall is reported once she has turned over, the cross a second later; the cloth still
// wipes after the slip.
TEST_F(BettyLevelTest, Betty1TheSlipFailsWhenSheLiesAndTheClothStillWipes) {
    Open(1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BettyBody2"); }, 10.0f));
    h.Advance(0.8f);
    EXPECT_NE(AttemptOutcome(), Outcome::Failed) << "not before the turn has ended";
    Play("drag Cloth water\n");
    EXPECT_TRUE(Lost(1.0f));
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(1.5f));
    EXPECT_LT(Rect("water").localScale().x, 0.01f);
    EXPECT_EQ(Played(h, "betty1_wipe"), 1);
}

TEST_F(BettyLevelTest, Betty2TwoScoopsFreeThePlugThatStopsTheHole) {
    Open(2);
    Play("drag Bucket water\nwaitfor WaterHalf\ndrag Bucket sea\nwaitfor BucketNormal\ndrag Bucket water\n");
    h.Advance(0.3f);
    Play("drag Plug plugTrig\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("PlugPlugged"));
    EXPECT_FALSE(Shown("WaterDrop"));
    EXPECT_TRUE(Shown("BettyHappy"));
    EXPECT_TRUE(Passed());
    Open(2);
    Solve();
    EXPECT_TRUE(Passed());
}

// The plug sticks to the pier until the boat is dry: a plug pushed into the hole at once, or
// after one scoop, stays out; the bucket neither empties while empty nor fills while full.
TEST_F(BettyLevelTest, Betty2ThePlugWaitsForTheSecondScoop) {
    Open(2);
    const engine::Vector2 pier = At("Plug");
    Play("drag Plug plugTrig\n");
    EXPECT_EQ(At("Plug"), pier);
    Play("drag Bucket 1040,900\ndrag Bucket 1040,300\n");  // round the boat into the sea: nothing to pour
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("BucketNormal"));
    Play("drag Bucket water\nwaitfor WaterHalf\ndrag Bucket 540,1500\ndrag Bucket water\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("WaterHalf")) << "a full bucket takes no more";
    Play("drag Plug plugTrig\n");
    EXPECT_EQ(At("Plug"), pier);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Bucket sea\nwaitfor BucketNormal\ndrag Bucket water\n");
    h.Advance(0.3f);
    EXPECT_FALSE(Shown("WaterHalf"));
    Play("drag FishingRod 300,900\n");  // the rod moves and changes nothing
    Play("drag Plug plugTrig\n");
    EXPECT_TRUE(Passed());
}

// Once the boat is dry the bucket finds no water, a bucket being emptied takes none, and the plug
// fits only the hole.
TEST_F(BettyLevelTest, Betty2ADryBoatGivesNoWaterAndThePlugFitsOnlyTheHole) {
    Open(2);
    Play("drag Bucket water\nwaitfor WaterHalf\ndrag Bucket sea\ndrag Bucket water 0.3\n");
    EXPECT_EQ(Played(h, "betty2_fill"), 1) << "nothing while being emptied";
    Play("waitfor BucketNormal\ndrag Bucket 540,1500\ndrag Bucket water\n");
    h.Advance(0.3f);
    Play("drag Bucket sea\nwaitfor BucketNormal\ndrag Bucket water\n");
    h.Advance(0.3f);
    EXPECT_EQ(Played(h, "betty2_fill"), 2);
    EXPECT_EQ(SpriteOf(h, "BucketNormal"), "BucketEmpty");
    Play("drag Plug sea\ndrag Plug Bucket\n");
    EXPECT_FALSE(Shown("PlugPlugged"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Plug plugTrig\n");
    EXPECT_TRUE(Passed());
}

constexpr const char* kBetty3FiveJars =
    "drag antidote1 Stump1\ndrag antidote2 Stump2\ndrag antidote3 Stump3\n"
    "drag antidote4 Stump4\ndrag antidote5 Stump5\n";
constexpr const char* kBetty3AllArms =
    "swipe Arm1 right\nswipe Arm2 right\nswipe Arm3 right\nswipe Arm4 left\nswipe Arm5 left\nswipe Arm6 left\n";

TEST_F(BettyLevelTest, Betty3EveryArmOffOnCoveredStumpsBeatsTheMonster) {
    Open(3);
    Solve();
    EXPECT_TRUE(Passed());
}

// Arms torn off bare stumps grow back a second later, and only those.
TEST_F(BettyLevelTest, Betty3ArmsOnBareStumpsGrowBack) {
    Open(3);
    const engine::Vector2 arm1 = At("Arm1");
    const engine::Vector2 arm6 = At("Arm6");
    Play("swipe Arm1 right\n");
    h.Advance(0.5f);
    EXPECT_NE(At("Arm1"), arm1);
    h.Advance(1.0f);
    EXPECT_EQ(At("Arm1"), arm1) << "grown back";
    Play(kBetty3AllArms);
    h.Advance(1.5f);
    EXPECT_EQ(At("Arm1"), arm1);
    EXPECT_TRUE(StillUndecided(2.0f));
    // Five stumps covered: the five arms wait, the sixth regrows.
    Play(std::string(kBetty3FiveJars) + kBetty3AllArms);
    h.Advance(1.5f);
    EXPECT_NE(At("Arm1"), arm1);
    EXPECT_EQ(At("Arm6"), arm6);
    EXPECT_TRUE(StillUndecided(2.0f));
}

// Every stump covered but one arm still on: five off is not enough.
TEST_F(BettyLevelTest, Betty3FiveArmsOffDoNotWin) {
    Open(3);
    Play(std::string(kBetty3FiveJars) + "drag antidote6 Stump6\n" +
         "swipe Arm1 right\nswipe Arm2 right\nswipe Arm3 right\nswipe Arm4 left\nswipe Arm5 left\n");
    EXPECT_TRUE(StillUndecided(5.0f));
    Play("swipe Arm6 left\n");
    EXPECT_TRUE(Passed());
}

// The sixth arm torn while one stump lacks antidote: the check a second later decides.
TEST_F(BettyLevelTest, Betty3TheLastStumpCoveredWithinASecondStillWins) {
    struct Case {
        const char* name;
        float jarAfter;  // seconds after the sixth arm; below 0: no jar
        bool wins;
    };
    const Case cases[] = {{"jar at once", 0.2f, true}, {"jar too late", 1.5f, false}, {"no jar", -1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(3);
        const engine::Vector2 arm6 = At("Arm6");
        Play(std::string(kBetty3FiveJars) + kBetty3AllArms);
        if (c.jarAfter >= 0.0f) {
            h.Advance(c.jarAfter);
            Play("drag antidote6 Stump6\n");
        }
        if (c.wins) {
            EXPECT_TRUE(Passed());
        } else {
            h.Advance(1.0f);
            EXPECT_EQ(At("Arm6"), arm6);
            EXPECT_TRUE(StillUndecided(2.0f));
        }
    }
}

// An arm held off by its stump's antidote grows back as soon as the last jar leaves the stump.
TEST_F(BettyLevelTest, Betty3TakingTheJarsOffAWaitingStumpRegrowsItsArm) {
    Open(3);
    const engine::Vector2 arm1 = At("Arm1");
    Play("drag antidote1 Stump1\ndrag antidote2 Stump1\nswipe Arm1 right\n");
    h.Advance(1.5f);
    ASSERT_NE(At("Arm1"), arm1) << "held off";
    Play("drag antidote2 540,300\n");  // the jar on top
    h.Advance(0.5f);
    EXPECT_NE(At("Arm1"), arm1) << "one jar still covers the stump";
    Play("drag antidote1 740,300\n");
    h.Advance(0.5f);
    EXPECT_EQ(At("Arm1"), arm1);
}

// A regrown arm is on again: covered and torn once more, it wins.
TEST_F(BettyLevelTest, Betty3ARegrownArmTornOffACoveredStumpWins) {
    Open(3);
    Play(std::string(kBetty3FiveJars) + kBetty3AllArms);
    h.Advance(1.6f);
    Play("drag antidote6 Stump6\nswipe Arm6 left\n");
    EXPECT_TRUE(Passed());
}

// The monster dies once the last arm has flown, the tick comes after its fade, and the bubbling
// ends with the fight.
TEST_F(BettyLevelTest, Betty3TheWinWaitsForTheFlightAndTheFadeAndSilencesTheBubbling) {
    Open(3);
    Play(std::string(kBetty3FiveJars) + "drag antidote6 Stump6\n" +
         "swipe Arm1 right\nswipe Arm2 right\nswipe Arm3 right\nswipe Arm4 left\nswipe Arm5 left\n");
    const int before = Played(h, "betty3_bubbling");
    ASSERT_TRUE(h.RunUntil([&] { return Played(h, "betty3_bubbling") > before; }, 6.0f));
    h.Advance(2.0f);
    Play("swipe Arm6 left\n");
    const int bubbling = Played(h, "betty3_bubbling");
    h.Advance(0.8f);
    EXPECT_NE(AttemptOutcome(), Outcome::Won) << "the arm is still flying";
    EXPECT_TRUE(StillUndecided(2.9f));
    EXPECT_TRUE(EffectCame(0.6f));
    EXPECT_EQ(Played(h, "betty3_bubbling"), bubbling);
    EXPECT_TRUE(Passed());
}

TEST_F(BettyLevelTest, Betty4OnTheWoodSteeredPastTheRocks) {
    Open(4);
    const float start = At("Betty").y;
    Play("drag Betty 540,1400\n");  // in the water she does not drift
    h.Advance(1.0f);
    EXPECT_NEAR(At("Betty").y, start, 60.0f);
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// Left on her course she drifts onto the rock: the cross, the level again, and it can be won.
TEST_F(BettyLevelTest, Betty4ARockOnHerWaySinksTheAttempt) {
    Open(4);
    Play("drag wood Betty\n");
    EXPECT_TRUE(Lost(10.0f));
    EXPECT_TRUE(EffectCame(0.7f)) << "the cross half a second after the rock";
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// The goal decides: a rock met afterwards neither stops her drift nor reports a failure.
TEST_F(BettyLevelTest, Betty4ARockAfterTheGoalChangesNothing) {
    int failures = 0;
    const auto id = game::LevelBase::OnLevelFailed().AddListener([&](int) { ++failures; });
    Open(4);
    Play("drag Betty 870,1360\ndrag Betty 870,200\n");  // round the rock to the goal, before the wood
    ASSERT_TRUE(EffectCame(3.0f) || AttemptOutcome() == Outcome::Won);
    Play("drag wood Betty\n");
    Play("drag Betty rock1\n");
    h.Advance(0.2f);
    const float y = At("Betty").y;
    h.Advance(0.5f);
    EXPECT_LT(At("Betty").y, y - 20.0f) << "still drifting";
    EXPECT_EQ(failures, 0);
    game::LevelBase::OnLevelFailed().RemoveListener(id);
    EXPECT_TRUE(Passed());
}

TEST_F(BettyLevelTest, Betty5TheFrogHeldFourSecondsWakesHerWithAKiss) {
    Open(5);
    Solve();
    EXPECT_TRUE(Shown("EyeOpenLeft"));
    EXPECT_FALSE(Shown("EyesClosed"));
    EXPECT_TRUE(Passed());
}

// Only an unbroken hold of four seconds changes the frog; a shorter one starts the count again.
TEST_F(BettyLevelTest, Betty5AShortHoldStartsTheCountAgain) {
    struct Case {
        const char* holds;
        bool changed;
    };
    const Case cases[] = {
        {"wait 5\n", false},  // never touched
        {"tap Frog\n", false},
        {"hold Frog 3.9\n", false},
        {"hold Frog 3.9\nhold Frog 1.0\n", false},
        {"hold Frog 3.9\nhold Frog 4.1\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holds);
        Open(5);
        Play(c.holds);
        h.Steps(2);
        EXPECT_EQ(Shown("FrogPrince"), c.changed);
        EXPECT_EQ(Shown("Frog"), !c.changed);
        if (!c.changed) PlayMissing("drag FrogPrince bettyTrig\n", "FrogPrince");
    }
}

// Halfway through the hold the frog starts to change; letting go turns it back.
TEST_F(BettyLevelTest, Betty5TheFrogChangesHalfwayAndTurnsBackWhenReleased) {
    Open(5);
    Play("press Frog\n");
    h.Advance(1.8f);
    EXPECT_EQ(SpriteOf(h, "Frog"), "Frog1");
    h.Advance(0.4f);
    EXPECT_EQ(SpriteOf(h, "Frog"), "Frog2");
    Open(5);
    Play("hold Frog 2.5\n");
    h.Steps(2);
    EXPECT_EQ(SpriteOf(h, "Frog"), "Frog1");
    EXPECT_TRUE(Shown("Frog"));
}

TEST_F(BettyLevelTest, Betty6TheAppleOnHerHeadAndTheBearLeavesHerBe) {
    Open(6);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BettyKnockedOut"); }, 2.0f));
    EXPECT_TRUE(Passed(15.0f));
}

// A miss, no shake at all, or a second shake after the miss: each loses, and the level can then
// be won.
TEST_F(BettyLevelTest, Betty6AMissOrTheBearFirstLoses) {
    const char* const tries[] = {"shake\n", "", "drag Betty 700,510\nshake\nshake\n"};
    for (const char* moves : tries) {
        SCOPED_TRACE(moves);
        Open(6);
        Play(moves);
        EXPECT_FALSE(Shown("BettyKnockedOut"));
        EXPECT_TRUE(Lost(15.0f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed(15.0f));
    }
}

// Knocked out she lies still and a second shake drops nothing; left alone the bear needs its
// whole walk before it reaches her.
TEST_F(BettyLevelTest, Betty6SheLiesStillAfterTheHitAndTheBearTakesItsTime) {
    Open(6);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BettyKnockedOut"); }, 2.0f));
    EXPECT_NE(AttemptOutcome(), Outcome::Won) << "the bear has yet to come";
    const engine::Vector2 bear = At("Bear");
    const engine::Vector2 lying = At("Betty");
    Play("shake\ndrag Betty 700,510\n");
    EXPECT_NE(At("Bear"), bear) << "it walks on";
    EXPECT_EQ(At("Betty"), lying);
    EXPECT_EQ(Played(h, "betty6_drop"), 1);
    EXPECT_TRUE(Passed(15.0f));

    Open(6);
    EXPECT_TRUE(StillUndecided(10.0f));
    EXPECT_TRUE(Lost(3.0f));
    const engine::Vector2 caught = At("Betty");
    Play("drag Betty 700,510\n");
    EXPECT_EQ(At("Betty"), caught) << "the bear's arrival holds her";
}

}  // namespace

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/LevelBase.h"
#include "stories/Betty/BettyLevelTest.h"

namespace {

using bettytest::BettyLevelTest;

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
    EXPECT_TRUE(Passed(15.0f));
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

}  // namespace

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_CloudActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_TailDetectorActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_VikingActor.h"

namespace {

using QuestLevelTest = agentbubbatest::ActorLevelTest<game::Story::QuestForZorbelDragon>;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(QuestLevelTest, QuestForZorbelDragon4EveryActorHasItsReferences) {
    Open(4);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon4_CloudActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon4_DragonActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon4_AryaActor>());
    EXPECT_THAT(TaskList(), ElementsAre(Object("Dragon").taskCode));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon4TheRegisteredSolutionWins) {
    Open(4);
    Solve();
    EXPECT_TRUE(Passed());
}

// The obvious try, a leap straight away, drops the dragon into the gap: the level is lost and
// reloads, and the cloud then still gets it across.
TEST_F(QuestLevelTest, QuestForZorbelDragon4JumpingWithoutTheCloudFallsAndReloads) {
    Open(4);
    Play("tap Dragon\n");
    EXPECT_FALSE(Lost(1.1f));
    EXPECT_TRUE(LostWithCrossAfter(0.2f, 0.2f));
    EXPECT_LT(h.Get("Dragon").transform()->position().y, h.Get("CliffLeft").transform()->position().y) << "down in the gap";
    // A cloud placed after the leap changes nothing.
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(QuestLevelTest, QuestForZorbelDragon4TheCloudPlacedAfterTheLeapSavesNothing) {
    Open(4);
    Play("tap Dragon\nwait 0.1\ndrag Cloud CloudSpot 0.2\n");
    EXPECT_TRUE(Lost(2.0f));
}

// Off the cloud: the task at 1.8 s, the cloud back home at 1.9 s, a second touch ignored.
TEST_F(QuestLevelTest, QuestForZorbelDragon4TheBounceCrossesOnTime) {
    Open(4);
    const engine::Vector2 cloudHome = At("Cloud");
    Play("drag Cloud CloudSpot\n");
    h.Advance(0.25f);
    EXPECT_LT(Apart("Cloud", "CloudSpot"), 0.5f);
    EXPECT_EQ(Played("quest4_cloud_place"), 1);
    const float touched = engine::Time::time();
    Play("tap Dragon\n");
    h.Advance(0.6f);
    EXPECT_EQ(Played("quest4_jump"), 1);
    Play("tap Dragon\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - touched, 1.8f, 0.05f);
    EXPECT_TRUE(Shown("AryaMouth2"));
    EXPECT_TRUE(Shown("AryaEye2"));
    EXPECT_FALSE(Shown("AryaMouth1"));
    EXPECT_LT(Apart("Dragon", "BounceRef4"), 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return (At("Cloud") - cloudHome).magnitude() < 0.5f; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - touched, 1.9f, 0.05f);
    EXPECT_EQ(Played("quest4_jump"), 1) << "one leap";
    EXPECT_TRUE(Passed());
}

TEST_F(QuestLevelTest, QuestForZorbelDragon5EveryActorHasItsReferences) {
    Open(5);
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon5_DragonActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon5_TailDetectorActor>());
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon5_VikingActor>(2));
    EXPECT_TRUE(ReferencesSet<game::QuestForZorbelDragon5_AryaActor>());
    EXPECT_THAT(TaskList(), ElementsAre(Object("Dragon").taskCode));
    EXPECT_TRUE(Playing("quest5_battle"));
}

TEST_F(QuestLevelTest, QuestForZorbelDragon5TheRegisteredSolutionWins) {
    Open(5);
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// Left alone, the tail beats the Viking on its side, but the other one gets through: lost, and
// after the reload the turn at the right time still wins.
TEST_F(QuestLevelTest, QuestForZorbelDragon5WithoutTurningAVikingGetsThrough) {
    Open(5);
    EXPECT_FALSE(Lost(5.9f));
    EXPECT_TRUE(LostWithCrossAfter(0.2f, 0.3f));
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed(15.0f));
}

// A frantic player turns the dragon at every frame: only one turn each 0.2 s counts, and the
// touch stays for the next.
TEST_F(QuestLevelTest, QuestForZorbelDragon5TurnsComeAtMostEveryFifthOfASecond) {
    Open(5);
    const float facing = h.Get("Dragon").transform()->localScale().x;
    Play("tap Dragon\n");
    EXPECT_EQ(Played("quest5_turn"), 0) << "not in the first 0.2 s";
    h.Advance(0.2f);
    Play("tap Dragon\n");
    EXPECT_EQ(Played("quest5_turn"), 1);
    EXPECT_FLOAT_EQ(h.Get("Dragon").transform()->localScale().x, -facing);
    EXPECT_TRUE(Object("Dragon").interactable);
    Play("tap Dragon\n");
    EXPECT_EQ(Played("quest5_turn"), 1);
    h.Advance(0.2f);
    Play("tap Dragon\n");
    EXPECT_EQ(Played("quest5_turn"), 2);
    EXPECT_FLOAT_EQ(h.Get("Dragon").transform()->localScale().x, facing);
}

// The second strike reports the task at once; Arya cheers a second later; the struck Viking's
// march never arrives.
TEST_F(QuestLevelTest, QuestForZorbelDragon5TheSecondStrikeWins) {
    Open(5);
    Play("wait 0.3\ntap Dragon\nwaitfor Viking1EyeBrow2\n");
    EXPECT_THAT(TaskList(), ElementsAre("vikingsBeaten"));
    EXPECT_EQ(Played("quest5_slap"), 1);
    Play("tap Dragon\n");
    auto& detector = LevelOf<game::QuestForZorbelDragon5_TailDetectorActor>();
    ASSERT_TRUE(h.RunUntil([&] { return detector.viking2Dead; }, 6.0f));
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_EQ(Played("quest5_slap"), 1) << "the second slap is still winding up";
    h.Advance(0.9f);
    EXPECT_TRUE(Shown("AryaWaiting"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("AryaCheering"));
    EXPECT_EQ(Played("quest5_slap"), 2);
    EXPECT_FALSE(Lost(3.0f)) << "no Viking reaches its goal after his slap";
    EXPECT_TRUE(Passed());
}

// A struck Viking flies back and stays there: his march is over.
TEST_F(QuestLevelTest, QuestForZorbelDragon5AStruckVikingStaysWhereHeSetOut) {
    Open(5);
    Play("wait 0.3\ntap Dragon\nwaitfor Viking1EyeBrow2\n");
    h.Advance(1.0f);
    const engine::Vector2 home = At("Viking1");
    h.Advance(2.0f);
    EXPECT_LT((At("Viking1") - home).magnitude(), 0.5f) << "no longer walking to his goal";
}

// After a loss the dragon turns no more, though its tail still strikes.
TEST_F(QuestLevelTest, QuestForZorbelDragon5ALostFightStopsTheTurning) {
    Open(5);
    ASSERT_TRUE(Lost(7.0f));
    EXPECT_TRUE(LevelOf<game::QuestForZorbelDragon5_DragonActor>().dead);
    const float facing = h.Get("Dragon").transform()->localScale().x;
    Play("tap Dragon\n");
    EXPECT_FLOAT_EQ(h.Get("Dragon").transform()->localScale().x, facing);
}

}  // namespace

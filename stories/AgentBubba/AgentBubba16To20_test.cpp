#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubba16_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba16_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba16_ScrewDriverActor.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

class AgentBubba16Test : public AgentBubbaLevelTest {
protected:
    float X(const char* name) { return h.Get(name).transform()->position().x; }
    float Y(const char* name) { return h.Get(name).transform()->position().y; }
    game::AgentBubba16_ScrewDriverActor& Driver() { return LevelOf<game::AgentBubba16_ScrewDriverActor>(); }
    // Bubba has walked in.
    void WalkedIn() { h.Advance(1.4f); }
    void Unscrew(int i) {
        int before = Driver().removedScrewCounter;
        Play("drag ScrewDriver ScrewTarget" + std::to_string(i) + "\n");
        ASSERT_TRUE(h.RunUntil([&] { return Driver().removedScrewCounter == before + 1; }, 2.0f));
    }
};

TEST_F(AgentBubba16Test, AgentBubba16EveryActorHasItsReferences) {
    Open(16);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba16_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba16_ScrewDriverActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba16_BigZorbelActor>());
    EXPECT_THAT(TaskList(), ElementsAre("bubbaRun"));
}

TEST_F(AgentBubba16Test, AgentBubba16FourScrewsOutAndBubbaRunsOffWithTheZorbel) {
    Open(16);
    EXPECT_EQ(Played("agentbubba16_snore"), 1);
    float startX = X("Bubba");
    h.Advance(0.25f);
    EXPECT_NEAR(X("Bubba"), startX, 0.5f) << "he waits 0.3 s";
    h.Advance(0.6f);
    EXPECT_EQ(Played("agentbubba16_tiptoe"), 1);
    EXPECT_GT(X("Bubba"), startX);
    h.Advance(0.55f);
    EXPECT_NEAR(X("Bubba"), X("BubbaStartRef"), 0.5f);
    EXPECT_FALSE(Object("Bubba").interactable);

    Play("drag ScrewDriver ScrewTarget2\n");
    EXPECT_FALSE(Object("ScrewDriver").interactable);
    EXPECT_EQ(Played("agentbubba16_unscrew"), 1);
    h.Advance(0.85f);  // on the screw (0.2 s), a pause, the pull (0.6 s)
    EXPECT_NEAR(Y("Screw2"), Y("Screw2OutRef"), 8.0f);
    ASSERT_TRUE(h.RunUntil([&] { return Driver().removedScrewCounter == 1; }, 0.6f));
    EXPECT_NEAR(Y("Screw2"), Y("Screw2DropRef"), 0.5f);
    EXPECT_NEAR(X("ScrewDriver"), X("ScrewDriverWaitRef"), 0.5f);
    EXPECT_TRUE(Object("ScrewDriver").interactable);
    for (int i : {0, 3}) Unscrew(i);
    EXPECT_TRUE(Shown("RedEyes"));
    EXPECT_NEAR(Y("VentCover"), 420.0f + 960.0f, 0.5f) << "three screws hold the cover";
    Unscrew(1);
    EXPECT_FALSE(Shown("RedEyes"));
    h.Advance(0.21f);
    EXPECT_NEAR(Y("VentCover"), Y("VentFallRef"), 0.5f);
    EXPECT_TRUE(Shown("BigZorbelClinging"));
    EXPECT_EQ(Played("agentbubba16_zorbel_laugh"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 0.4f));
    EXPECT_NEAR(X("BigZorbel"), X("BubbaBackRef"), 0.5f);
    EXPECT_EQ(Played("agentbubba16_scared"), 1);
    float arm = Z("BubbaArmLeft");
    h.Advance(0.15f);
    EXPECT_NE(Z("BubbaArmLeft"), arm) << "he panics";

    Play("drag Bubba Door\n");
    EXPECT_FALSE(Object("Bubba").interactable);
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("WallCracks"));
    h.Advance(0.65f);  // through the doorway, smaller
    EXPECT_TRUE(Shown("WallCracks"));
    EXPECT_TRUE(Shown("BigZorbelFlattened"));
    EXPECT_FALSE(Shown("BigZorbelClinging"));
    EXPECT_EQ(Played("agentbubba16_zorbel_crash"), 1);
    EXPECT_NEAR(h.Get("Bubba").transform()->localScale().x, 0.8f, 0.01f);
    EXPECT_THAT(TaskList(), ElementsAre("bubbaRun"));
    h.Advance(0.65f);
    EXPECT_NEAR(X("BigZorbel"), X("ZorbelWallRef"), 0.5f) << "left against the wall";
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba16Test, AgentBubba16TheRegisteredSolutionWins) {
    Open(16);
    Solve();
    EXPECT_TRUE(Passed());
}

// Whatever the order, the cover holds until exactly the fourth screw is out.
TEST_F(AgentBubba16Test, AgentBubba16OnlyTheFourthScrewDropsTheCover) {
    const std::vector<int> orders[] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 3, 0, 2}, {2, 0, 3, 1}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        Open(16);
        WalkedIn();
        for (size_t k = 0; k < order.size(); ++k) {
            Unscrew(order[k]);
            EXPECT_EQ(Shown("RedEyes"), k + 1 < order.size());
        }
        EXPECT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 1.0f));
    }
}

// The first things to try: Bubba straight to the door, the screwdriver on the cover itself or on
// a screw already out. None of them does anything; the level can then be won.
TEST_F(AgentBubba16Test, AgentBubba16BubbaCannotLeaveBeforeTheZorbelHoldsHim) {
    Open(16);
    WalkedIn();
    Play("drag Bubba Door\n");
    h.Advance(1.5f);
    EXPECT_NEAR(X("Bubba"), X("BubbaStartRef"), 0.5f);
    Play("drag ScrewDriver VentCover\n");
    h.Advance(1.0f);
    EXPECT_EQ(Driver().removedScrewCounter, 0);
    Unscrew(0);
    Play("drag ScrewDriver ScrewTarget0\n");  // out already; its grip lies on the floor
    h.Advance(1.5f);
    EXPECT_EQ(Driver().removedScrewCounter, 1);
    EXPECT_EQ(Driver().relatedInteractableActor->multipleTargetObjects.size(), 3u);
    EXPECT_NEAR(X("ScrewDriver"), X("ScrewDriverWaitRef"), 0.5f) << "a missed drag comes back to its waiting place";
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// A drag of the panicking Bubba that misses the door sends him back to his place.
TEST_F(AgentBubba16Test, AgentBubba16AMissedDragSendsBubbaBack) {
    Open(16);
    WalkedIn();
    for (int i = 0; i < 4; ++i) Unscrew(i);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 1.0f));
    Play("drag Bubba 300,1500\n");
    h.Advance(1.0f);
    EXPECT_NEAR(X("Bubba"), X("BubbaStartRef"), 0.5f);
    EXPECT_NEAR(Y("Bubba"), Y("BubbaStartRef"), 0.5f);
    EXPECT_TRUE(Object("Bubba").interactable);
    Play("drag Bubba Door\n");
    EXPECT_TRUE(Passed());
}

}  // namespace

#include <gmock/gmock.h>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubba3_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba3_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba3_DigitalBoxActor.h"
#include "stories/AgentBubba/AgentBubba3_PaperActor.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AgentBubbaLevelTest, AgentBubba3EveryActorHasItsReferences) {
    Open(3);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_DigitalBoxActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_CarKeyActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_PaperActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba3_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("carKeyAcquired", "paperAcquired"));
}

TEST_F(AgentBubbaLevelTest, AgentBubba3TheRegisteredSolutionWins) {
    Open(3);
    Solve();
    EXPECT_TRUE(Passed());
}

// Either item first; Bubba is happy with the second only.
TEST_F(AgentBubbaLevelTest, AgentBubba3KeyAndPaperInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
        const char* firstCode;
    };
    for (Case c : {Case{"CarKey", "Paper", "carKeyAcquired"}, Case{"Paper", "CarKey", "paperAcquired"}}) {
        SCOPED_TRACE(c.first);
        Open(3);
        const int happyBefore = Played("agentbubba3_happy");
        EXPECT_EQ(Played("agentbubba3_snore") > 0, true);
        Play("tap DigitalBox\n");
        h.Advance(1.6f);  // carried to the fingertip, opened, the items out
        EXPECT_TRUE(Shown("DigitalBoxOpen"));
        EXPECT_FALSE(Shown("DigitalBoxClosed"));
        EXPECT_EQ(h.Get("DigitalBox").transform()->parent()->gameObject()->name(), "FingerTipRef");
        Play(std::string("drag ") + c.first + " DropPlaceLeft\n");
        h.Advance(0.3f);
        std::vector<std::string> left = TaskList();
        EXPECT_EQ(std::count(left.begin(), left.end(), c.firstCode), 0);
        EXPECT_EQ(left.size(), 1u);
        EXPECT_TRUE(Shown("BubbaSleepingHead"));
        EXPECT_EQ(Played("agentbubba3_happy"), happyBefore);
        Play(std::string("drag ") + c.second + " DropPlaceRight\n");
        h.Advance(0.3f);
        EXPECT_THAT(TaskList(), IsEmpty());
        EXPECT_TRUE(Shown("BubbaHappyHead"));
        EXPECT_FALSE(Shown("BubbaSleepingHead"));
        EXPECT_EQ(Played("agentbubba3_happy"), happyBefore + 1);
        EXPECT_TRUE(Passed());
    }
}

// The second item brought to the place the first took: it does not settle there.
TEST_F(AgentBubbaLevelTest, AgentBubba3ATakenPlaceIsNoTargetOfTheOtherItem) {
    Open(3);
    Play("tap DigitalBox\nwait 1.6\ndrag CarKey DropPlaceLeft\nwait 0.3\ndrag Paper DropPlaceLeft\n");
    h.Advance(0.3f);
    EXPECT_THAT(TaskList(), ElementsAre("paperAcquired"));
    EXPECT_TRUE(Object("Paper").interactable);
    EXPECT_NEAR(h.Get("Paper").transform()->position().x, h.Get("PaperRef").transform()->position().x, 1.0f)
        << "it slid back to where it came out";
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_EQ(Object("Paper").multipleTargetObjects.size(), 1u);
    Play("drag Paper DropPlaceRight\n");
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubbaLevelTest, AgentBubba3NothingComesOutBeforeTheBoxIsOpened) {
    Open(3);
    PlayMissing("drag CarKey DropPlaceLeft\n", "CarKey");
    PlayMissing("drag Paper DropPlaceRight\n", "Paper");
    Play("tap DigitalBox\nwaitfor CarKey\n");
    EXPECT_FALSE(Object("CarKey").interactable) << "still sliding out";
    EXPECT_FALSE(Object("Paper").interactable);
    h.Advance(0.45f);
    Play("tap DigitalBox\n");
    EXPECT_EQ(Played("agentbubba3_box_open"), 1) << "the box opens once";
    EXPECT_TRUE(Object("CarKey").interactable);
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

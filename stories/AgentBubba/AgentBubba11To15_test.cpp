#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubba11_BananaActor.h"
#include "stories/AgentBubba/AgentBubba11_BananaTrashActor.h"
#include "stories/AgentBubba/AgentBubba11_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba11_GuardActor.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

class AgentBubba11Test : public AgentBubbaLevelTest {
protected:
    float X(const char* name) { return h.Get(name).transform()->position().x; }
    // The banana eaten and its peel ready to be picked up.
    void EatTheBanana() {
        Play("tap Banana\n");
        ASSERT_TRUE(h.RunUntil([&] { return Object("BananaPeel").interactable; }, 1.5f));
    }
};

TEST_F(AgentBubba11Test, AgentBubba11EveryActorHasItsReferences) {
    Open(11);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba11_BananaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba11_BananaTrashActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba11_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba11_GuardActor>());
    EXPECT_THAT(TaskList(), ElementsAre("runAway"));
    EXPECT_FALSE(Shown("BananaPeel"));
}

TEST_F(AgentBubba11Test, AgentBubba11TheGuardSlipsOnThePeelAndBubbaTiptoesAway) {
    Open(11);
    Play("tap Banana\n");
    EXPECT_FALSE(Shown("BananaOnCrate"));
    EXPECT_TRUE(Shown("BananaInHand"));
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("BubbaFaceEating"));
    EXPECT_EQ(Played("agentbubba11_eat"), 1);
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("BananaPeel")) << "still chewing";
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("BananaPeel"));
    EXPECT_FALSE(Shown("BananaInHand"));
    EXPECT_TRUE(Shown("BubbaFaceSerious"));
    EXPECT_TRUE(Object("BananaPeel").interactable);
    Play("drag BananaPeel PeelPlace 0.8\n");
    EXPECT_NEAR(X("BananaPeel"), X("PeelPlace"), 0.5f);
    EXPECT_TRUE(LevelOf<game::AgentBubba11_GuardActor>().eliminated);
    float bubbaX = X("Bubba");
    Play("tap Bubba\n");
    EXPECT_FALSE(Object("Bubba").interactable);
    h.Advance(1.2f);  // the charge (1 s), the fall (0.1 s), the bat on its way
    EXPECT_NEAR(X("Bubba"), bubbaX, 0.5f) << "Bubba waits until the guard is down";
    EXPECT_TRUE(Shown("GuardFaceDizzy"));
    EXPECT_NEAR(Z("Guard"), 90.0f, 0.5f);
    EXPECT_EQ(Played("agentbubba11_slip"), 1);
    EXPECT_EQ(Played("agentbubba11_bat_hit"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return Played("agentbubba11_tiptoe") == 1; }, 0.2f));
    EXPECT_NEAR(X("GuardBat"), X("BatFallRef"), 0.5f);
    h.Advance(0.6f);
    EXPECT_NEAR(X("Bubba"), X("BubbaRunRef1"), 12.0f);
    h.Advance(1.0f);
    EXPECT_NEAR(X("Bubba"), X("BubbaRunRef2"), 8.0f);
    EXPECT_THAT(TaskList(), ElementsAre("runAway"));
    h.Advance(1.05f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba11Test, AgentBubba11TheRegisteredSolutionWins) {
    Open(11);
    Solve();
    EXPECT_TRUE(Passed());
}

// Every way of running before the peel lies on the path: the guard charges and hits Bubba, the
// level is lost and, reloaded, can still be won.
TEST_F(AgentBubba11Test, AgentBubba11RunningWithoutThePeelInPlaceIsLost) {
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"nothing eaten", [] {}},
        {"peel left by the crate", [&] { EatTheBanana(); }},
        {"peel dropped beside its place",
         [&] {
             EatTheBanana();
             Play("drag BananaPeel 700,500 0.5\n");
             h.Advance(0.3f);
         }},
        {"peel still sliding into place",
         [&] {
             EatTheBanana();
             int pointer = h.input().Press("BananaPeel");
             h.input().MoveTo(pointer, h.input().ScreenPositionOf("PeelPlace"), 0.2f);
             ASSERT_FALSE(Object("BananaPeel").interactable) << "taken on the way";
             h.input().Release(pointer);
             ASSERT_FALSE(LevelOf<game::AgentBubba11_GuardActor>().eliminated);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(11);
        int hits = Played("agentbubba11_bat_hit");
        c.before();
        Play("tap Bubba\n");
        EXPECT_FALSE(Object("Banana").interactable) << "no more eating once he runs";
        ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadKnockedOut"); }, 2.0f));
        EXPECT_EQ(Played("agentbubba11_bat_hit"), hits + 1);
        EXPECT_FALSE(Shown("GuardFaceDizzy"));
        EXPECT_NEAR(Z("Bubba"), 90.0f, 0.5f);
        EXPECT_TRUE(Lost(0.5f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

}  // namespace

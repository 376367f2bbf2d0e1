#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/kit/DraggableItem.h"
#include "stories/Agent/AgentLevelTest.h"

namespace {

using agenttest::AgentLevelTest;

// ---- Agent1: the pen darkens the glasses, the dark glasses go on the head

TEST_F(AgentLevelTest, Agent1DarkGlassesOnTheHeadWin) {
    Open(1);
    EXPECT_TRUE(Sent("c_start_story_agent"));
    Solve();
    EXPECT_TRUE(Shown("GlassSnapped"));
    EXPECT_FALSE(Shown("GlassBlack"));
    EXPECT_FALSE(Shown("Glass"));
    h.Advance(1.3f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(Passed());
}

// The start event goes out on every start of the scene, replays included.
TEST_F(AgentLevelTest, Agent1SendsTheStoryStartOnEveryStart) {
    Open(1);
    Open(1);
    auto events = h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_start_story_agent"), 2);
}

// What a hasty player tries first: the plain glasses straight to the head, the pen on the face,
// the cupboard. None of them wins, and the level can then still be won.
TEST_F(AgentLevelTest, Agent1OnlyTheDarkGlassesOnTheHeadWin) {
    Open(1);
    Play("drag Glass kafa\n");
    EXPECT_TRUE(Shown("Glass")) << "the plain glasses do not move";
    PlayMissing("drag GlassBlack kafa\n", "GlassBlack");
    Play("drag Pen kafa\ntap Dolap\ntap Dolap\ntap Dolap\n");
    EXPECT_FALSE(Shown("GlassBlack")) << "the face is not the hair";
    EXPECT_EQ(SpriteOf("Dolap"), "DolapOpen");
    EXPECT_EQ(Played("agent1_cupboard_open"), 2);
    EXPECT_EQ(Played("agent1_cupboard_close"), 1);
    EXPECT_TRUE(StillUndecided(3.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The hint hands: the first 5 s after the start while the pen has not darkened the glasses, the
// second 5 s after the pen has left the hair while the glasses are not on; none after the win.
TEST_F(AgentLevelTest, Agent1HintHandsWaitFiveSeconds) {
    Open(1);
    h.Advance(4.8f);
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(0.4f);
    EXPECT_TRUE(Shown("Hand1"));
    Play("drag Pen hairTrig\n");
    EXPECT_FALSE(Shown("Hand1"));
    Play("drag Pen 900,300\n");
    h.Advance(4.0f);
    EXPECT_FALSE(Shown("Hand2"));
    h.Advance(1.2f);
    EXPECT_TRUE(Shown("Hand2"));
    Play("drag GlassBlack kafa\n");
    EXPECT_FALSE(Shown("Hand2"));

    // Won before the hands are due: none shows.
    Open(1);
    Play("drag Pen hairTrig\ndrag Pen 900,300\ndrag GlassBlack kafa\n");
    EXPECT_FALSE(h.RunUntil([&] { return Shown("Hand1") || Shown("Hand2"); }, 2.0f));
    EXPECT_TRUE(Passed());
}

}  // namespace

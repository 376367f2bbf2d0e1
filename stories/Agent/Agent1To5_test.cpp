#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Agent/Agent4.h"
#include "stories/Agent/Agent5.h"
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

// ---- Agent2: the bomb locked in the safe before its fuse ends

TEST_F(AgentLevelTest, Agent2TheFuseEndsWithTheBombLockedIn) {
    Open(2);
    Solve();
    EXPECT_FALSE(Shown("Bomb")) << "locked in";
    EXPECT_TRUE(Sounding("agent2_tick"));
    // The end of the fuse decides, 8 s after the parcel was opened, not the shutting of the safe.
    EXPECT_FALSE(h.RunUntil([&] { return Played("agent2_boom_inside") > 0; }, 5.0f));
    EXPECT_TRUE(h.RunUntil([&] { return Played("agent2_boom_inside") > 0; }, 3.5f));
    EXPECT_FALSE(Sounding("agent2_tick"));
    EXPECT_EQ(Played("agent2_boom"), 0);
    EXPECT_TRUE(Shown("FaceNormal"));
    EXPECT_FALSE(Shown("FaceScared"));
    EXPECT_FALSE(h.Get("safe").GetComponent<game::ButtonExtended>()->enabled()) << "the safe stays shut";
    EXPECT_TRUE(Passed());
}

// What a careless player does: each leaves the bomb outside a shut safe when the fuse ends, so
// it goes off, the cross comes and the level starts again; then it can still be won.
TEST_F(AgentLevelTest, Agent2ABombOutsideAShutSafeGoesOff) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"only the parcel", "tap Package\n"},
        {"the safe left open", "tap Package\ntap safe\ndrag Bomb 800,1220\n"},
        {"shut with the bomb beside it", "tap Package\ntap safe\ntap 800 1480\n"},
        {"taken out again before shutting", "tap Package\ntap safe\ndrag Bomb 800,1220\ndrag Bomb 300,500\ntap 800 1480\n"},
        {"dropped on the shut safe, which opens", "tap Package\ndrag Bomb 800,1220\ntap 800 1480\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int booms = Played("agent2_boom");
        const int inside = Played("agent2_boom_inside");
        Open(2);
        Play(c.moves);
        ASSERT_TRUE(Lost(9.0f));
        EXPECT_EQ(Played("agent2_boom"), booms + 1);
        EXPECT_EQ(Played("agent2_boom_inside"), inside);
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed(12.0f));
    }
}

// The hands point at what comes next: the safe 5 s after the start when it is still shut; the
// parcel when the safe was opened first.
TEST_F(AgentLevelTest, Agent2HintHandsFollowTheSteps) {
    Open(2);
    EXPECT_TRUE(Shown("Hand1"));
    h.Advance(5.2f);
    EXPECT_TRUE(Shown("Hand2"));
    Play("tap safe\n");
    EXPECT_FALSE(Shown("Hand2"));
    h.Advance(3.2f);
    EXPECT_TRUE(Shown("Hand1")) << "the safe first: the parcel is next";
    Play("tap Package\n");
    EXPECT_FALSE(Shown("Hand1"));
    h.Advance(3.2f);
    EXPECT_TRUE(Shown("Hand3")) << "the bomb to the open safe";
}

// ---- Agent4: the strip stopped with the 9's slot in the window

TEST_F(AgentLevelTest, Agent4TheNineInItsSlotInsideTheWindowWins) {
    Open(4);
    // The solution stops and starts the strip until the level is decided.
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_TRUE(Sent("c_level_complete_Agent_003"));
}

// The strip runs from the start: the 9 cannot be taken while it does, nor after a restart; a 9
// placed while its slot is outside the window wins only on a later stop inside it.
TEST_F(AgentLevelTest, Agent4TheNineIsPlacedOnlyWithTheStripStopped) {
    Open(4);
    const float start = At("Plate").x;
    h.Advance(1.0f);
    EXPECT_NEAR(At("Plate").x, start - 150.0f, 3.0f) << "150 a second to the left";
    Play("drag Nine nineTrig\n");
    EXPECT_TRUE(Shown("Nine")) << "not while the strip runs";
    Play("tap Car\ntap Car\ndrag Nine nineTrig\n");
    EXPECT_TRUE(Shown("Nine")) << "not after a restart";
    // Stopped with the slot right of the window (it starts at 950).
    Open(4);
    Play("tap Car\ndrag Nine nineTrig\n");
    EXPECT_TRUE(Shown("NineSnapped"));
    EXPECT_GT(At("NineSnapped").x, game::Agent4::kWindowRight);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("tap Car\n");
    ASSERT_TRUE(h.RunUntil([&] { return At("NineSnapped").x < 800.0f; }, 3.0f));
    Play("tap Car\n");
    EXPECT_TRUE(Passed());
}

// The window's edges: above its left one and up to its right one.
TEST_F(AgentLevelTest, Agent4TheWindowsEdges) {
    struct Case {
        float x;
        bool wins;
    };
    const Case cases[] = {{150.0f, false}, {151.0f, true}, {500.0f, true}, {850.0f, true}, {851.0f, false}, {1200.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Open(4);
        Play("tap Car\ndrag Nine nineTrig\ntap Car\n");
        auto& level = LevelOf<game::Agent4>();
        level.slideSpeed = 0.0f;
        Rect("NineSnapped").SetAnchoredPosition({c.x, 0.0f});
        Play("tap Car\n");
        if (c.wins) {
            EXPECT_FALSE(h.Get("Car").GetComponent<game::ButtonExtended>()->interactable) << "the strip freezes";
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(2.0f));
        }
    }
}

// ---- Agent5: every hidden item found

TEST_F(AgentLevelTest, Agent5EveryItemFoundWinsASecondLater) {
    Open(5);
    Play("tap Badge\ntap Key\ntap Camera\ntap Lipstick\n");
    EXPECT_EQ(LevelOf<game::Agent5>().count, 4);
    EXPECT_TRUE(Shown("BadgeCircle"));
    EXPECT_FALSE(Shown("BugCircle"));
    EXPECT_TRUE(StillUndecided(2.0f)) << "one is still hidden";
    Play("tap Bug\n");
    EXPECT_EQ(Played("agent5_found"), 5);
    h.Advance(0.9f);
    EXPECT_EQ(Effect(), nullptr);
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// Tapping one item again and again counts it once: the count never reaches the number of items.
TEST_F(AgentLevelTest, Agent5AnItemCountsOnce) {
    Open(5);
    Play("tap Camera\ntap Camera\ntap Camera\ntap Camera\ntap Camera\ntap Bug\n");
    EXPECT_EQ(LevelOf<game::Agent5>().count, 2);
    EXPECT_EQ(Played("agent5_found"), 2);
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

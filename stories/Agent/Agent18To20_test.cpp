#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent18.h"
#include "stories/Agent/Agent19.h"
#include "stories/Agent/Agent20.h"
#include "stories/Agent/AgentLevelTest.h"

namespace {

using agenttest::AgentLevelTest;

// ---- Agent18: the helicopter and the tank

TEST_F(AgentLevelTest, Agent18TheLeftLegKicksTheTankIntoTheHelicopter) {
    Open(18);
    const float start = At("Copter").x;
    h.Advance(1.0f);
    EXPECT_NEAR(At("Copter").x, start + 150.0f, 3.0f) << "150 units a second";
    Play("waitfor WinchLine\n");
    const float hanging = At("Copter").x;
    h.Advance(3.0f);
    EXPECT_EQ(At("Copter").x, hanging) << "it waits at the tank";
    EXPECT_TRUE(StillUndecided(0.1f));
    Solve();
    EXPECT_TRUE(Shown("TankTurretUp"));
    EXPECT_FALSE(Shown("Tank"));
    EXPECT_TRUE(Shown("Explosion"));
    EXPECT_EQ(Played("agent18_kick"), 1);
    const float y = At("Copter").y;
    h.Advance(0.5f);
    EXPECT_LT(At("Copter").y, y - 90.0f) << "it drops";
    EXPECT_FALSE(EffectCame(0.9f)) << "the tick 1.5 s after the kick";
    EXPECT_TRUE(Passed());
}

// Careless kicks: the left leg before the helicopter has come only turns the tank, and the
// helicopter flies on past it and gets away; the right leg beats the agent. Both reload, and the
// level can then be won.
TEST_F(AgentLevelTest, Agent18TheWrongKickLoses) {
    struct Case {
        const char* what;
        const char* moves;
        bool beaten;
    } cases[] = {{"the left leg too early", "tap LegLeft\n", false},
                 {"the right leg at the tank", "waitfor WinchLine\ntap LegRight\n", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(18);
        Play(c.moves);
        EXPECT_TRUE(Lost(6.0f));
        EXPECT_EQ(Shown("AgentDead"), c.beaten);
        EXPECT_EQ(Shown("TankTracksHit"), c.beaten);
        EXPECT_EQ(Shown("TankTurretUp"), !c.beaten);
        EXPECT_FALSE(Shown("Explosion"));
        EXPECT_EQ(At("Copter").x > 200.0f, !c.beaten) << "got away";
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// Once the level has ended, the legs do nothing: the right leg after the winning kick does not
// beat the agent (the level still passes), the left leg after the losing one does not bring the
// helicopter down (the level still reloads).
TEST_F(AgentLevelTest, Agent18TheLegsDoNothingOnceTheLevelHasEnded) {
    Open(18);
    Solve();
    Play("tap LegRight\n");
    EXPECT_TRUE(Shown("Agent"));
    EXPECT_FALSE(Shown("AgentDead"));
    EXPECT_FALSE(Shown("TankTracksHit"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());

    Open(18);
    Play("waitfor WinchLine\ntap LegRight\n");
    const engine::Vector2 copter = At("Copter");
    Play("tap LegLeft\n");
    h.Advance(0.5f);
    EXPECT_EQ(At("Copter"), copter);
    EXPECT_FALSE(Shown("Explosion"));
    EXPECT_FALSE(Shown("TankTurretUp"));
    EXPECT_EQ(Played("agent18_kick"), 1) << "only the winning kick of the first attempt";
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(Restarted());
}

// ---- Agent19: the umbrella and the roof's edge

TEST_F(AgentLevelTest, Agent19WithTheUmbrellaHeGlidesDown) {
    Open(19);
    Play("tap UmbrellaClosed\n");
    EXPECT_TRUE(Shown("umbOpen"));
    EXPECT_FALSE(Shown("UmbrellaClosed"));
    Play("drag Agent umbOpen\n");
    EXPECT_FALSE(Shown("umbOpen"));
    EXPECT_EQ(SpriteOf("Agent"), "agent19_agent_umbrella");
    EXPECT_FLOAT_EQ(Rect("Agent").localScale().x, 1.0f);
    EXPECT_EQ(Rect("Agent").sizeDelta(), engine::Vector2(220, 400)) << "the picture's own size";
    Play("drag Agent 240,1210\n");
    EXPECT_TRUE(StillUndecided(1.0f)) << "let go on the roof, he stays";
    Play("drag Agent agentTrig\n");
    EXPECT_FALSE(LevelOf<game::Agent19>().agent->GetComponent<game::DraggableItem>()->enabled());
    EXPECT_EQ(Played("agent19_glide"), 1);
    h.Advance(2.4f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "2.5 s of gliding";
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 0.2f));
    EXPECT_NEAR(Rect("Agent").position().x, Rect("Awning").position().x, 0.5f);
    EXPECT_TRUE(Passed());
}

// Without the umbrella, opened or not, he falls straight down, spinning, and the level reloads.
TEST_F(AgentLevelTest, Agent19WithoutTheUmbrellaHeFalls) {
    for (const char* moves : {"drag Agent agentTrig\n", "tap UmbrellaClosed\ndrag Agent agentTrig\n"}) {
        SCOPED_TRACE(moves);
        Open(19);
        const int falls = Played("agent19_fall");
        Play(moves);
        const float x = At("Agent").x;
        EXPECT_EQ(Played("agent19_fall"), falls + 1);
        EXPECT_FALSE(Lost(0.9f));
        EXPECT_TRUE(Lost(0.2f));
        EXPECT_FLOAT_EQ(At("Agent").x, x) << "straight down";
        EXPECT_NEAR(At("Agent").y, At("Awning").y, 0.5f);
        Play("drag Agent 240,1210\n");
        EXPECT_FLOAT_EQ(At("Agent").x, x) << "no drag after the jump";
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- Agent20: the showdown

namespace {

// Crates onto the shelf between two shots (one drop, or more joined by new lines), each shot
// let past by leaning back.
std::string Between(const std::vector<std::string>& drops) {
    std::string moves;
    for (const std::string& drop : drops) moves += "waitfor Gunfire\ndrag Belt LeanBack 3\ndrag " + drop + "\n";
    return moves + "waitfor CratesStill\n";
}

}  // namespace

// Twice from a fresh start: the same moves stack the same pile with the same three contacts,
// and the bullet comes back off the upper crate to Eddie.
TEST_F(AgentLevelTest, Agent20TheBulletBouncesBackToEddie) {
    std::vector<std::vector<engine::Vector2>> piles;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Open(20);
        auto& level = LevelOf<game::Agent20>();
        const auto before = h.AnalyticsEvents();
        const auto sent = std::count(before.begin(), before.end(), "c_complete_story_agent");
        for (const auto& box : level.boxes) EXPECT_TRUE(box->isKinematic()) << "on its hook";
        const int shots = Played("agent20_shot");
        h.Advance(1.9f);
        EXPECT_EQ(Played("agent20_shot"), shots) << "the first shot 2 s after the start";
        ASSERT_TRUE(h.RunUntil([&] { return Played("agent20_shot") == shots + 1; }, 0.2f));
        Play(Between({"box1 StackSpot", "box2 StackSpot"}));
        EXPECT_FALSE(level.boxes[0]->isKinematic());
        EXPECT_TRUE(level.boxes[2]->isKinematic()) << "never taken";
        EXPECT_EQ(level.count, 3);
        piles.push_back({At("box1"), At("box2"), At("box3")});
        const int bounces = Played("agent20_ricochet");
        Play("waitfor Gunfire\ndrag Belt LeanBack 7\n");
        EXPECT_EQ(Played("agent20_ricochet"), bounces + 1);
        ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 2.0f));
        EXPECT_TRUE(Shown("AgentHappy"));
        EXPECT_FALSE(Shown("AgentWorried"));
        EXPECT_EQ(SpriteOf("eddie"), "agent20_eddie_hit");
        EXPECT_EQ(Effect(), nullptr) << "the event goes out with the hit, before the tick";
        const auto events = h.AnalyticsEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "c_complete_story_agent"), sent + 1);
        EXPECT_FALSE(EffectCame(1.0f)) << "the tick 2.5 s after the hit";
        EXPECT_TRUE(Passed());
    }
    EXPECT_EQ(piles[0], piles[1]);
    EXPECT_NEAR(piles[0][1].y - piles[0][0].y, 120.0f, 1.0f) << "the second crate on the first";
}

// With any other count the bullet passes through the crates to the far edge and Eddie fires
// again: one crate, two side by side, three stacked.
TEST_F(AgentLevelTest, Agent20OnlyThreeContactsBounceTheBullet) {
    struct Case {
        const char* what;
        std::vector<std::string> drops;
        int count;
    } cases[] = {{"one crate", {"box1 StackSpot"}, 1},
                 {"two side by side", {"box1 ShelfLeft", "box2 ShelfRight"}, 2},
                 // The last two go on together, so no shot meets the pile while it holds three.
                 {"three stacked", {"box1 StackSpot", "box2 StackSpot\ndrag box3 StackSpot"}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(20);
        Play(Between(c.drops), 40.0f);
        auto& level = LevelOf<game::Agent20>();
        EXPECT_EQ(level.count, c.count);
        const int bounces = Played("agent20_ricochet"), shots = Played("agent20_shot");
        Play("waitfor Gunfire\ndrag Belt LeanBack 3\n");
        ASSERT_TRUE(h.RunUntil([&] { return Played("agent20_shot") == shots + 2; }, 3.0f))
            << "the shot went through to the far edge, and Eddie fired again";
        EXPECT_EQ(Played("agent20_ricochet"), bounces);
        EXPECT_FALSE(level.over);
    }
}

// Left upright, the agent is shot; the level reloads and can be won. Bending plays its sound
// below -50 degrees and straightening above -20.
TEST_F(AgentLevelTest, Agent20TheUprightAgentIsShot) {
    Open(20);
    EXPECT_TRUE(Lost(4.0f));
    EXPECT_TRUE(Restarted());
    Play(Between({"box1 StackSpot"}));
    EXPECT_EQ(Played("agent20_bend"), 1);
    EXPECT_EQ(Played("agent20_straighten"), 1);
    auto& level = LevelOf<game::Agent20>();
    EXPECT_EQ(level.agentBody->angle(), 0.0f) << "let go, he straightens up";
    EXPECT_TRUE(level.isUp);
    Play(Between({"box2 StackSpot"}) + "waitfor Gunfire\ndrag Belt LeanBack 7\n");
    EXPECT_TRUE(Passed());
}

}  // namespace

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Agent/Agent14.h"
#include "stories/Agent/Agent15.h"
#include "stories/Agent/Agent16.h"
#include "stories/Agent/Agent17.h"
#include "stories/Agent/AgentLevelTest.h"

namespace {

using agenttest::AgentLevelTest;

// An element's own z angle, 0..360.
float AngleZ(engine::RectTransform& rt) {
    const float z = std::fmod(rt.localEulerAngles().z + 360.0f, 360.0f);
    return z > 359.5f ? z - 360.0f : z;
}

// ---- Agent14: the pipe line and the big button

TEST_F(AgentLevelTest, Agent14TheWholeLineLightsTheButton) {
    Open(14);
    Play("tap Btn1\ntap Btn2\ntap Btn4\n");
    auto& level = LevelOf<game::Agent14>();
    EXPECT_TRUE(level.isBtn1 && level.isBtn2 && level.isBtn4) << "a flag flips with the press";
    EXPECT_EQ(SpriteOf("BigButton"), "agent14_button_red");
    EXPECT_FALSE(level.btn->interactable);
    // The loose piece checks the line at once: the flags say it is whole while pieces still turn.
    Play("drag line3 line3Trig\n");
    EXPECT_TRUE(Shown("line3Placed"));
    EXPECT_FALSE(Shown("line3"));
    EXPECT_EQ(SpriteOf("BigButton"), "agent14_button_green");
    EXPECT_TRUE(level.btn->interactable);
    EXPECT_EQ(Played("agent14_green"), 1);
    // The longest turn, 180 degrees at 50 a second, ends 3.6 s after its press; each turn's end
    // checks the line again.
    h.Advance(3.6f);
    EXPECT_NEAR(AngleZ(Rect("line1")), 0.0f, 0.5f);
    EXPECT_NEAR(AngleZ(Rect("line2")), 90.0f, 0.5f);
    EXPECT_NEAR(AngleZ(Rect("line4")), 270.0f, 0.5f);
    EXPECT_EQ(Played("agent14_green"), 4);
    Play("tap BigButton\ntap BigButton\n");
    EXPECT_TRUE(Passed());
}

// What a careless player tries: the big button first, the line with a piece left out or turned
// back. The button stays red and takes no press; then the level can still be won.
TEST_F(AgentLevelTest, Agent14TheButtonStaysRedUntilTheLineIsWhole) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {
        {"nothing done", ""},
        {"the loose piece left out", "tap Btn1\ntap Btn2\ntap Btn4\n"},
        {"one piece not turned", "tap Btn1\ntap Btn4\ndrag line3 line3Trig\n"},
        {"a piece turned twice comes back", "tap Btn1\ntap Btn2\ntap Btn4\ndrag line3 line3Trig\nwait 4\ntap Btn2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(14);
        Play(c.moves);
        h.Advance(4.0f);
        EXPECT_EQ(SpriteOf("BigButton"), "agent14_button_red");
        Play("tap BigButton\n");
        EXPECT_TRUE(StillUndecided(1.0f));
    }
    // The piece turned back clears its flag: one more press makes the line whole again.
    Play("tap Btn2\nwait 2\ntap BigButton\n");
    EXPECT_NEAR(AngleZ(Rect("line2")), 90.0f, 0.5f);
    EXPECT_TRUE(Passed());
}

// A second press during a turn takes over: the piece turns back and only that turn's end checks.
TEST_F(AgentLevelTest, Agent14APressDuringATurnTurnsItBack) {
    Open(14);
    Play("tap Btn2\ntap Btn4\ndrag line3 line3Trig\nwait 4\ntap Btn1\nwait 0.5\ntap Btn1\n");
    auto& level = LevelOf<game::Agent14>();
    EXPECT_FALSE(level.isBtn1);
    h.Advance(2.0f);
    EXPECT_NEAR(AngleZ(Rect("line1")), 90.0f, 0.5f);
    EXPECT_EQ(SpriteOf("BigButton"), "agent14_button_red");
    Play("tap Btn1\nwait 2\ntap BigButton\n");
    EXPECT_TRUE(Passed());
}

// ---- Agent15: the crossfire

TEST_F(AgentLevelTest, Agent15EachBulletHitsTheOtherGunman) {
    Open(15);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return LevelOf<game::Agent15>().over; }, 2.0f));
    EXPECT_FALSE(Shown("Bullet1"));
    EXPECT_FALSE(Shown("Bullet2"));
    EXPECT_EQ(Played("agent15_hit"), 1);
    h.Advance(1.1f);
    EXPECT_NEAR(AngleZ(Rect("guy1")), 270.0f, 0.5f);
    EXPECT_NEAR(AngleZ(Rect("guy2")), 270.0f, 0.5f);
    EXPECT_EQ(SpriteOf("AgentFace"), "agent15_face_happy");
    EXPECT_NEAR(AngleZ(Rect("agent")), 0.0f, 0.5f);
    EXPECT_FALSE(EffectCame(1.3f)) << "the tick 1.5 s after the fall";
    EXPECT_TRUE(Passed());
}

// The volleys: the first 3 s after the start, aimed at where the agent stands then; the bullets
// fly on past that point.
TEST_F(AgentLevelTest, Agent15TheBulletsAimWhereTheAgentStands) {
    Open(15);
    const engine::Vector2 muzzle = At("Bullet1");
    Play("drag agent 700,1300\n");
    h.Advance(2.9f - engine::Time::time());
    EXPECT_EQ(At("Bullet1"), muzzle);
    EXPECT_EQ(Played("agent15_shots"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return Played("agent15_shots") == 1; }, 0.3f));
    const engine::Vector2 agent = At("agent");
    const float aim = std::atan2(agent.y - muzzle.y, agent.x - muzzle.x) * 57.29578f;
    EXPECT_NEAR(Rect("Bullet1").eulerAngles().z, std::fmod(aim + 360.0f, 360.0f), 0.5f);
    Play("drag agent Cover 0.1\n");
    h.Advance(1.6f);
    const engine::Vector2 b = At("Bullet1");
    EXPECT_GT(b.x, agent.x) << "past where he stood";
    EXPECT_NEAR(std::atan2(b.y - muzzle.y, b.x - muzzle.x) * 57.29578f, aim, 3.0f);
    EXPECT_TRUE(StillUndecided(0.5f));
}

// The agent left standing, or left on the cross, is hit and falls; the level reloads and can
// then be won. After the hit no further volley comes.
TEST_F(AgentLevelTest, Agent15TheAgentInTheLineIsShot) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"left where he starts", ""}, {"left on the cross", "drag agent Crossfire\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(15);
        const int hits = Played("agent15_hit"), volleys = Played("agent15_shots");
        Play(c.moves);
        EXPECT_TRUE(Lost(7.0f));
        EXPECT_EQ(Played("agent15_hit"), hits + 1);
        EXPECT_FALSE(LevelOf<game::Agent15>().agent->GetComponent<game::DraggableItem>()->enabled());
        h.Advance(1.05f);
        EXPECT_NEAR(AngleZ(Rect("agent")), 270.0f, 0.5f);
        EXPECT_TRUE(Restarted());
        EXPECT_EQ(Played("agent15_shots"), volleys + 1) << "no further volley";
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- Agent16: the chase

TEST_F(AgentLevelTest, Agent16TheFlatTyreAndTheOpenGateWin) {
    Open(16);
    Solve();
    EXPECT_EQ(SpriteOf("CarWhite"), "agent16_car_white_flat");
    EXPECT_TRUE(Shown("GateOpenTop"));
    EXPECT_FALSE(Shown("gateClosed"));
    const engine::Vector2 villains = At("CarWhite");
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Agent"); }, 2.5f)) << "everybody boards";
    EXPECT_FALSE(Shown("Villain1"));
    EXPECT_TRUE(Sounding("agent16_engines"));
    EXPECT_FALSE(Sounding("agent16_run"));
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 6.0f));
    EXPECT_EQ(At("CarWhite"), villains) << "a car with a flat tyre never leaves";
    EXPECT_TRUE(Passed());
}

// Careless chases: the gate left shut crashes the agent's car (the cross 1 s later); the
// villains left with a whole tyre get away, and reaching the finish then fails at once. A gate
// opened after the crash saves nothing. Each reloads and can then be won.
TEST_F(AgentLevelTest, Agent16TheGateAndTheTyreBothMatter) {
    struct Case {
        const char* what;
        const char* moves;
        bool crash;
        bool decidedDuringMoves;
    } cases[] = {{"nothing done", "", true, false},
                 {"the nail only", "drag Nail tyre_nailTrig\n", true, false},
                 {"the gate only", "tap GateButton\n", false, false},
                 {"the gate opened late", "drag Nail tyre_nailTrig\nwaitfor Explosion\ntap GateButton\n", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(16);
        const int crashes = Played("agent16_crash");
        Play(c.moves);
        EXPECT_TRUE(Lost(8.0f));
        EXPECT_EQ(Shown("Explosion"), c.crash);
        EXPECT_EQ(Played("agent16_crash"), crashes + (c.crash ? 1 : 0));
        if (c.crash && !c.decidedDuringMoves) {
            EXPECT_FALSE(EffectCame(0.9f)) << "the cross after a crash waits 1 s";
        }
        EXPECT_TRUE(EffectCame(1.1f));
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed());
}

// The nail put in after the villains' car has left stops it where it is, and still counts.
TEST_F(AgentLevelTest, Agent16ANailInTheMovingCarStopsIt) {
    Open(16);
    const float start = At("CarWhite").x;
    ASSERT_TRUE(h.RunUntil([&] { return At("CarWhite").x > start + 60.0f; }, 3.0f));
    Play("drag Nail tyre_nailTrig 0.2\n");
    const float stopped = At("CarWhite").x;
    EXPECT_GT(stopped, start + 60.0f);
    Play("tap GateButton\n");
    h.Advance(1.0f);
    EXPECT_EQ(At("CarWhite").x, stopped);
    EXPECT_FALSE(LevelOf<game::Agent16>().nail->enabled());
    EXPECT_TRUE(Passed());
}

// ---- Agent17: the bomb under the x-ray

TEST_F(AgentLevelTest, Agent17TwoBlowsOnTheBombWin) {
    Open(17);
    Play("drag XRay xraybombtrig\n");
    EXPECT_TRUE(LevelOf<game::Agent17>().isSeen);
    EXPECT_EQ(Rect("BombXray").position(), Rect("BombPlace").position()) << "the picture stays over the bomb";
    Play("drag XRay 300,1400\n");
    EXPECT_EQ(Rect("BombXray").position(), Rect("BombPlace").position());
    const engine::Vector2 home = At("Hammer");
    Play("drag Hammer xraybombtrig\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("HammerHitting"); }, 0.2f));
    EXPECT_FALSE(Shown("Hammer")) << "the hammer cannot be taken during the blow";
    ASSERT_TRUE(h.RunUntil([] { return Shown("Crack1"); }, 0.8f));
    EXPECT_TRUE(Shown("Hammer"));
    EXPECT_EQ(At("Hammer"), home) << "back on its hook";
    EXPECT_EQ(Played("agent17_hit_first"), 1);
    EXPECT_TRUE(StillUndecided(1.0f)) << "one blow only cracks it";
    Play("drag Hammer xraybombtrig\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("Crack2"); }, 0.8f));
    EXPECT_FALSE(Shown("Crack1"));
    EXPECT_EQ(Played("agent17_hit_second"), 1);
    EXPECT_FALSE(LevelOf<game::Agent17>().hammer->GetComponent<game::DraggableItem>()->enabled());
    EXPECT_FALSE(EffectCame(1.4f)) << "the tick 1.5 s after the second blow";
    EXPECT_TRUE(Passed());
}

// The hammer on the bomb before the scanner has found it does nothing; once found, it strikes.
TEST_F(AgentLevelTest, Agent17NoBlowBeforeTheScan) {
    Open(17);
    Play("drag Hammer xraybombtrig\n");
    EXPECT_FALSE(StillUndecided(0.0f) && Shown("HammerHitting"));
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_FALSE(Shown("Crack1"));
    EXPECT_TRUE(Shown("Hammer"));
    Play("drag Hammer 800,300\ndrag XRay xraybombtrig\n");
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/CaptainMary/CaptainMary5.h"
#include "stories/CaptainMary/CaptainMary6.h"
#include "stories/CaptainMary/CaptainMary7.h"
#include "stories/CaptainMary/CaptainMary8.h"
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

// ---- CaptainMary5: the sleepwalkers

TEST_F(CaptainMaryLevelTest, Mary5FourMushroomsStopBothSailors) {
    Open(5);
    EXPECT_TRUE(Playing("mary5_steps"));
    const float x0 = At("Sailor1").x;
    h.Advance(1.0f);
    const auto& l5 = LevelOf<game::CaptainMary5>();
    EXPECT_NEAR(l5.dir.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(At("Sailor1").x - x0, 100.0f * l5.dir.x, 2.0f) << "100 units a second towards the edge";
    EXPECT_NEAR(At("Sailor1").y, game::ExtensionMethods::Map(At("Sailor1").x, 53, 222, 59, 108), 0.01f);
    Play("drag Shroom3 mushroomL1\n");
    EXPECT_EQ(Played("mary5_pick"), 1);
    EXPECT_TRUE(Drawn("mushroomL1"));
    EXPECT_TRUE(Shown("Sailor1Asleep")) << "one mushroom does not wake him";
    Play("drag Shroom4 mushroomR1\n");
    EXPECT_EQ(Played("mary5_pick"), 2);
    EXPECT_TRUE(Shown("Sailor1Awake"));
    const float stopped = At("Sailor1").x;
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(At("Sailor1").x, stopped);
    EXPECT_FALSE(h.Get("Sailor1").GetComponent<game::DraggableItem>()->enabled());
    Play("drag Shroom1 mushroomL2\ndrag Shroom2 mushroomR2\n");
    EXPECT_TRUE(Shown("Sailor2Awake"));
    EXPECT_FALSE(Playing("mary5_steps"));
    EXPECT_TRUE(EffectAfter(1.5f));
    EXPECT_TRUE(Passed());
}

// One sailor woken and the other left walking, or a walking one dragged over the edge: he falls,
// the level fails once and can then be won.
TEST_F(CaptainMaryLevelTest, Mary5ASailorOverTheEdgeFails) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"only the first woken", "drag Shroom3 mushroomL1\ndrag Shroom4 mushroomR1\nwait 12\n"},
        {"dragged to the edge", "drag Sailor2 1000,700 0.6\n"},
        {"a mushroom on a filled slot", "drag Shroom3 mushroomL1\ndrag Shroom4 mushroomL1\nwait 12\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(5);
        Play(c.moves, 30.0f);
        EXPECT_TRUE(Lost(10.0f));
        EXPECT_FALSE(h.Get("Sailor1").GetComponent<game::DraggableItem>()->enabled());
        EXPECT_FALSE(h.Get("Sailor2").GetComponent<game::DraggableItem>()->enabled());
    }
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Both over the edge in one frame: both fall, and the level fails once.
TEST_F(CaptainMaryLevelTest, Mary5BothOverTheEdgeAtOnceFailOnce) {
    Open(5);
    int failures = 0;
    auto sub = game::LevelBase::OnLevelFailed().AddListener([&](int) { ++failures; });
    const float edge = At("CliffEdge").x;
    Rect("Sailor1").SetAnchoredPosition({edge - 0.5f, 0.0f});
    Rect("Sailor2").SetAnchoredPosition({edge - 0.5f, 0.0f});
    h.Step();
    EXPECT_TRUE(LevelOf<game::CaptainMary5>().over);
    EXPECT_EQ(failures, 1);
    Play("drag Shroom3 mushroomL1\n");
    EXPECT_FALSE(Drawn("mushroomL1")) << "nothing is filled after the fall";
    EXPECT_TRUE(Shown("Shroom3"));
    h.Advance(1.0f);
    EXPECT_LT(At("Sailor1").y, -200.0f);
    EXPECT_LT(At("Sailor2").y, -200.0f) << "the second falls too";
    EXPECT_EQ(failures, 1);
    game::LevelBase::OnLevelFailed().RemoveListener(sub);
}

// The edge itself is over it; the cross comes 2 s after the fall.
TEST_F(CaptainMaryLevelTest, Mary5TheEdgeIsTheFallLine) {
    struct Case {
        float short_;
        bool falls;
    };
    const Case cases[] = {{0.01f, false}, {0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.short_);
        Open(5);
        auto& l = LevelOf<game::CaptainMary5>();
        l.speed = 0.0f;
        Rect("Sailor2").SetAnchoredPosition({At("CliffEdge").x - c.short_, 0.0f});
        h.Step();
        EXPECT_EQ(l.over, c.falls);
        if (c.falls) {
            EXPECT_TRUE(EffectAfter(2.0f));
        } else {
            EXPECT_TRUE(StillUndecided(2.5f));
        }
    }
}

// ---- CaptainMary6: the recoil

TEST_F(CaptainMaryLevelTest, Mary6ThreeShotsToTheLeftSailTheShipAway) {
    Open(6);
    auto& l = LevelOf<game::CaptainMary6>();
    // Up, right, left and up again; a press during a turn is ignored.
    Play("tap cannon\ntap cannon\n");
    EXPECT_EQ(l.cannonDir, 1);
    Play("wait 0.6\n");
    EXPECT_NEAR(AngleOf("cannon"), -90.0f, 0.5f);
    // A shot to the right comes back after 3 s to where it lay.
    const engine::Vector2 home = At("Ball4");
    Play("drag Ball4 cannon\n");
    EXPECT_EQ(Played("mary6_shot"), 1);
    h.Advance(1.0f);
    EXPECT_GT(Rect("Ball4").position().x, 900.0f);
    h.Advance(1.7f);
    EXPECT_GT(Rect("Ball4").position().x, 900.0f) << "away for 3 s";
    h.Advance(0.3f);
    EXPECT_NEAR(At("Ball4").x, home.x, 0.01f);
    EXPECT_NEAR(At("Ball4").y, home.y, 0.01f);
    EXPECT_TRUE(h.Get("Ball4").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_NEAR(At("Ship").x, -100.0f, 0.01f) << "no recoil";
    Play("tap cannon\nwait 0.6\n");
    EXPECT_EQ(l.cannonDir, 2);
    const float xs[] = {50.0f, 150.0f};
    for (int shot = 0; shot < 2; ++shot) {
        Play("drag Ball" + std::to_string(shot + 1) + " cannon\nwait 0.6\n");
        EXPECT_NEAR(At("Ship").x, xs[shot], 0.01f);
        EXPECT_NEAR(At("Ship").y, 426.0f, 0.01f);
    }
    EXPECT_TRUE(StillUndecided(4.0f)) << "two shots are not enough, and the balls fired left stay gone";
    EXPECT_LT(Rect("Ball1").position().x, -1000.0f);
    EXPECT_FALSE(h.Get("Ball1").GetComponent<game::DraggableItem>()->enabled());
    Play("drag Ball3 cannon\n");
    EXPECT_EQ(Played("mary6_sail_away"), 1);
    EXPECT_TRUE(EffectCame(1.6f));
    EXPECT_GT(At("Ship").x, 500.0f);
    EXPECT_TRUE(Passed());
}

// Three presses bring the cannon round to up again; a ball dropped while it turns is not taken.
TEST_F(CaptainMaryLevelTest, Mary6TheCannonCyclesAndIgnoresBallsWhileTurning) {
    Open(6);
    auto& l = LevelOf<game::CaptainMary6>();
    for (int expected : {1, 2, 0}) {
        Play("tap cannon\nwait 0.6\n");
        EXPECT_EQ(l.cannonDir, expected);
    }
    EXPECT_NEAR(AngleOf("cannon"), 0.0f, 0.5f);
    Play("tap cannon\ndrag Ball1 cannon 0.2\n");
    EXPECT_EQ(Played("mary6_shot"), 0);
    EXPECT_FALSE(l.cannon->interactable);
}

// Once the ship has sailed, the cannon takes no more balls.
TEST_F(CaptainMaryLevelTest, Mary6NoShotAfterTheShipHasSailed) {
    Open(6);
    Solve();
    ASSERT_TRUE(LevelOf<game::CaptainMary6>().over);
    Play("drag Ball4 cannon\n");
    EXPECT_EQ(Played("mary6_shot"), 3);
    EXPECT_EQ(Played("mary6_sail_away"), 1);
    EXPECT_TRUE(Shown("Ball4"));
}

// ---- CaptainMary7: the storm

// The crew kept amidships never shifts the heel: she goes over; at exactly 25 degrees she is safe.
TEST_F(CaptainMaryLevelTest, Mary7TheCrewLeftAmidshipsCapsizes) {
    Open(7);
    auto& l = LevelOf<game::CaptainMary7>();
    ASSERT_TRUE(h.RunUntil([&] { return AngleOf("Ship") <= -20.0f; }, 3.0f));
    EXPECT_TRUE(l.isRight);
    EXPECT_FALSE(l.over);
    EXPECT_TRUE(Lost(1.0f));
    EXPECT_FALSE(h.Get("Crew").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_LT(AngleOf("Ship"), -25.0f);
    ASSERT_TRUE(Restarted());
    SolveWithin(30.0f);
    EXPECT_TRUE(Passed());
}

TEST_F(CaptainMaryLevelTest, Mary7TheHeelFollowsTheRailTheCrewLastReached) {
    Open(7);
    auto& l = LevelOf<game::CaptainMary7>();
    struct Case {
        float x;
        bool isRight;
    };
    // Between the marks at -202 and 202 the heel keeps its way; beyond the limits the crew is held.
    const Case cases[] = {{-150.0f, true}, {-210.0f, false}, {0.0f, false}, {150.0f, false}, {210.0f, true},
                          {-100.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Rect("Crew").SetAnchoredPosition({c.x, -47.5f});
        Rect("Ship").SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        h.Step();
        EXPECT_EQ(l.isRight, c.isRight);
        EXPECT_FLOAT_EQ(Rect("Crew").anchoredPosition().y, -47.5f);
    }
    Rect("Crew").SetAnchoredPosition({900.0f, 0.0f});
    h.Step();
    EXPECT_FLOAT_EQ(Rect("Crew").anchoredPosition().x, 302.0f);
    // 25 degrees either way is the last safe heel.
    l.fallSpeed = 0.0f;
    for (float heel : {-25.0f, 25.0f}) {
        Rect("Ship").SetLocalEulerAngles({0.0f, 0.0f, heel});
        h.Step();
        EXPECT_FALSE(l.over) << heel;
    }
    Rect("Ship").SetLocalEulerAngles({0.0f, 0.0f, 25.1f});
    h.Step();
    EXPECT_TRUE(l.over);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
}

TEST_F(CaptainMaryLevelTest, Mary7FifteenSecondsAfloatWin) {
    Open(7);
    auto& l = LevelOf<game::CaptainMary7>();
    // The crew sent to the high rail whenever she heels past 10 degrees.
    float worst = 0.0f;
    for (int frame = 0; frame < 20 * 60 && !l.over; ++frame) {
        const float heel = AngleOf("Ship");
        worst = std::max(worst, std::fabs(heel));
        if (heel < -10.0f) Rect("Crew").SetAnchoredPosition({-280.0f, -47.5f});
        if (heel > 10.0f) Rect("Crew").SetAnchoredPosition({280.0f, -47.5f});
        h.Step();
    }
    EXPECT_TRUE(l.over);
    EXPECT_GE(l.timer, 15.0f);
    EXPECT_LT(l.timer, 15.0f + 1.5f / 60.0f);
    EXPECT_LE(worst, 25.0f);
    EXPECT_TRUE(EffectCame(0.05f)) << "the tick without a wait";
    EXPECT_FALSE(h.Get("Crew").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(Passed());
}

// ---- CaptainMary8: the bearings

TEST_F(CaptainMaryLevelTest, Mary8TwoBearingsBringTheIslandsClose) {
    Open(8);
    EXPECT_FLOAT_EQ(Rect("Island1").localScale().x, 0.0f);
    Solve();
    EXPECT_TRUE(EffectCame(4.6f));
    EXPECT_NEAR(Rect("Island2").localScale().x, 1.6f, 1e-3f);
    EXPECT_NEAR(Rect("Island2").position().x, Rect("Island2Near").position().x, 0.5f);
    EXPECT_NEAR(Rect("Island1").localScale().x, 1.8f, 1e-3f) << "the first one stays";
    EXPECT_EQ(Played("mary8_closer"), 1);
    EXPECT_FALSE(h.Get("Wheel").GetComponent<game::RotateableItem>()->enabled());
    EXPECT_TRUE(Passed());
}

// The bearing windows, edges outside; the timer climbs inside and falls back outside.
TEST_F(CaptainMaryLevelTest, Mary8TheBearingWindows) {
    Open(8);
    auto& l = LevelOf<game::CaptainMary8>();
    struct Case {
        int stage;
        float angle;
        bool inside;
    };
    const Case cases[] = {{0, 158.0f, false}, {0, 158.5f, true}, {0, 242.5f, true}, {0, 243.0f, false},
                          {0, 200.0f - 360.0f, true}, {1, 92.0f, false}, {1, 92.5f, true}, {1, 148.5f, true},
                          {1, 149.0f, false}, {1, 120.0f, true}, {1, 200.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        l.stage = c.stage;
        l.timer = 1.0f;
        l.wheel->SetAngle(c.angle);
        h.Step();
        if (c.inside) EXPECT_GT(l.timer, 1.0f);
        else EXPECT_LT(l.timer, 1.0f);
        EXPECT_EQ(l.stage, c.stage);
        if (c.stage == 0) {
            EXPECT_EQ(Played("mary8_closer") + Played("mary8_away"), 0) << "the first island is silent";
        }
    }
    // A timer that would drop below 0 stops at 0; reaching 3 s moves on to the second island
    // with the timer afresh.
    l.stage = 0;
    l.timer = 0.001f;
    l.wheel->SetAngle(0.0f);
    h.Step();
    EXPECT_FLOAT_EQ(l.timer, 0.0f);
    l.timer = 2.999f;
    l.wheel->SetAngle(200.0f);
    h.Step();
    EXPECT_EQ(l.stage, 1);
    EXPECT_FLOAT_EQ(l.timer, 0.0f);
    EXPECT_FALSE(l.over);
    // Leaving halfway: the second island drifts back at the speed it came, with the other sound.
    l.stage = 1;
    l.timer = 0.0f;
    l.wheel->SetAngle(200.0f);
    h.Advance(0.5f);
    const int closer = Played("mary8_closer");
    const int away = Played("mary8_away");
    l.wheel->SetAngle(120.0f);
    h.Advance(1.5f);
    EXPECT_NEAR(Rect("Island2").localScale().x, 0.8f, 0.05f);
    EXPECT_EQ(Played("mary8_closer"), closer + 1);
    l.wheel->SetAngle(200.0f);
    h.Advance(0.75f);
    EXPECT_NEAR(Rect("Island2").localScale().x, 0.4f, 0.05f);
    EXPECT_EQ(Played("mary8_away"), away + 1);
    EXPECT_EQ(Played("mary8_closer"), closer + 1);
    EXPECT_FALSE(Playing("mary8_closer"));
    EXPECT_TRUE(StillUndecided(2.0f));
}

}  // namespace

#include <functional>
#include <string>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticle.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "stories/Agent/Agent6.h"
#include "stories/Agent/Agent7.h"
#include "stories/Agent/Agent8.h"
#include "stories/Agent/Agent9.h"
#include "stories/Agent/AgentLevelTest.h"

namespace {

using agenttest::AgentLevelTest;

// ---- Agent6: blue inside 19..31 s, then red at 21 s or less

class Agent6Test : public AgentLevelTest {
protected:
    std::string Clock() { return h.Get("Sayac").GetComponent<engine::Text>()->text(); }
    // Cuts a cable with `left` seconds on the clock: the scissors go back to their place and then
    // just below the cable, clear of both, so that the cut itself takes a few frames.
    void CutAt(const char* cable, float left) {
        const std::string near = std::string(cable) == "cableBlue" ? "260,810" : "820,810";
        Play("drag Makas 540,360\ndrag Makas " + near + "\n");
        LevelOf<game::Agent6>().timer = left;
        Play(std::string("drag Makas ") + cable + " 0.02\n");
    }
};

TEST_F(Agent6Test, BlueThenRedInTheirWindowsWin) {
    Open(6);
    EXPECT_EQ(Clock(), "00:40");
    // The solution waits for the lamps at 30 s and 20 s.
    Play(*content::SolutionOf("Agent6"), 30.0f);
    EXPECT_FALSE(Shown("cableBlue"));
    EXPECT_FALSE(Shown("cableRed"));
    const float left = LevelOf<game::Agent6>().timer;
    EXPECT_LE(left, game::Agent6::kRedMax);
    EXPECT_GT(left, 19.0f);
    EXPECT_TRUE(Passed());
    // Once a shown second changes: 40 down to the cut of the red cable.
    EXPECT_EQ(Played("agent6_tick"), 40 - static_cast<int>(left + 0.5f));
}

TEST(Agent6ClockTest, ShowsWholeSecondsWithTwoDigits) {
    struct Case {
        float left;
        const char* shown;
    };
    const Case cases[] = {{40.0f, "00:40"}, {39.6f, "00:40"}, {39.4f, "00:39"}, {9.5f, "00:10"}, {9.4f, "00:09"}, {0.2f, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(game::Agent6::Shown(c.left), c.shown) << c.left;
}

// The cuts at the edges of their windows, and in the wrong order.
TEST_F(Agent6Test, EachCutCountsOnlyInsideItsWindow) {
    struct Case {
        const char* name;
        float blueAt;     // 0: no blue cut
        float redAt;      // 0: no red cut
        bool redFirst;
        bool lost;        // goes off at a cut
        bool won;
    };
    const Case cases[] = {
        {"blue at 31", 31.03f, 0, false, false, false},
        {"blue at 31.1", 31.2f, 0, false, true, false},
        {"blue at 19", 19.12f, 0, false, false, false},
        {"blue at 18.9", 18.85f, 0, false, true, false},
        {"blue, then red at 21", 25.0f, 21.02f, false, false, true},
        {"blue, then red at 21.1", 25.0f, 21.2f, false, true, false},
        {"red first at 21", 20.5f, 21.02f, true, false, false},
        {"red before blue's window", 0, 35.0f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(6);
        if (c.redFirst) {
            CutAt("cableRed", c.redAt);
            CutAt("cableBlue", c.blueAt);
        } else {
            if (c.blueAt > 0) CutAt("cableBlue", c.blueAt);
            if (c.redAt > 0 && !LevelOf<game::Agent6>().over) CutAt("cableRed", c.redAt);
        }
        if (c.won) {
            EXPECT_TRUE(Passed());
            continue;
        }
        if (c.lost) {
            EXPECT_TRUE(Shown("Explosion"));
            EXPECT_FALSE(Shown("Bomb"));
            EXPECT_TRUE(Restarted(8.0f));
            continue;
        }
        EXPECT_FALSE(Shown("Explosion"));
        // Not won: the count runs out and the bomb goes off.
        LevelOf<game::Agent6>().timer = 0.5f;
        EXPECT_TRUE(Lost(1.0f));
        EXPECT_EQ(Clock(), "00:00");
        EXPECT_TRUE(Restarted(8.0f));
    }
    Play(*content::SolutionOf("Agent6"), 30.0f);
    EXPECT_TRUE(Passed());
}

// ---- Agent7: powder, then quick strokes over the phone

class Agent7Test : public AgentLevelTest {
protected:
    // Quick strokes to and fro over an object centred at screen `x`,`y` (canvas units 80 either
    // side), until `done` holds; false when 20 strokes did not do it.
    bool Brush(int x, int y, const std::function<bool()>& done) {
        for (int stroke = 0; stroke < 20; ++stroke) {
            const int to = stroke % 2 ? x + 80 : x - 80;
            Play("drag Comb " + std::to_string(to) + "," + std::to_string(y) + " 0.3\n");
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(Agent7Test, ThePrintsOnThePhoneWin) {
    Open(7);
    Play("drag Comb powder\n");
    EXPECT_EQ(SpriteOf("Comb"), "CombPowdered");
    EXPECT_EQ(Played("agent7_dip"), 1);
    Play("drag Comb phone\n");
    ASSERT_TRUE(Brush(540, 810, [&] { return Shown("PhonePrints"); }));
    EXPECT_FALSE(Shown("phone"));
    EXPECT_EQ(SpriteOf("Comb"), "Comb") << "the powder is used up";
    EXPECT_FALSE(Sounding("agent7_brushing"));
    EXPECT_FALSE(h.Get("Dust").GetComponent<engine::UIParticle>()->enabled());
    EXPECT_TRUE(Passed());
}

// Brushing without powder, or slowly, shows nothing; the glass's prints do not win and use the
// powder up, so the phone needs a fresh dip.
TEST_F(Agent7Test, OnlyAPowderedQuickBrushShowsPrints) {
    Open(7);
    Play("drag Comb phone\n");
    EXPECT_FALSE(Brush(540, 810, [&] { return Shown("PhonePrints"); })) << "no powder";

    Open(7);
    Play("drag Comb powder\ndrag Comb phone\n");
    Play("drag Comb 460,810 4\ndrag Comb 620,810 4\n");
    EXPECT_FALSE(Shown("PhonePrints")) << "too slow";
    EXPECT_FALSE(Sounding("agent7_brushing"));

    Open(7);
    Play("drag Comb powder\ndrag Comb glass\n");
    ASSERT_TRUE(Brush(240, 1310, [&] { return Shown("GlassPrints"); }));
    EXPECT_EQ(SpriteOf("Comb"), "Comb");
    Play("drag Comb phone\n");
    EXPECT_FALSE(Brush(540, 810, [&] { return Shown("PhonePrints"); })) << "the powder went on the glass";
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Comb powder\ndrag Comb phone\n");
    ASSERT_TRUE(Brush(540, 810, [&] { return Shown("PhonePrints"); }));
    EXPECT_TRUE(Passed());
}

// ---- Agent8: the fan blows the hair away, the glasses come loose

TEST_F(AgentLevelTest, Agent8TheHairBlownAwayFreesTheGlasses) {
    Open(8);
    const engine::Vector2 hairStart = At("hair");
    Play("drag Glasses 540,900\n");
    EXPECT_EQ(At("Glasses"), engine::Vector2(0, 380)) << "held by the hair";
    Play("drag Fan 420,1520\n");
    EXPECT_EQ(Played("agent8_blow"), 2) << "the wig and the hair, once each";
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Glasses").GetComponent<game::DraggableItem>()->enabled(); }, 3.0f));
    EXPECT_GT((At("hair") - hairStart).magnitude(), 50.0f);
    EXPECT_GT(At("hair").x, hairStart.x) << "blown away from the fan";
    EXPECT_EQ(At("HairBack"), At("hair"));
    Play("drag Glasses 540,1200 0.3\n");
    EXPECT_TRUE(Passed());
}

// Only the hair frees the glasses: the wig alone, or a fan set down on the hair's centre (which
// blows nowhere), leaves them held; and the blown things come to rest once the fan has gone.
TEST_F(AgentLevelTest, Agent8TheWigAloneFreesNothing) {
    Open(8);
    // Round the head and down onto the wig from above.
    Play("drag Fan 1000,900\ndrag Fan 1000,1850\ndrag Fan 540,1720\n");
    EXPECT_EQ(Played("agent8_blow"), 1);
    h.Advance(4.0f);
    const engine::Vector2 wig = At("peruk");
    h.Advance(1.0f);
    EXPECT_EQ(At("peruk"), wig) << "at rest";
    EXPECT_FALSE(h.Get("Glasses").GetComponent<game::DraggableItem>()->enabled());
    Play("drag Glasses 540,900\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The glasses win once more than 50 units from their start, whatever the direction.
TEST_F(AgentLevelTest, Agent8TheGlassesWinPastFiftyUnits) {
    struct Case {
        engine::Vector2 by;
        bool wins;
    };
    const Case cases[] = {{{50, 0}, false}, {{0, -50}, false}, {{51, 0}, true}, {{-36, -36}, true}, {{0, 60}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.by.x << "," << c.by.y);
        Open(8);
        Play("drag Fan 420,1520\n");
        ASSERT_TRUE(h.RunUntil([&] { return h.Get("Glasses").GetComponent<game::DraggableItem>()->enabled(); }, 3.0f));
        Rect("Glasses").SetAnchoredPosition(engine::Vector2(0, 380) + c.by);
        if (c.wins) EXPECT_TRUE(Passed());
        else EXPECT_TRUE(StillUndecided(1.0f));
    }
}

// ---- Agent9: the car runs the villain over before the agent arrives

TEST_F(AgentLevelTest, Agent9TheCarHitsTheVillainFirst) {
    Open(9);
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return Played("agent9_hit") > 0; }, 3.0f));
    EXPECT_TRUE(Shown("Green"));
    EXPECT_FALSE(Shown("Red"));
    EXPECT_FALSE(Sounding("agent9_run"));
    EXPECT_FALSE(Sounding("agent9_engine"));
    const engine::Vector2 agentAt = At("Agent");
    // The hit stops the agent: his arrival can no longer lose the level.
    h.Advance(1.0f);
    EXPECT_EQ(At("Agent"), agentAt);
    EXPECT_NEAR(Rect("Badguy").localEulerAngles().z, 270.0f, 0.5f);
    EXPECT_TRUE(Passed());
    EXPECT_NE(AttemptOutcome(), Outcome::Failed);
}

// Waiting, or the lid without the button: the agent arrives after 10 s and the level is lost;
// the button cannot be pressed before the lid is open.
TEST_F(AgentLevelTest, Agent9TheAgentsArrivalLoses) {
    Open(9);
    PlayMissing("tap Button\n", "Button");
    Play("tap Lid\n");
    EXPECT_FALSE(Lost(9.0f));
    EXPECT_TRUE(Lost(1.5f));
    EXPECT_EQ(Played("agent9_hit"), 0);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Once the agent has arrived the attempt is lost: a car that reaches the villain afterwards is
// ignored (no hit, no hop, no tick), and the scene reloads.
TEST_F(AgentLevelTest, Agent9ACarHitAfterTheLossIsIgnored) {
    Open(9);
    ASSERT_TRUE(Lost(11.0f));
    Rect("car").SetAnchoredPosition(At("Badguy"));
    h.Steps(3);
    EXPECT_EQ(Played("agent9_hit"), 0);
    EXPECT_NEAR(Rect("Badguy").localEulerAngles().z, 0.0f, 0.01f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    EXPECT_TRUE(Restarted());
}

}  // namespace

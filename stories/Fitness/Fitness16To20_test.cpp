#include <algorithm>
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "stories/Fitness/Fitness16.h"
#include "stories/Fitness/FitnessLevelTest.h"

namespace {

using fitnesstest::FitnessLevelTest;

// ---- Fitness16: the balance

TEST_F(FitnessLevelTest, Fitness16TenSecondsOnOneLegWin) {
    Open(16);
    const float start = engine::Time::time();
    Solve();
    EXPECT_EQ(AngleOf("Girl"), AngleOf("Board")) << "girl and board tilt together";
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - start, 10.0f, 0.05f);
    EXPECT_TRUE(Passed());
}

// Pushed too little, the wrong way or not at all, she tips over: at 45 degrees to the left
// (4.5 s without a push) or at -60 to the right; the level reloads and can be won.
TEST_F(FitnessLevelTest, Fitness16SheFallsAtEitherLimit) {
    struct Case {
        const char* name;
        const char* moves;
        float fallsAt;
        float angle;
    };
    const Case cases[] = {
        {"no push", "", 4.5f, 45.0f},
        {"the left pad swiped the wrong way", "wait 1\nswipe PadL left\n", 4.5f, 45.0f},
        {"the right pad, which pushes the same way", "wait 1\nswipe PadR left\n", 4.5f, 45.0f},
        {"pushed right once", "wait 1\nswipe PadL right\n", 7.15f, -60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(16);
        const float start = engine::Time::time();
        Play(c.moves);
        EXPECT_FALSE(Lost(c.fallsAt - 0.15f - (engine::Time::time() - start)));
        EXPECT_TRUE(Lost(0.3f));
        EXPECT_NEAR(AngleOf("Girl"), c.angle, 2.0f);
        EXPECT_FALSE(EffectCame(0.9f)) << "the cross 1 s after the fall";
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// A push against the tilt brings her back at ten times the drift, then she drifts on past
// upright at the drift's speed; a push that changes nothing plays no sound.
TEST_F(FitnessLevelTest, Fitness16APushBringsHerBackFast) {
    Open(16);
    Play("swipe PadR left\n");
    EXPECT_EQ(Played("fitness16_push"), 0) << "she drifts left already";
    Play("wait 2.5\nswipe PadL right\n");
    EXPECT_EQ(Played("fitness16_push"), 1);
    const float a = AngleOf("Girl");
    ASSERT_GT(a, 6.0f);
    h.Advance(0.05f);
    EXPECT_NEAR(AngleOf("Girl"), a - 5.0f, 0.5f);
    h.Advance(a / 100.0f - 0.05f);
    const float b = AngleOf("Girl");
    EXPECT_LT(b, 0.0f);
    EXPECT_GT(b, -1.5f);
    h.Advance(1.0f);
    EXPECT_NEAR(AngleOf("Girl"), b - 10.0f, 0.5f);
    Play("swipe PadL right\n");
    EXPECT_EQ(Played("fitness16_push"), 1);
    h.Advance(2.0f);
    const float c = AngleOf("Girl");
    Play("swipe PadR left\n");
    EXPECT_EQ(Played("fitness16_push"), 2);
    const float d = AngleOf("Girl");
    ASSERT_LT(d, -3.0f);
    EXPECT_GT(d, c + 2.0f) << "back to the left fast";
    h.Advance(0.03f);
    EXPECT_NEAR(AngleOf("Girl"), d + 3.0f, 0.5f);
}

// She falls at exactly 45 and -60 degrees (with the drift held still), not a tenth short.
TEST_F(FitnessLevelTest, Fitness16TheLimitsCountAsFalls) {
    for (float angle : {45.0f, 44.9f, -60.0f, -59.9f}) {
        SCOPED_TRACE(angle);
        Open(16);
        auto& level = LevelOf<game::Fitness16>();
        level.speed = 0.0f;
        level.angle = angle;
        EXPECT_EQ(Lost(0.2f), angle == 45.0f || angle == -60.0f);
    }
    // A fall in the frame that would have made ten seconds is a fall.
    Open(16);
    auto& level = LevelOf<game::Fitness16>();
    level.speed = 0.0f;
    level.angle = 45.0f;
    level.timer = 10.0f;
    EXPECT_TRUE(Lost(0.2f));
}

// ---- Fitness17: the bag down the slope

TEST_F(FitnessLevelTest, Fitness17SheTradesTheIceCreamForTheCabbage) {
    Open(17);
    Solve();
    EXPECT_EQ(Played("fitness17_crunch"), 1);
    ASSERT_TRUE(h.RunUntil([] { return Shown("GirlDelighted"); }, 1.5f));
    EXPECT_FALSE(Shown("GirlBored"));
    h.Advance(0.6f);
    EXPECT_EQ(At("Cream"), At("CreamOnGround"));
    EXPECT_NEAR(AngleOf("Cream"), 150.0f, 0.5f);
    EXPECT_NEAR(Rect("lahana").localScale().x, 0.0f, 0.001f);
    EXPECT_TRUE(Passed());
}

// The bag keeps to the slope's line wherever it is dragged (beyond the line's ends too) and
// tips over at a canvas x of 140, not 141; then it spills what it held.
TEST_F(FitnessLevelTest, Fitness17TheBagTipsAtX140) {
    auto line = [](float x) { return game::ExtensionMethods::Map(x, 138.0f, 240.0f, -94.0f, -47.0f); };
    Open(17);
    EXPECT_NEAR(At("Bag").y, line(400.0f), 0.01f);
    Play("drag Bag 740,960\n");
    EXPECT_NEAR(At("Bag").x, 200.0f, 1.0f);
    EXPECT_NEAR(At("Bag").y, line(At("Bag").x), 0.01f);
    Rect("Bag").SetAnchoredPosition({141.0f, 0.0f});
    h.Steps(2);
    EXPECT_NEAR(At("Bag").y, line(141.0f), 0.01f);
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_TRUE(Shown("Bag"));
    Rect("Bag").SetAnchoredPosition({140.0f, 0.0f});
    ASSERT_TRUE(h.RunUntil([] { return Shown("BagFallen"); }, 1.2f));
    EXPECT_FALSE(Shown("Bag"));
    EXPECT_EQ(Played("fitness17_tip"), 1);
    h.Advance(1.05f);
    for (const char* item : {"lahana", "Bread", "Apples"})
        EXPECT_EQ(At(item), At((std::string(item) + "Spot").c_str())) << item;
}

// The ice cream takes the cabbage and nothing else.
TEST_F(FitnessLevelTest, Fitness17TheIceCreamTakesOnlyTheCabbage) {
    Open(17);
    engine::GameObject* carrot = content::scene::Hitbox(
        content::scene::Picture(Rect("Girl").parent(), "Carrot", {300, 500}, {100, 100}));
    content::scene::Draggable(carrot);
    Play("drag Carrot IceCream\n");
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(Shown("GirlBored"));
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- Fitness18: the light that will not stay off

// Each press: the light on, 1 s later she gets up, 2.5 s later she switches it off, and 6 s
// after the press she is back in bed; the switch answers only then.
TEST_F(FitnessLevelTest, Fitness18SheSwitchesTheLightOffTwice) {
    Open(18);
    Play("tap Drawer\n");
    EXPECT_FALSE(Shown("DrawerOpen")) << "the drawer is shut for now";
    Play("tap Switch\n");
    EXPECT_EQ(SpriteOf("Lamp"), "fitness18_lamp_on");
    EXPECT_EQ(SpriteOf("Switch"), "fitness18_switch_on");
    ASSERT_TRUE(h.RunUntil([] { return Shown("GirlWalking"); }, 1.0f));
    const float out = engine::Time::time();
    EXPECT_EQ(SpriteOf("Bed"), "fitness18_bed_empty");
    Play("tap Switch\n");
    ASSERT_TRUE(h.RunUntil([&] { return SpriteOf("Lamp") == "fitness18_lamp_off"; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - out, 2.5f, 0.05f);
    EXPECT_EQ(SpriteOf("Switch"), "fitness18_switch_off");
    EXPECT_EQ(At("GirlWalking"), At("BySwitch"));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("GirlWalking"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - out, 5.0f, 0.05f);
    EXPECT_EQ(SpriteOf("Bed"), "fitness18_bed_asleep");
    EXPECT_TRUE(StillUndecided(1.5f));
    EXPECT_EQ(SpriteOf("Lamp"), "fitness18_lamp_off") << "the tap on her way counted for nothing";
    Play("tap Switch\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("GirlWalking"); }, 1.1f)) << "the second press: up again";
    ASSERT_TRUE(h.RunUntil([] { return !Shown("GirlWalking"); }, 5.1f));
    EXPECT_FALSE(Shown("GirlReaching"));
}

// The third press: she reaches up from bed and takes the bulb out; the switch is dead from then
// on and the drawer opens; the new bulb in the lamp gets her up and out.
TEST_F(FitnessLevelTest, Fitness18TheThirdTimeSheTakesTheBulb) {
    Open(18);
    Play("tap Switch\nwait 6.1\ntap Switch\nwait 6.1\ntap Switch\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("GirlReaching"); }, 1.1f));
    EXPECT_FALSE(Shown("GirlWalking"));
    ASSERT_TRUE(h.RunUntil([&] { return SpriteOf("Lamp") == "fitness18_lamp_empty"; }, 1.1f));
    EXPECT_EQ(Played("fitness18_bulb_out"), 1);
    EXPECT_TRUE(h.RunUntil([] { return Shown("BulbInHand"); }, 0.6f));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("GirlReaching"); }, 2.1f));
    EXPECT_EQ(SpriteOf("Bed"), "fitness18_bed_asleep");
    Play("tap Switch\n");
    EXPECT_EQ(SpriteOf("Lamp"), "fitness18_lamp_empty") << "the switch stays dead";
    Play("tap Drawer\n");
    EXPECT_TRUE(Shown("DrawerOpen"));
    Play("drag NewBulb lampTrig\n");
    EXPECT_FALSE(Shown("NewBulb"));
    EXPECT_EQ(SpriteOf("Lamp"), "fitness18_lamp_on");
    ASSERT_TRUE(h.RunUntil([] { return Shown("GirlWalking"); }, 1.1f));
    h.Advance(1.05f);
    EXPECT_EQ(At("GirlWalking"), At("ByTheBag"));
    EXPECT_TRUE(Passed());
}

TEST_F(FitnessLevelTest, Fitness18TheSolutionWins) {
    Open(18);
    Play(*content::SolutionOf("Fitness18"), 40.0f);
    EXPECT_TRUE(Passed());
}

// ---- Fitness19: the pull-ups

TEST_F(FitnessLevelTest, Fitness19EightSecondsOverTheBarWin) {
    Open(19);
    Solve();
    EXPECT_TRUE(Shown("GirlStrong"));
    EXPECT_TRUE(Shown("Sparkles"));
    EXPECT_FALSE(Shown("girl1"));
    EXPECT_FALSE(Shown("HandL"));
    EXPECT_FLOAT_EQ(h.Get("Progress").GetComponent<engine::Image>()->fillAmount(), 1.0f);
    EXPECT_EQ(Played("fitness19_strong"), 1);
    EXPECT_FALSE(EffectCame(2.9f)) << "the tick 3 s after the win";
    EXPECT_TRUE(Passed());
}

// Left up there, she strains from 2 s and drops off at 3 s; the fall takes 1 s, then the level
// is lost, reloads and can be won.
TEST_F(FitnessLevelTest, Fitness19ThreeSecondsAtAStretchDropHer) {
    Open(19);
    Rect("girl1").SetAnchoredPosition({0.0f, 200.0f});
    const float up = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([] { return Shown("FaceStrained"); }, 2.1f));
    EXPECT_NEAR(engine::Time::time() - up, 2.0f, 0.1f);
    ASSERT_TRUE(h.RunUntil([] { return !Shown("HandL"); }, 1.1f));
    EXPECT_NEAR(engine::Time::time() - up, 3.0f, 0.1f);
    EXPECT_FALSE(Lost(0.9f));
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_NEAR(AngleOf("girl1"), -45.0f, 0.5f);
    EXPECT_NEAR(At("girl1").y, 0.0f, 0.5f) << "200 down";
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Down for one frame starts a new stretch but keeps the total; the strain goes with it. At the
// bar's height she is not over it.
TEST_F(FitnessLevelTest, Fitness19AFrameDownStartsANewStretch) {
    Open(19);
    auto fill = [&] { return h.Get("Progress").GetComponent<engine::Image>()->fillAmount(); };
    Rect("girl1").SetAnchoredPosition({0.0f, 15.0f});
    h.Advance(3.5f);
    EXPECT_EQ(fill(), 0.0f) << "at 15 she is not over the bar";
    Rect("girl1").SetAnchoredPosition({0.0f, 15.5f});
    h.Advance(2.5f);
    EXPECT_TRUE(Shown("FaceStrained"));
    Rect("girl1").SetAnchoredPosition({0.0f, 0.0f});
    h.Step();
    EXPECT_TRUE(Shown("FaceCalm"));
    Rect("girl1").SetAnchoredPosition({0.0f, 100.0f});
    h.Advance(2.5f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_NEAR(fill(), 5.0f * 0.125f, 0.01f);
    EXPECT_TRUE(Shown("HandL"));
    Rect("girl1").SetAnchoredPosition({0.0f, 0.0f});
    h.Step();
    Rect("girl1").SetAnchoredPosition({0.0f, 100.0f});
    EXPECT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 3.05f));
    EXPECT_NEAR(fill(), 1.0f, 0.01f);
}

// ---- Fitness20: the smoothie

TEST_F(FitnessLevelTest, Fitness20TheSmoothieCompletesTheStory) {
    Open(20);
    Play("tap Fridge\ndrag berry Blender\ndrag blackBerry Blender\ndrag milk Blender\ndrag banana Blender\n"
         "wait 2.1\ndrag Blender girlTrig\n");
    EXPECT_TRUE(Shown("GirlRefreshed"));
    EXPECT_FALSE(Shown("Blender"));
    EXPECT_TRUE(Sent("c_complete_story_fitness")) << "sent with the win, before the tick";
    EXPECT_EQ(Effect(), nullptr);
    const auto events = h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_complete_story_fitness"), 1);
    EXPECT_TRUE(Passed());
}

// The four go in in any order, each once: the fruit grows in the jug, the milk fills it, and
// with the fourth the blender mixes for 2 s; only then can it be carried.
TEST_F(FitnessLevelTest, Fitness20TheBlenderMixesWhenAllFourAreIn) {
    Open(20);
    Play("tap Fridge\n");
    Rect("banana").SetAnchoredPosition(At("Blender"));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("banana"); }, 0.2f));
    h.Advance(0.45f);
    EXPECT_EQ(Rect("AppleInJug").localScale().x, 0.0f) << "the apple comes 0.5 s after the banana";
    h.Advance(0.35f);
    EXPECT_NEAR(Rect("BananaInJug").localScale().x, 1.0f, 0.001f);
    EXPECT_GT(Rect("AppleInJug").localScale().x, 0.5f);
    Play("drag milk Blender\ndrag blackBerry Blender\n");
    EXPECT_TRUE(Shown("MilkInJug"));
    EXPECT_FALSE(Shown("milk"));
    EXPECT_FALSE(Shown("blackBerry")) << "what went in cannot go in again";
    EXPECT_EQ(Played("fitness20_mixer"), 0) << "three are not all";
    const engine::Vector2 home = At("Blender");
    Play("drag Blender girlTrig\n");
    EXPECT_EQ(At("Blender"), home) << "not yet carried";
    Play("drag berry Blender\n");
    EXPECT_EQ(Played("fitness20_mixer"), 1);
    EXPECT_EQ(Played("fitness20_plop"), 4);
    h.Advance(1.0f);
    Play("drag Blender girlTrig\n");
    EXPECT_TRUE(Shown("GirlThirsty")) << "still mixing";
    h.Advance(0.8f);
    EXPECT_NEAR(h.Get("Smoothie").GetComponent<engine::Image>()->color().a, 1.0f, 0.001f);
    EXPECT_NEAR(h.Get("BananaInJug").GetComponent<engine::Image>()->color().a, 0.0f, 0.001f);
    EXPECT_NEAR(At("Blender").x, home.x, 0.5f) << "the shaking ends where it began";
    Play("drag Blender girlTrig\n");
    EXPECT_TRUE(Passed());
}

// Cake or cola in the blender before the fourth healthy thing loses; after it, they do nothing.
TEST_F(FitnessLevelTest, Fitness20OnlyHealthyThingsGoIn) {
    struct Case {
        const char* moves;
        bool lost;
    };
    const Case cases[] = {
        {"drag cake Blender\n", true},
        {"drag berry Blender\ndrag milk Blender\ndrag banana Blender\ndrag cola Blender\n", true},
        {"drag berry Blender\ndrag milk Blender\ndrag banana Blender\ndrag blackBerry Blender\ndrag cake Blender\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        Open(20);
        Play(std::string("tap Fridge\n") + c.moves);
        EXPECT_EQ(Lost(0.5f), c.lost);
        if (c.lost && Shown("berry")) {
            const int plops = Played("fitness20_plop");
            Play("drag berry Blender\n");
            EXPECT_TRUE(Shown("berry")) << "a lost level takes nothing more";
            EXPECT_EQ(Played("fitness20_plop"), plops);
        }
        if (c.lost) {
            EXPECT_TRUE(Restarted());
            Solve();
        } else {
            h.Advance(2.0f);
            Play("drag Blender girlTrig\n");
        }
        EXPECT_TRUE(Passed());
    }
}

}  // namespace

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/LevelBase.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/Fitness/Fitness10.h"
#include "stories/Fitness/Fitness8.h"
#include "stories/Fitness/Fitness9.h"
#include "stories/Fitness/FitnessLevelTest.h"

namespace {

using fitnesstest::FitnessLevelTest;

// ---- Fitness6: the candle

TEST_F(FitnessLevelTest, Fitness6TheLighterFromTheDrawerLightsTheCandle) {
    Open(6);
    Solve();
    EXPECT_TRUE(Shown("DrawerOpen"));
    EXPECT_TRUE(Shown("Flame"));
    EXPECT_TRUE(Shown("GirlFaceHappy"));
    EXPECT_EQ(Played("fitness6_drawer"), 1);
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(0.2f));
    // The lighter held to the lit candle again lights nothing more: one tick.
    Play("drag lighter 600,630\ndrag lighter 820,630\n");
    h.Advance(1.6f);
    EXPECT_EQ(engine::FindObjectsOfType<game::AutoDestroySelf>().size(), 1u);
    EXPECT_TRUE(Passed());
}

// Only a thing named exactly "lighter" lights the candle.
TEST_F(FitnessLevelTest, Fitness6OnlyTheLighterByItsNameLights) {
    for (const char* name : {"lighterCase", "Lighter", "lighte"}) {
        SCOPED_TRACE(name);
        Open(6);
        h.Get("matches").SetName(name);
        Play(std::string("drag ") + name + " 820,630\n");
        EXPECT_FALSE(Shown("Flame"));
        EXPECT_TRUE(StillUndecided(2.0f));
    }
}

// The empty matchbox held to the wick lights nothing; the television comes on at the first
// press only.
TEST_F(FitnessLevelTest, Fitness6OnlyTheLighterLightsAndTheTelevisionIsADistraction) {
    Open(6);
    const int tv = Played("fitness6_tv");
    Play("drag matches 820,630\ntap TV\ntap TV\n");
    EXPECT_FALSE(Shown("Flame"));
    EXPECT_EQ(Played("fitness6_tv"), tv + 1);
    EXPECT_EQ(h.Get("TV").GetComponent<engine::Image>()->color(), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- Fitness7: phone and card

// Either order wins on the second item; one alone does not.
TEST_F(FitnessLevelTest, Fitness7BothItemsInEitherOrder) {
    for (const auto& [first, second] : {std::pair{"Phone", "Card"}, std::pair{"Card", "Phone"}}) {
        SCOPED_TRACE(first);
        Open(7);
        Play(std::string("drag ") + first + " Girl\n");
        EXPECT_TRUE(Shown((std::string(first) + "InHand").c_str()));
        EXPECT_FALSE(Shown(first));
        EXPECT_TRUE(StillUndecided(2.5f));
        EXPECT_TRUE(Shown("GirlFace"));
        Play(std::string("drag ") + second + " Girl 0.05\n");
        EXPECT_TRUE(Shown("GirlFaceHappy"));
        h.Advance(1.4f);
        EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
        EXPECT_TRUE(EffectCame(0.2f));
        EXPECT_TRUE(Passed());
    }
}

// Each item in her hands snaps; the phone and the card touching each other give her nothing.
TEST_F(FitnessLevelTest, Fitness7OnlyTheGirlTakesThem) {
    Open(7);
    const int snaps = Played("snap");
    Play("drag Phone 260,1420\n");  // onto the card on the shelf
    EXPECT_TRUE(Shown("Phone"));
    EXPECT_TRUE(Shown("Card"));
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_EQ(Played("snap"), snaps);
    Play("drag Card Girl\n");
    EXPECT_EQ(Played("snap"), snaps + 1);
    Play("drag Phone Girl\n");
    EXPECT_EQ(Played("snap"), snaps + 2);
    EXPECT_TRUE(Passed());
}

// ---- Fitness8: the treadmill

TEST_F(FitnessLevelTest, Fitness8TwoSettledSpeedUpsWithTiedLacesWin) {
    Open(8);
    const int panting = Played("fitness8_breathe");
    Solve();
    EXPECT_EQ(testkit::LevelOf<game::Fitness8>().count, 3);
    EXPECT_TRUE(Shown("Sweat1"));
    EXPECT_TRUE(Shown("Sweat2"));
    EXPECT_TRUE(Playing("fitness8_treadmill_fast"));
    h.Advance(2.3f);
    EXPECT_FALSE(Shown("RunnerFit")) << "2.5 s at the top speed first";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("RunnerFit"); }, 2.6f));
    EXPECT_TRUE(Shown("Sparkle"));
    EXPECT_FALSE(Shown("Runner"));
    EXPECT_FALSE(Playing("fitness8_treadmill_fast"));
    h.Advance(2.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 2.5 s";
    EXPECT_EQ(Played("fitness8_breathe"), panting) << "no panting once she has made it";
    EXPECT_TRUE(Passed());
}

// The careless presses: too soon after a speed-up, or the last one with a lace still loose. She
// flies off, the cross comes 2 s later, and the level can then be won.
TEST_F(FitnessLevelTest, Fitness8TooSoonOrUntiedThrowsHerOff) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"second press after 0.9 s", "tap Lace1\ntap Lace2\ntap SpeedButton\nwait 0.9\ntap SpeedButton\n"},
        {"third press too soon",
         "tap Lace1\ntap Lace2\ntap SpeedButton\nwaitfor RunnerFace\ntap SpeedButton\nwait 0.5\ntap SpeedButton\n"},
        {"one lace loose", "tap Lace1\ntap SpeedButton\nwaitfor RunnerFace\ntap SpeedButton\nwait 2\ntap SpeedButton\n"},
        {"the other lace loose", "tap Lace2\ntap SpeedButton\nwaitfor RunnerFace\ntap SpeedButton\nwait 2\ntap SpeedButton\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(8);
        const int flew = Played("fitness8_fly");
        Play(c.moves);
        EXPECT_EQ(Played("fitness8_fly"), flew + 1);
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
        EXPECT_FALSE(Playing("fitness8_treadmill_slow"));
        EXPECT_FALSE(Playing("fitness8_treadmill_fast"));
        h.Advance(1.0f);
        EXPECT_LT(At("Runner").x, -300.0f) << "flying off to the left";
        EXPECT_EQ(Effect(), nullptr) << "the cross waits 2 s";
        h.Advance(0.8f);
        EXPECT_EQ(Effect(), nullptr) << "the cross waits 2 s";
        EXPECT_TRUE(EffectCame(0.3f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed(10.0f));
    }
}

// Every speed-up runs the belt faster from where it loops, and her bob stays a bob: a pace change
// that completed the old endless loop left the belt standing at its end and lifted her higher.
TEST_F(FitnessLevelTest, Fitness8EachPaceRunsTheBeltFasterAndKeepsHerBob) {
    Open(8);
    auto& level = testkit::LevelOf<game::Fitness8>();
    const float restY = level.girl->anchoredPosition().y;
    // The belt's speed over a few short steps (a step across the loop's restart is left out), and
    // her highest point meanwhile.
    auto measure = [&](float& speed, float& highest) {
        std::vector<float> speeds;
        highest = level.girl->anchoredPosition().y;
        engine::Vector2 last = level.bant->anchoredPosition();
        for (int i = 0; i < 12; ++i) {
            h.Advance(0.05f);
            const engine::Vector2 now = level.bant->anchoredPosition();
            const float step = (now - last).magnitude() / 0.05f;
            if (step < 2000.0f) speeds.push_back(step);
            last = now;
            highest = std::max(highest, level.girl->anchoredPosition().y);
        }
        std::sort(speeds.begin(), speeds.end());
        speed = speeds.empty() ? 0.0f : speeds[speeds.size() / 2];
    };
    float first = 0, second = 0, third = 0, high1 = 0, high2 = 0, high3 = 0;
    Play("tap Lace1\ntap Lace2\ntap SpeedButton\n");
    measure(first, high1);
    Play("waitfor RunnerFace\ntap SpeedButton\n");
    measure(second, high2);
    Play("waitfor RunnerFace\ntap SpeedButton\n");
    measure(third, high3);
    EXPECT_NEAR(first, level.bantSpeed, 0.1f * level.bantSpeed);
    EXPECT_NEAR(second, 2.0f * level.bantSpeed, 0.1f * level.bantSpeed);
    EXPECT_NEAR(third, 2.5f * level.bantSpeed, 0.1f * level.bantSpeed);
    for (float high : {high1, high2, high3}) EXPECT_LE(high, restY + 30.5f);
}

// Thrown off, she stays off: the speed button pressed again does nothing.
TEST_F(FitnessLevelTest, Fitness8AThrownOffRunnerStaysOff) {
    Open(8);
    Play("tap SpeedButton\nwait 0.5\ntap SpeedButton\nwait 1\ntap SpeedButton\n");
    EXPECT_FALSE(Playing("fitness8_treadmill_slow"));
    EXPECT_FALSE(Playing("fitness8_treadmill_fast"));
    EXPECT_FALSE(Shown("Sweat2"));
    EXPECT_EQ(testkit::LevelOf<game::Fitness8>().count, 1);
    EXPECT_TRUE(Restarted());
}

// Each lace ties at a tap on it, the other stays loose.
TEST_F(FitnessLevelTest, Fitness8EachLaceTiesOnItsOwn) {
    for (const auto& [tap, tied, loose] : {std::tuple{"Lace1", "Lace1Tied", "Lace2Loose"},
                                           std::tuple{"Lace2", "Lace2Tied", "Lace1Loose"}}) {
        SCOPED_TRACE(tap);
        Open(8);
        Play(std::string("tap ") + tap + "\n");
        EXPECT_TRUE(Shown(tied));
        EXPECT_TRUE(Shown(loose));
    }
}

// A settled runner: the strained face at each speed-up, the calm one a second later; the panting
// first 5 s after the first press.
TEST_F(FitnessLevelTest, Fitness8TheFacesAndThePanting) {
    Open(8);
    const int panting = Played("fitness8_breathe");
    const float standing = At("Runner").y;
    Play("tap SpeedButton\n");
    EXPECT_TRUE(Shown("RunnerFaceStrained"));
    h.Advance(0.2f);
    EXPECT_GT(At("Runner").y, standing + 5.0f) << "she bobs as she runs";
    EXPECT_TRUE(Shown("Sweat1"));
    EXPECT_TRUE(Playing("fitness8_treadmill_slow"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("RunnerFace"); }, 1.1f));
    h.Advance(3.7f);
    EXPECT_EQ(Played("fitness8_breathe"), panting);
    h.Advance(0.4f);
    EXPECT_EQ(Played("fitness8_breathe"), panting + 1);
    EXPECT_TRUE(StillUndecided(1.0f)) << "a steady pace never ends the level";
}

// ---- Fitness9: the bands

TEST_F(FitnessLevelTest, Fitness9EveryBandHookedAtItsPlace) {
    Open(9);
    const int snaps = Played("snap");
    Solve();
    EXPECT_EQ(Played("snap"), snaps + 3);
    for (const char* band : {"RedBand", "BlueBand", "GreenBand"}) {
        SCOPED_TRACE(band);
        const std::string handle = std::string(band) + "Handle";
        const std::string hook = std::string(band) + "Trig";
        EXPECT_NEAR(At(handle.c_str()).x, At(hook.c_str()).x, 0.5f);
        EXPECT_FALSE(h.Get(handle).GetComponent<game::DraggableItem>()->enabled());
        // The band reaches from the bar to its handle.
        EXPECT_NEAR(Rect(band).sizeDelta().x, (At(handle.c_str()) - At(band)).magnitude(), 0.5f);
        // ... and points at it.
        const engine::Vector2 v = (At(handle.c_str()) - At(band)).normalized();
        const engine::Vector3 right = Rect(band).right();
        EXPECT_NEAR(right.x, v.x, 0.01f);
        EXPECT_NEAR(right.y, v.y, 0.01f);
    }
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// A handle at another band's hook stays free; the third right hook wins, not before.
TEST_F(FitnessLevelTest, Fitness9AHandleAtAnotherBandsHookStaysFree) {
    Open(9);
    const int stretched = Played("fitness9_stretch");
    Play("drag RedBandHandle BlueBandTrig\ndrag GreenBandHandle RedBandTrig\n");
    EXPECT_EQ(Played("fitness9_stretch"), stretched + 2);
    EXPECT_EQ(testkit::LevelOf<game::Fitness9>().count, 0);
    EXPECT_TRUE(h.Get("RedBandHandle").GetComponent<game::DraggableItem>()->enabled());
    Play("drag RedBandHandle RedBandTrig\ndrag BlueBandHandle BlueBandTrig\n");
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag GreenBandHandle GreenBandTrig\n");
    EXPECT_TRUE(Passed());
}

// ---- Fitness10: the diet

TEST_F(FitnessLevelTest, Fitness10TheSixTreatsInTheBin) {
    Open(10);
    Solve();
    EXPECT_TRUE(Shown("GirlFaceSad"));
    // Each counts once it has shrunk away in the bin.
    EXPECT_TRUE(h.RunUntil([&] { return testkit::LevelOf<game::Fitness10>().count == 6; }, 0.8f));
    EXPECT_FALSE(h.Get("healthApple").GetComponent<game::DraggableItem>()->enabled());
    // Taken out onto the level and carried into the bin.
    for (const char* food : {"Burger", "Candy"}) {
        SCOPED_TRACE(food);
        EXPECT_EQ(h.Get(food).transform()->parent(), testkit::LevelOf<game::Fitness10>().transform());
        EXPECT_NEAR((At(food) - At("Bin")).magnitude(), 0.0f, 0.5f);
    }
    h.Advance(1.4f);
    EXPECT_EQ(Effect(), nullptr) << "the tick waits 1.5 s";
    EXPECT_TRUE(EffectCame(0.2f));
    EXPECT_TRUE(Passed());
}

// The arm snaps down as soon as its angle, brought into 0 to 360, is 300 or more.
TEST_F(FitnessLevelTest, Fitness10TheArmSnapsFromThreeHundredDegrees) {
    struct Case {
        float angle;
        bool snaps;
    };
    const Case cases[] = {{-1.0f, true}, {-60.0f, true}, {-61.0f, false}, {299.0f, false}, {300.0f, true},
                          {0.0f, false}, {660.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Open(10);
        auto& l = testkit::LevelOf<game::Fitness10>();
        EXPECT_FALSE(l.cake->enabled());
        l.arm->SetAngle(c.angle);
        h.Step();
        EXPECT_EQ(l.asd, c.snaps);
        EXPECT_EQ(l.cake->enabled(), c.snaps);
        EXPECT_EQ(l.arm->enabled(), !c.snaps) << "a snapped arm turns no more";
        EXPECT_EQ(Shown("GirlFaceSad"), c.snaps);
        if (c.snaps) {
            EXPECT_NEAR(Rect("Arm").localEulerAngles().z, 315.0f, 0.01f);
        }
    }
}

// A food snaps out of the fridge at its first pick-up only.
TEST_F(FitnessLevelTest, Fitness10AFoodSnapsOutOnce) {
    Open(10);
    Play("tap FridgeShut\n");
    const int snaps = Played("snap");
    const engine::Vector2 at = h.input().ScreenPositionOf("Burger");
    for (float y : {at.y - 60.0f, at.y - 120.0f})
        Play("drag Burger " + std::to_string(at.x) + "," + std::to_string(y) + "\n");
    EXPECT_EQ(Played("snap"), snaps + 1);
    EXPECT_TRUE(StillUndecided(1.0f));
}

// A healthy food in the bin loses, even after five treats; the level can then be won.
TEST_F(FitnessLevelTest, Fitness10AHealthyFoodInTheBinLoses) {
    Open(10);
    Play("tap FridgeShut\ndrag Burger Bin\ndrag Donut Bin\ndrag Soda Bin\ndrag Fries Bin\ndrag Candy Bin\n"
         "drag healthCarrot Bin 0.05\n");
    EXPECT_FALSE(h.Get("healthCarrot").GetComponent<game::DraggableItem>()->enabled()) << "let go into the bin";
    EXPECT_NE(AttemptOutcome(), Outcome::Failed) << "decided when it has shrunk away";
    h.Advance(0.6f);
    EXPECT_NE(AttemptOutcome(), Outcome::Failed) << "it shrinks for 0.75 s";
    EXPECT_TRUE(Lost(0.8f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Two healthy foods: the fail counts once, one cross and one reload.
TEST_F(FitnessLevelTest, Fitness10TwoHealthyFoodsFailOnce) {
    Open(10);
    int failures = 0;
    const auto counting = game::LevelBase::OnLevelFailed().AddListener([&failures](int) { ++failures; });
    Play("tap FridgeShut\ndrag healthApple Bin 0.1\ndrag healthCarrot Bin 0.1\n");
    ASSERT_TRUE(EffectCame(1.5f));
    h.Advance(0.5f);
    EXPECT_EQ(engine::FindObjectsOfType<game::AutoDestroySelf>().size(), 1u);
    EXPECT_EQ(failures, 1);
    game::LevelBase::OnLevelFailed().RemoveListener(counting);
    EXPECT_TRUE(Restarted());
}

// A healthy food and the sixth treat in quick succession: the first to shrink away decides.
TEST_F(FitnessLevelTest, Fitness10TheFirstEndStands) {
    Open(10);
    Play("tap FridgeShut\ndrag 750,1250 800,1170\ndrag Burger Bin\ndrag Donut Bin\ndrag Soda Bin\n"
         "drag Fries Bin\ndrag Candy Bin\ndrag healthApple Bin 0.1\ndrag Cake Bin 0.1\n");
    EXPECT_TRUE(Lost(1.0f));
    h.Advance(1.0f);
    EXPECT_EQ(testkit::LevelOf<game::Fitness10>().count, 6);
    EXPECT_TRUE(Restarted());
}

}  // namespace

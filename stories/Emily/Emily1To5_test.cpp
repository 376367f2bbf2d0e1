#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "stories/Emily/Emily1.h"
#include "stories/Emily/Emily2.h"
#include "stories/Emily/Emily3.h"
#include "stories/Emily/Emily4.h"
#include "stories/Emily/Emily5.h"
#include "stories/Emily/EmilyLevelTest.h"

namespace {

using emilytest::EmilyLevelTest;

int Count(const std::vector<std::string>& events, const std::string& event) {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// ---- Emily1: feeding the animals

TEST_F(EmilyLevelTest, Emily1TheBoneAndTwoCornsFeedTheAnimals) {
    Open(1);
    EXPECT_TRUE(Sent("c_start_story_emily"));
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_LT((h.Get("bone").transform()->position() - h.Get("dogTrig").transform()->position()).magnitude(), 0.5f) << "eaten";
    EXPECT_TRUE(Passed());
}

// What a hasty player feeds wrongly counts for nothing: the dog eats no corn, a chicken no
// bone, and a chicken that has eaten takes no second corn.
TEST_F(EmilyLevelTest, Emily1WrongFoodOrASecondHelpingIsNoFeeding) {
    struct Case {
        const char* name;
        const char* moves;
        int fed;
    };
    const Case cases[] = {
        {"a corn to the dog", "drag corn1 210,1060\n", 0},
        {"the bone to a chicken", "drag bone 540,960\n", 0},
        {"two corns to one chicken", "drag corn1 540,960\ndrag corn2 540,960\ndrag corn3 540,960\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1);
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(2.0f));
        EXPECT_EQ(LevelOf<game::Emily1>().count, c.fed);
    }
}

// Any three feedings win, the bone left alone; the replay sends the story's start again, and each
// corn rustles only on its first pick-up.
TEST_F(EmilyLevelTest, Emily1ThreeCornsWinAndTheStartIsSentEachTime) {
    Open(1);
    const int rustles = Played("emily1_corn");
    Play("drag corn1 540,200\ndrag corn1 540,300\n");
    EXPECT_EQ(Played("emily1_corn"), rustles + 1);
    Open(1);
    EXPECT_EQ(Count(h.AnalyticsEvents(), "c_start_story_emily"), 2);
    Play("drag corn1 540,960\ndrag corn2 740,960\n");
    EXPECT_TRUE(StillUndecided(1.5f));
    Play("drag corn3 940,960\n");
    // Half a second to Emily's smile, then the tick a second later.
    EXPECT_FALSE(EffectCame(1.3f));
    EXPECT_TRUE(EffectCame(0.4f));
    EXPECT_TRUE(Passed());
}

// ---- Emily2: the customers apart

TEST_F(EmilyLevelTest, Emily2CustomersLedApartWin) {
    Open(2);
    Solve();
    EXPECT_TRUE(Passed());
}

// Three led away and the big farmer still on the spot of the last one: no win.
TEST_F(EmilyLevelTest, Emily2OneOverlapLeftIsNoWin) {
    Open(2);
    Play("drag Customer1 240,1100\ndrag Customer2 840,1100\ndrag Customer3 540,450\n");
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Customer4 840,400\n");
    EXPECT_TRUE(Passed());
}

// Two customers are apart at the sum of their radii (scaled), not closer.
TEST_F(EmilyLevelTest, Emily2ApartMeansTheSumOfTheScaledRadii) {
    struct Case {
        float scaleA, scaleB, distance;
        bool apart;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 100.0f, true}, {1.0f, 1.0f, 99.9f, false}, {2.0f, 1.0f, 149.9f, false},
        {2.0f, 1.0f, 150.0f, true}, {1.5f, 2.0f, 175.0f, true}, {1.5f, 2.0f, 174.0f, false},
    };
    Open(2);
    auto& level = LevelOf<game::Emily2>();
    level.customers.resize(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaleA << " " << c.scaleB << " " << c.distance);
        level.customers[0]->SetLocalScale({c.scaleA, c.scaleA, 1.0f});
        level.customers[1]->SetLocalScale({c.scaleB, 1.0f, 1.0f});
        level.customers[0]->SetAnchoredPosition({0.0f, 0.0f});
        level.customers[1]->SetAnchoredPosition({0.0f, c.distance});
        EXPECT_EQ(level.IsWin(), c.apart);
    }
}

// Every pair is compared, not only neighbours in the list.
TEST_F(EmilyLevelTest, Emily2EveryPairOfCustomersIsCompared) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}};
    Open(2);
    auto& level = LevelOf<game::Emily2>();
    ASSERT_EQ(level.customers.size(), 4u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        for (std::size_t i = 0; i < 4; ++i) {
            level.customers[i]->SetLocalScale({1.0f, 1.0f, 1.0f});
            level.customers[i]->SetAnchoredPosition({-450.0f + 300.0f * static_cast<float>(i), 0.0f});
        }
        EXPECT_TRUE(level.IsWin());
        level.customers[c.b]->SetAnchoredPosition(level.customers[c.a]->anchoredPosition() + engine::Vector2{0.0f, 60.0f});
        EXPECT_FALSE(level.IsWin());
    }
}

// A layout already apart wins at the first check, 0.2 s in.
TEST_F(EmilyLevelTest, Emily2AlreadyApartWinsAtTheFirstCheck) {
    Open(2);
    auto& level = LevelOf<game::Emily2>();
    for (std::size_t i = 0; i < level.customers.size(); ++i)
        level.customers[i]->SetAnchoredPosition({-400.0f + 260.0f * static_cast<float>(i), 0.0f});
    h.Advance(0.1f);
    EXPECT_FALSE(level.over);
    h.Advance(0.15f);
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Passed());
}

// ---- Emily3: wool for Emily

TEST_F(EmilyLevelTest, Emily3FourPiecesOfWoolWarmEmily) {
    Open(3);
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(Passed());
}

// Short snips, each under a second, cut nothing: the time is lost when the shears are let go;
// shears held off the sheep cut nothing either.
TEST_F(EmilyLevelTest, Emily3OnlyASecondOfShearingInOneDragCutsAPiece) {
    Open(3);
    Play("tap BoxClosed\nwaitfor Shears\n");
    auto& level = LevelOf<game::Emily3>();
    Play("drag Shears 340,1060 0.7\ndrag Shears 400,1060 0.7\ndrag Shears 340,1060 0.7\n");
    EXPECT_EQ(level.count, 0);
    Play("drag Shears 940,400 1.5\n");
    EXPECT_EQ(level.count, 0);
    EXPECT_FALSE(Shown("wool1"));
    Play("drag Shears 340,1060\ndrag Shears 440,1060 1.3\n");
    EXPECT_EQ(level.count, 1);
    EXPECT_TRUE(Shown("wool1"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// Within one drag the shearing time adds up across leaving the sheep and coming back; shears
// let go on the sheep cut nothing.
TEST_F(EmilyLevelTest, Emily3ShearingTimeAddsUpWithinOneDrag) {
    const int p = ShearsOnTheSheep(0.6f);
    auto& level = LevelOf<game::Emily3>();
    auto& finger = h.input();
    // Cutting: the sheep wobbles and the shears sound; off the sheep both stop.
    EXPECT_TRUE(level.AS->isPlaying());
    const float wobble = Rect("Sheep").localScale().x;
    h.Step();
    EXPECT_NE(Rect("Sheep").localScale().x, wobble);
    finger.MoveTo(p, {940, 400}, 0.2f);
    h.Step();
    EXPECT_FALSE(level.AS->isPlaying());
    h.Advance(0.5f);
    EXPECT_FALSE(level.isShearsTouching);
    const float still = Rect("Sheep").localScale().x;
    h.Step();
    EXPECT_EQ(Rect("Sheep").localScale().x, still);
    finger.MoveTo(p, {340, 1060}, 0.2f);
    finger.MoveTo(p, {440, 1060}, 0.6f);
    finger.Release(p);
    EXPECT_EQ(level.count, 1);

    Open(3);
    Play("tap BoxClosed\nwaitfor Shears\ndrag Shears 340,1060\nwait 2\n");
    auto& again = LevelOf<game::Emily3>();
    EXPECT_TRUE(again.isShearsTouching);
    EXPECT_EQ(again.count, 0);
    EXPECT_FALSE(again.AS->isPlaying());
}

// A cut piece flies out of the sheep to its place in half a second.
TEST_F(EmilyLevelTest, Emily3ACutPieceFliesFromTheSheep) {
    const int p = ShearsOnTheSheep(0.9f);
    auto& level = LevelOf<game::Emily3>();
    auto& finger = h.input();
    for (int i = 0; i < 30 && level.count == 0; ++i) finger.MoveTo(p, {440.0f - static_cast<float>(i % 2) * 10.0f, 1060}, 0.02f);
    ASSERT_EQ(level.count, 1);
    const engine::Vector3 sheep = h.Get("SheepPos").transform()->position();
    EXPECT_LT((h.Get("wool1").transform()->position() - sheep).magnitude(), 120.0f) << "just out of the sheep";
    finger.Release(p);
    h.Advance(0.6f);
    EXPECT_NEAR(At("wool1").x, -380.0f, 0.5f);
    EXPECT_NEAR(At("wool1").y, -300.0f, 0.5f);
}

// After four pieces the shears only wobble the sheep; the win waits for the fourth piece to sit.
TEST_F(EmilyLevelTest, Emily3TheWinWaitsForTheFourthPieceToSit) {
    Open(3);
    Play("tap BoxClosed\nwaitfor Shears\ndrag Shears 340,1060\ndrag Shears 440,1060 6\n");
    auto& level = LevelOf<game::Emily3>();
    EXPECT_EQ(level.count, 4);
    Play("wait 0.6\ndrag wool1 Emily\ndrag wool2 Emily\ndrag wool3 Emily\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag wool4 Emily\n");
    EXPECT_EQ(level.snapCount, 4);
    h.Advance(0.3f);
    EXPECT_NE(SpriteOf("EmilyFace"), "emily_happy") << "still on its way";
    h.Advance(0.3f);
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    // Each piece sits on its own place on Emily (give or take her shiver), and she shivers no more.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_LT((h.Get("wool" + n).transform()->position() - h.Get("WoolPos" + n).transform()->position()).magnitude(), 5.0f) << n;
    }
    const float x = At("Emily").x;
    h.Advance(0.05f);
    EXPECT_EQ(At("Emily").x, x);
    EXPECT_TRUE(Passed());
}

// ---- Emily4: the hay

TEST_F(EmilyLevelTest, Emily4TheHayPinchedBigFeedsTheCows) {
    Open(4);
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(SpriteOf("Cow1"), "emily4_cow1_fed");
    EXPECT_EQ(SpriteOf("Cow2"), "emily4_cow2_fed");
    EXPECT_TRUE(Passed());
}

// A small pinch leaves the hay too small; then the bigger one wins.
TEST_F(EmilyLevelTest, Emily4ASmallPinchIsNotEnough) {
    Open(4);
    Play("pinch Hay 100 180\n");
    EXPECT_LT(Rect("Hay").localScale().x, 1.0f);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("pinch Hay 100 300\n");
    EXPECT_TRUE(Passed());
}

// Only the width of the hay counts, and exactly 1 is enough.
TEST_F(EmilyLevelTest, Emily4OnlyTheWidthReachingOneCounts) {
    struct Case {
        float x, y;
        bool fed;
    };
    const Case cases[] = {{1.0f, 0.5f, true}, {0.999f, 2.0f, false}, {1.2f, 1.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Open(4);
        Rect("Hay").SetLocalScale({c.x, c.y, 1.0f});
        h.Step();
        EXPECT_EQ(LevelOf<game::Emily4>().over, c.fed);
        if (c.fed) {
            // The tick a second and a half later.
            EXPECT_FALSE(EffectCame(1.4f));
            EXPECT_TRUE(EffectCame(0.2f));
        }
    }
}

// ---- Emily5: water and sun

TEST_F(EmilyLevelTest, Emily5WaterAndSunMakeTheFlowersBloom) {
    Open(5);
    Solve();
    EXPECT_TRUE(EffectCame(4.0f));
    EXPECT_TRUE(Shown("Flower1"));
    EXPECT_FALSE(Shown("Sprout1"));
    EXPECT_TRUE(Passed());
}

// The handle cannot be taken from under the sleeping cow: the finger only pokes her awake.
TEST_F(EmilyLevelTest, Emily5TheHandleStaysUnderTheSleepingCow) {
    Open(5);
    const engine::Vector2 handle = At("Valve");
    Play("drag ValveHandle valveTrig\n");
    EXPECT_EQ(At("Valve"), handle);
    EXPECT_FALSE(LevelOf<game::Emily5>().isValveOpen);
    EXPECT_TRUE(Shown("CowAwake"));
    Play("drag ValveHandle valveTrig\ndrag Cloud 300,1500\n");
    EXPECT_TRUE(Passed());
}

// Sun first, then water: the bloom a second after the water; the cloud put back over the sun
// within that second stops it until the sun is free again.
TEST_F(EmilyLevelTest, Emily5BloomsASecondAfterTheSecondOfBoth) {
    Open(5);
    auto& level = LevelOf<game::Emily5>();
    Play("drag Cloud 300,1500\ntap CowSleeping\nwaitfor CowAwake\ndrag ValveHandle valveTrig\n");
    EXPECT_TRUE(level.isValveOpen);
    EXPECT_TRUE(Shown("Water"));
    Play("drag Cloud Sun 0.3\n");
    h.Advance(1.5f);
    EXPECT_FALSE(level.over);
    EXPECT_FALSE(Shown("Flower1"));
    Play("drag Cloud 300,1500 0.3\n");
    h.Advance(0.8f);
    EXPECT_FALSE(level.over);
    h.Advance(0.3f);
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Passed());
}

// Water second: the bloom a second after the handle is on; Emily smiles a second after that.
TEST_F(EmilyLevelTest, Emily5WaterSecondBloomsASecondLater) {
    Open(5);
    auto& level = LevelOf<game::Emily5>();
    Play("drag Cloud 300,1500\ntap CowSleeping\nwaitfor CowAwake\ndrag ValveHandle valveTrig\n");
    ASSERT_TRUE(level.isValveOpen);
    EXPECT_TRUE(level.waterAS->isPlaying());
    h.Advance(0.8f);
    EXPECT_FALSE(level.over);
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 0.3f));
    EXPECT_LT(Rect("Flower1").localScale().x, 0.3f) << "the flowers grow from nothing";
    EXPECT_NE(SpriteOf("EmilyFace"), "emily_happy");
    h.Advance(0.9f);
    EXPECT_NE(SpriteOf("EmilyFace"), "emily_happy");
    h.Advance(0.15f);
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(Passed());
}

}  // namespace

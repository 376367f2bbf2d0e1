#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Emily/Emily17.h"
#include "stories/Emily/Emily18.h"
#include "stories/Emily/Emily19.h"
#include "stories/Emily/Emily20.h"
#include "stories/Emily/Emily21.h"
#include "stories/Emily/EmilyLevelTest.h"

namespace {

using emilytest::EmilyLevelTest;

// ---- Emily17: the carrots and the rabbit

// The hole under the rocks, then three carrots: Emily smiles at once, the tick comes at XPos a
// second after the third carrot.
TEST_F(EmilyLevelTest, Emily17TheHoleBlockedThenThreeCarrotsWin) {
    Open(17);
    auto& level = LevelOf<game::Emily17>();
    Play("drag RabbitHole rocks\n");
    ASSERT_TRUE(level.isHoleBlocked);
    EXPECT_NEAR((level.hole->transform()->position() - level.holeTargetPos->position()).magnitude(), 0.0f, 0.5f);
    Play("drag Carrot1 basketFront\ndrag Carrot2 basketFront\n");
    EXPECT_TRUE(Shown("CarrotPlaced1") && Shown("CarrotPlaced2"));
    EXPECT_FALSE(Shown("CarrotPlaced3"));
    EXPECT_TRUE(StillUndecided(1.5f)) << "two carrots in, nothing more";
    EXPECT_FALSE(Shown("Rabbit"));
    Play("drag Carrot3 basketFront\n");
    EXPECT_EQ(level.carrotCount, 3);
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    // The drag ends a little after the carrot has reached the basket.
    EXPECT_TRUE(StillUndecided(0.5f));
    ASSERT_TRUE(EffectCame(0.6f));
    game::AutoDestroySelf* tick = Effect();
    EXPECT_EQ(tick->transform()->parent(), level.transform());
    EXPECT_NEAR(tick->transform()->position().x, level.XPos->position().x, 0.5f);
    EXPECT_NEAR(tick->transform()->position().y, level.XPos->position().y, 0.5f);
    EXPECT_TRUE(Passed());
}

// A carrot in the basket while the hole is open sends the rabbit out; blocking the hole after it
// has set off saves nothing. It eats the last carrot placed, Emily cries, the cross comes at XPos
// and the scene loads again, where the level can still be won.
TEST_F(EmilyLevelTest, Emily17AnOpenHoleLetsTheRabbitEatACarrot) {
    struct Case {
        const char* name;
        const char* moves;
        const char* eaten;
    };
    const Case cases[] = {
        {"carrots first", "drag Carrot1 basketFront\n", "CarrotPlaced1"},
        {"two carrots quickly", "drag Carrot1 basketFront 0.2\ndrag Carrot2 basketFront 0.2\n", "CarrotPlaced2"},
        {"blocked too late", "drag Carrot1 basketFront\ndrag RabbitHole rocks 0.3\n", "CarrotPlaced1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(17);
        auto& level = LevelOf<game::Emily17>();
        Play(c.moves);
        ASSERT_TRUE(Shown("Rabbit"));
        ASSERT_TRUE(EffectCame(1.5f));
        EXPECT_FALSE(Shown(c.eaten));
        EXPECT_EQ(SpriteOf("Rabbit"), "emily17_rabbit_eating");
        EXPECT_EQ(SpriteOf("EmilyFace"), "emily_sad");
        EXPECT_NEAR(Effect()->transform()->position().x, level.XPos->position().x, 0.5f);
        EXPECT_NEAR(Effect()->transform()->position().y, level.XPos->position().y, 0.5f);
        EXPECT_TRUE(Lost(1.0f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The rabbit comes out once: more carrots while it runs send no second rabbit and no second cross.
TEST_F(EmilyLevelTest, Emily17TheRabbitComesOutOnce) {
    Open(17);
    auto& level = LevelOf<game::Emily17>();
    Play("drag Carrot1 basketFront 0.2\n");
    const engine::Vector3 from = level.rabbit->transform()->position();
    Play("drag Carrot2 basketFront 0.2\ndrag Carrot3 basketFront 0.2\n");
    EXPECT_EQ(level.carrotCount, 3);
    EXPECT_NE(level.rabbit->transform()->position().x, from.x) << "still the first run";
    ASSERT_TRUE(EffectCame(1.5f));
    EXPECT_FALSE(Shown("CarrotPlaced3"));
    EXPECT_TRUE(Shown("CarrotPlaced2"));
    EXPECT_TRUE(Restarted());
}

// A carrot pulled out goes to the second-last place of its parent (behind the basket's front),
// and the pulling sound plays on its first drag only.
TEST_F(EmilyLevelTest, Emily17APulledCarrotGoesBehindTheBasketFront) {
    Open(17);
    const int pulls = Played("emily17_pull");
    Play("drag Carrot1 540,700\n");
    auto& carrot = Rect("Carrot1");
    EXPECT_EQ(carrot.GetSiblingIndex(), carrot.parent()->childCount() - 2);
    EXPECT_EQ(Rect("basketFront").GetSiblingIndex(), carrot.parent()->childCount() - 1);
    Play("drag Carrot1 540,800\n");
    EXPECT_EQ(Played("emily17_pull"), pulls + 1);
}

// During a skip the rabbit's cross shows and reloads nothing.
TEST_F(EmilyLevelTest, Emily17DuringASkipTheFailReloadsNothing) {
    Open(17);
    EXPECT_TRUE(CrossWithoutReloadDuringASkip<game::Emily17>([&] { Play("drag Carrot1 basketFront\n"); }));
}

// ---- Emily18: the plant for the sheep

TEST_F(EmilyLevelTest, Emily18TheSheepOnThePlantWins) {
    Open(18);
    Solve();
    EXPECT_TRUE(EffectCame(6.0f));
    EXPECT_TRUE(Shown("Plant"));
    EXPECT_TRUE(Shown("SheepOnPlant"));
    EXPECT_FALSE(Shown("Sheep"));
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(Passed());
}

// Watering without a seed gives the can back when the pour ends; with the sheep away the plant
// shows a second after the pour and is gone two seconds later, the can back, the seed used up.
TEST_F(EmilyLevelTest, Emily18WateringWithoutSeedOrSheepOnlyGivesTheCanBack) {
    struct Case {
        const char* name;
        const char* moves;
        bool grows;
    };
    const Case cases[] = {
        {"no seed", "drag Sheep plantTrig\ndrag WateringCan plantTrig\n", false},
        {"sheep away", "drag Seed plantTrig\ndrag WateringCan plantTrig\n", true},
        {"sheep gone again", "drag Sheep plantTrig\ndrag Seed plantTrig\ndrag Sheep 200,1500\ndrag WateringCan plantTrig\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(18);
        auto& level = LevelOf<game::Emily18>();
        const engine::Vector2 canStart = At("WateringCan");
        Play(c.moves);
        EXPECT_TRUE(Shown("CanPouring"));
        EXPECT_FALSE(Shown("WateringCan"));
        h.Advance(2.1f);
        if (c.grows) {
            EXPECT_FALSE(Shown("WateringCan"));
            h.Advance(1.0f);
            EXPECT_TRUE(Shown("Plant"));
            h.Advance(2.0f);
            EXPECT_FALSE(Shown("Plant"));
        }
        ASSERT_TRUE(Shown("WateringCan"));
        EXPECT_FALSE(Shown("CanPouring"));
        EXPECT_EQ(At("WateringCan"), canStart);
        EXPECT_FALSE(level.isSeed);
        EXPECT_TRUE(StillUndecided(0.5f));
        // A watering now, without planting again, grows nothing.
        Play("drag Sheep plantTrig\ndrag WateringCan plantTrig\n");
        h.Advance(3.5f);
        EXPECT_FALSE(Shown("Plant"));
        EXPECT_TRUE(StillUndecided(0.5f));
        Play("drag Seed plantTrig\ndrag WateringCan plantTrig\n");
        EXPECT_TRUE(Passed());
    }
}

// The seed always comes back to its bag; planted twice before the watering it still needs one
// watering; the sheep may come while the water pours, for it only counts when the plant shows.
TEST_F(EmilyLevelTest, Emily18TheSeedComesBackAndTheSheepCountsWhenThePlantShows) {
    Open(18);
    const engine::Vector2 seedStart = At("Seed");
    const int digs = Played("emily18_dig");
    Play("drag Seed 300,500\ndrag Seed plantTrig\n");
    EXPECT_EQ(Played("emily18_dig"), digs + 2) << "every drag of the seed digs";
    h.Advance(0.6f);
    EXPECT_EQ(At("Seed"), seedStart);
    EXPECT_NEAR(Rect("Seed").localScale().x, 1.0f, 1e-4f);
    Play("drag Seed plantTrig\n");
    h.Advance(0.6f);
    Play("drag WateringCan plantTrig\ndrag Sheep plantTrig\n");
    EXPECT_TRUE(Passed());
}

// What counts is where the sheep is when the plant shows, a second after the pour has ended: one
// that comes in that second wins, one that leaves in it does not.
TEST_F(EmilyLevelTest, Emily18TheSheepIsJudgedWhenThePlantShows) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        bool wins;
    };
    const Case cases[] = {
        {"comes in time", "", "drag Sheep plantTrig 0.3\n", true},
        {"walks off", "drag Sheep plantTrig\n", "drag Sheep 200,1500 0.3\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(18);
        Play(std::string(c.before) + "drag Seed plantTrig\ndrag WateringCan plantTrig\n");
        const int grown = Played("emily18_grow");
        ASSERT_TRUE(h.RunUntil([&] { return Played("emily18_grow") > grown; }, 3.0f)) << "the pour ended";
        Play(c.after);
        ASSERT_FALSE(Shown("Plant"));
        h.Advance(0.8f);
        EXPECT_TRUE(Shown("Plant"));
        if (c.wins) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(2.5f));
        }
    }
}

// ---- Emily19: the winter yard

TEST_F(EmilyLevelTest, Emily19SnowStoneAndTreeClearTheYard) {
    Open(19);
    // Its moves repeat until the level has passed.
    Solve();
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// Two of the three jobs done is not the yard done; the last one, in any order, wins.
TEST_F(EmilyLevelTest, Emily19TheYardNeedsAllThreeJobs) {
    const std::string stone = "drag Stone 800,1400\n";
    const std::string tree = "tap TreeCrown\nwait 0.6\ntap TreeCrown\nwait 0.6\ntap TreeCrown\nwait 1.2\n";
    std::string snow;
    for (int i = 0; i < 4; ++i) snow += "drag Shovel 240,500 0.4\ndrag Shovel 840,500 0.4\n";
    struct Case {
        const char* name;
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {"stone last", tree + snow, stone},
        {"tree last", stone + snow, tree},
        {"snow last", stone + tree, snow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(19);
        Play(c.first);
        EXPECT_TRUE(StillUndecided(1.0f));
        Play(c.last);
        EXPECT_TRUE(Passed());
    }
}

// The stone counts as moved only once its contact with its place has ended, and not once it is
// back on it.
TEST_F(EmilyLevelTest, Emily19TheStoneCountsWhenItLeavesItsPlace) {
    Open(19);
    auto& level = LevelOf<game::Emily19>();
    h.Steps(2);
    EXPECT_FALSE(level.isStone);
    Play("drag Stone 800,1140\n");
    EXPECT_FALSE(level.isStone) << "still touching its place";
    Play("drag Stone 800,1400\n");
    EXPECT_TRUE(level.isStone);
    Play("drag Stone stoneTrig\n");
    EXPECT_FALSE(level.isStone);
}

// The tree answers at most three presses, each only once the previous shake has ended; the third
// brings the snow off its crown.
TEST_F(EmilyLevelTest, Emily19TheTreeShakesThreeTimesOneAfterTheOther) {
    Open(19);
    auto& level = LevelOf<game::Emily19>();
    Play("tap TreeCrown\nwait 0.1\ntap TreeCrown\n");
    EXPECT_EQ(level.treeTouchCount, 1);
    h.Advance(0.5f);
    EXPECT_NEAR(Rect("Tree").localEulerAngles().z, 0.0f, 0.01f) << "the shake ends where it began";
    Play("tap TreeCrown\n");
    h.Advance(0.6f);
    Play("tap TreeCrown\n");
    EXPECT_EQ(level.treeTouchCount, 3);
    EXPECT_FALSE(level.isTree);
    const float y = At("TreeFront").y;
    h.Advance(0.6f);
    EXPECT_TRUE(level.isTree);
    Play("tap TreeCrown\n");
    EXPECT_EQ(level.treeTouchCount, 3);
    h.Advance(1.0f);
    EXPECT_NEAR(At("TreeFront").y, y - 75.0f, 0.5f);
    EXPECT_NEAR(level.treeFront->color().a, 0.0f, 1e-3f);
    EXPECT_TRUE(StillUndecided(0.5f)) << "the stone and the snow are still there";
}

// Shovelling needs the shovel dragged over the snow briskly for more than two seconds; holding
// it still, stroking outside the drift or leaving the drift between the strokes never clears it.
TEST_F(EmilyLevelTest, Emily19OnlyBriskShovellingInTheSnowClearsIt) {
    struct Case {
        const char* name;
        const char* moves;
        bool cleared;
    };
    const Case cases[] = {
        {"brisk strokes", "drag Shovel 240,500 0.4\ndrag Shovel 840,500 0.4\ndrag Shovel 240,500 0.4\n"
                          "drag Shovel 840,500 0.4\ndrag Shovel 240,500 0.4\ndrag Shovel 840,500 0.4\n", true},
        {"held still", "hold Shovel 3\n", false},
        {"slow strokes", "drag Shovel 800,500 1.5\ndrag Shovel 860,500 1.5\n", false},
        {"outside the drift", "drag Shovel 240,1100\ndrag Shovel 840,1100 0.4\ndrag Shovel 240,1100 0.4\n"
                              "drag Shovel 840,1100 0.4\ndrag Shovel 240,1100 0.4\ndrag Shovel 840,1100 0.4\n"
                              "drag Shovel 240,1100 0.4\n", false},
        {"out of the drift between strokes", "drag Shovel 240,500 0.4\ndrag Shovel 840,500 0.4\ndrag Shovel 840,1100 0.2\n"
                                            "drag Shovel 240,500 0.4\ndrag Shovel 840,500 0.4\ndrag Shovel 840,1100 0.2\n"
                                            "drag Shovel 240,500 0.4\ndrag Shovel 840,500 0.4\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(19);
        auto& level = LevelOf<game::Emily19>();
        Play(c.moves);
        EXPECT_EQ(level.isSnow, c.cleared);
        EXPECT_EQ(Shown("snow"), !c.cleared);
    }
}

// ---- Emily20: the dark room

TEST_F(EmilyLevelTest, Emily20CombedHairLightsTheLamp) {
    Open(20);
    Solve();
    EXPECT_TRUE(EffectCame(2.0f));
    EXPECT_TRUE(Shown("LitRoom"));
    EXPECT_FALSE(Shown("DarkRoom"));
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(Passed());
}

// The comb to the lamp before the hair stands does nothing; time combed is kept when the comb
// leaves the hair, so two short spells add up.
TEST_F(EmilyLevelTest, Emily20TheLampWaitsForTheHairAndCombingAddsUp) {
    Open(20);
    auto& level = LevelOf<game::Emily20>();
    Play("drag Comb lightTrig\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_TRUE(Shown("DarkRoom"));
    const char* spell = "drag Comb 540,1260\ndrag Comb 440,1260 0.4\ndrag Comb 640,1260 0.4\ndrag Comb 440,1260 0.4\n";
    Play(spell);
    Play("drag Comb 540,1700\n");
    EXPECT_FALSE(level.isShovelTouching);
    const float combed = level.buttonTimer;
    EXPECT_GT(combed, 0.5f);
    EXPECT_FALSE(Shown("HairStanding"));
    Play("drag Comb 440,1700 0.4\ndrag Comb 640,1700 0.4\n");
    EXPECT_EQ(level.buttonTimer, combed) << "strokes off the hair";
    Play(spell);
    Play(spell);
    EXPECT_TRUE(Shown("HairStanding"));
    Play("drag Comb lightTrig\n");
    EXPECT_TRUE(Passed());
}

// ---- Emily21: the cake

TEST_F(EmilyLevelTest, Emily21EverythingInTheBowlBakesTheCakeAndEndsTheStory) {
    Open(21);
    EXPECT_FALSE(Sent("c_complete_story_emily"));
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_TRUE(Shown("Cake"));
    EXPECT_FALSE(Shown("Bowl"));
    EXPECT_FALSE(Shown("MilkIn"));
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(Sent("c_complete_story_emily"));
    EXPECT_TRUE(Passed());
    Open(21);
    Solve();
    EXPECT_TRUE(Passed());
    const auto events = h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_complete_story_emily"), 2);
}

// Any one thing left out, and nothing is baked.
TEST_F(EmilyLevelTest, Emily21NothingBakesWithAnIngredientMissing) {
    struct Case {
        const char* name;
        std::string moves;
    };
    const std::string milk = "drag Bucket cowTrig\ndrag Bucket bowlTrig\nwaitfor MilkIn\n";
    const std::string egg = "drag Hen bowlTrig\nwaitfor EggIn\n";
    const std::string flour = "drag FlourSpoon bowlTrig\nwaitfor FlourIn\n";
    const std::string apples = "shake\nwait 1.2\ndrag Apple1 bowlTrig\ndrag Apple2 bowlTrig\n";
    const std::string third = "drag Apple3 bowlTrig\n";
    const Case cases[] = {
        {"no milk", (egg + flour + apples + third)},
        {"no egg", (milk + flour + apples + third)},
        {"no flour", (milk + egg + apples + third)},
        {"two apples", (milk + egg + flour + apples)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(21);
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(2.0f));
        EXPECT_FALSE(Shown("Cake"));
    }
}

// The apples hang out of reach until the first shake drops them 558 down; a second shake drops
// nothing more.
TEST_F(EmilyLevelTest, Emily21OnlyTheFirstShakeDropsTheApples) {
    Open(21);
    auto& level = LevelOf<game::Emily21>();
    const engine::Vector2 up = At("Apple1");
    Play("drag Apple1 bowlTrig\n");
    EXPECT_EQ(At("Apple1"), up);
    Play("shake\nwait 1.1\nshake\nwait 1.5\n");
    EXPECT_NEAR(At("Apple1").y, up.y - 558.0f, 0.5f);
    EXPECT_EQ(Rect("Apple3").GetSiblingIndex(), Rect("Apple3").parent()->childCount() - 1);
    Play("drag Apple1 bowlTrig\n");
    h.Advance(0.6f);
    EXPECT_EQ(level.appleCount, 1);
}

// A full bucket pours once; the hen let go goes home with her egg.
TEST_F(EmilyLevelTest, Emily21MilkPoursOnceAndTheHenGoesHome) {
    Open(21);
    auto& level = LevelOf<game::Emily21>();
    Play("drag Bucket bowlTrig\n");
    EXPECT_FALSE(Shown("BucketPouring")) << "empty, nothing to pour";
    Play("drag Bucket cowTrig\n");
    EXPECT_EQ(SpriteOf("Bucket"), "emily21_bucket_full");
    Play("drag Bucket bowlTrig\n");
    EXPECT_TRUE(Shown("BucketPouring"));
    EXPECT_EQ(At("Bucket"), level.bucketPos);
    ASSERT_TRUE(h.RunUntil([] { return Shown("MilkIn"); }, 2.0f));
    EXPECT_EQ(SpriteOf("Bucket"), "emily21_bucket_empty");
    const int puts = Played("emily21_put");
    Play("drag Bucket cowTrig\ndrag Bucket bowlTrig\n");
    EXPECT_FALSE(Shown("BucketPouring"));
    EXPECT_EQ(Played("emily21_put"), puts);
    const engine::Vector2 hen = At("Hen");
    const engine::Vector2 egg = At("Egg");
    Play("drag Hen 300,1300\n");
    EXPECT_EQ(At("Hen"), hen);
    EXPECT_EQ(At("Egg"), egg);
    EXPECT_TRUE(Shown("Egg"));
    // Over the bowl the egg breaks into it, and is in three quarters of a second later.
    Play("drag Hen bowlTrig 0.1\n");
    EXPECT_EQ(At("Hen"), hen);
    ASSERT_TRUE(Shown("EggBroken"));
    EXPECT_FALSE(Shown("Egg"));
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("EggIn"));
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("EggIn"));
    EXPECT_FALSE(Shown("EggBroken"));
}

}  // namespace

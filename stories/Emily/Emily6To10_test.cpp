#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "stories/Emily/Emily6.h"
#include "stories/Emily/Emily7.h"
#include "stories/Emily/Emily8.h"
#include "stories/Emily/Emily9.h"
#include "stories/Emily/Emily10.h"
#include "game/core/PopUpState.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/DraggableItem.h"
#include "stories/Emily/EmilyLevelTest.h"

namespace {

using emilytest::EmilyLevelTest;

// ---- Emily6: the sandwich

TEST_F(EmilyLevelTest, Emily6FourFillingsAndTheTopSliceMakeTheSandwich) {
    Open(6);
    Solve();
    EXPECT_TRUE(EffectCame(8.0f));
    EXPECT_EQ(LevelOf<game::Emily6>().count, 4);
    EXPECT_TRUE(Passed());
}

// Three fillings, or five with the egg, and then the top slice: the cross, and the same scene
// starts again with every item back at its place; the attempt is still open and can be won.
TEST_F(EmilyLevelTest, Emily6TheWrongNumberOfFillingsStartsAgainInPlace) {
    struct Case {
        const char* name;
        const char* moves;
    };
    const Case cases[] = {
        {"three", "drag breadBottom Cheese 0.5\nwaitfor CheeseOn\ndrag breadBottom Lettuce 0.5\nwaitfor LettuceOn\n"
                  "drag breadBottom Ham 0.5\nwaitfor HamOn\ndrag breadBottom breadTop 0.5\n"},
        {"five", "drag breadBottom Cheese 0.5\nwaitfor CheeseOn\ndrag breadBottom Lettuce 0.5\nwaitfor LettuceOn\n"
                 "drag breadBottom Ham 0.5\nwaitfor HamOn\ndrag breadBottom Tomato 0.5\nwaitfor TomatoOn\n"
                 "drag breadBottom Egg 0.5\nwaitfor EggOn\ndrag breadBottom breadTop 0.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(6);
        auto& level = LevelOf<game::Emily6>();
        engine::Ref<game::Emily6> alive = &level;
        Play(c.moves);
        ASSERT_TRUE(EffectCame(8.0f));
        EXPECT_TRUE(level.over);
        EXPECT_EQ(level.count, 0);
        engine::Ref<game::AutoDestroySelf> cross = Effect();
        ASSERT_TRUE(h.RunUntil([&] { return !cross; }, 5.0f));
        h.Step();
        ASSERT_TRUE(alive) << "the scene was loaded again";
        EXPECT_NE(AttemptOutcome(), Outcome::Failed);
        EXPECT_FALSE(level.over);
        EXPECT_TRUE(level.snappeds.empty());
        EXPECT_TRUE(level.bot->enabled());
        EXPECT_EQ(Rect("breadTop").parent(), level.transform());
        EXPECT_NEAR(At("breadTop").y, 1000.0f, 5.0f);
        EXPECT_NEAR(At("Cheese").x, -400.0f, 0.1f);
        EXPECT_NEAR(At("Cheese").y, -500.0f, 5.0f);
        Solve();
        EXPECT_TRUE(Passed(15.0f));
    }
}

// What falls comes in again from the top; a caught item stays on the bread.
TEST_F(EmilyLevelTest, Emily6ItemsWrapAroundAndCaughtOnesStay) {
    Open(6);
    const float fall = 200.0f * 1.0f;
    h.Advance(1.0f);
    EXPECT_NEAR(At("Tomato").y, 400.0f - fall, 8.0f);
    // The cheese starts 460 above the wrap line (-990): 2.3 s.
    h.Advance(1.5f);
    EXPECT_GT(At("Cheese").y, 800.0f);
    Play("drag breadBottom Lettuce 0.5\nwaitfor LettuceOn\n");
    h.Advance(2.0f);
    EXPECT_EQ(Rect("Lettuce").parent(), &Rect("breadBottom"));
    EXPECT_NEAR(At("Lettuce").y, 30.0f, 0.1f);
}

// ---- Emily7: the bee and the honey

TEST_F(EmilyLevelTest, Emily7TheBeeTakesPollenToThreeBuds) {
    Open(7);
    Solve();
    EXPECT_TRUE(EffectCame(3.0f));
    EXPECT_EQ(LevelOf<game::Emily7>().count, 3);
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(Passed());
}

// Straight to a bud, the flower skipped: the bud stays closed, and stays open to a later visit.
TEST_F(EmilyLevelTest, Emily7ABudBeforeTheFlowerStaysClosed) {
    Open(7);
    Play("drag Honey Bud3 1.5\nwait 4\n");
    auto& level = LevelOf<game::Emily7>();
    EXPECT_EQ(level.count, 0);
    EXPECT_FALSE(Shown("Opened3"));
    EXPECT_TRUE(StillUndecided(0.5f));
    Play("drag Honey flower 1.5\nwaitfor Pollen\ndrag Honey Bud3 1.5\nwaitfor Opened3\n");
    EXPECT_EQ(level.count, 1);
    Solve();
    EXPECT_TRUE(Passed());
}

// The bee comes out once the honey is more than 60 away, and stops within 60 of it.
TEST_F(EmilyLevelTest, Emily7TheBeeComesOutAndStopsNearTheHoney) {
    Open(7);
    auto& honey = Rect("Honey");
    const engine::Vector2 start = honey.anchoredPosition();
    honey.SetAnchoredPosition(start + engine::Vector2{60.0f, 0.0f});
    h.Steps(3);
    EXPECT_FALSE(Shown("Bee"));
    honey.SetAnchoredPosition(start + engine::Vector2{300.0f, 0.0f});
    h.Step();
    ASSERT_TRUE(Shown("Bee"));
    h.Advance(5.0f);
    auto& level = LevelOf<game::Emily7>();
    const float d = (At("Bee") - honey.anchoredPosition()).magnitude();
    EXPECT_LE(d, 60.0f);
    EXPECT_LT(level.beeCurSpeed, 1.0f);
    EXPECT_LT(Rect("Bee").localScale().x, 0.0f) << "it flew to the right";
    honey.SetAnchoredPosition(start + engine::Vector2{-300.0f, 300.0f});
    h.Advance(0.5f);
    EXPECT_GT(level.beeCurSpeed, 100.0f);
    EXPECT_GT(Rect("Bee").localScale().x, 0.0f) << "now to the left";
}

// ---- Emily8: the saw

TEST_F(EmilyLevelTest, Emily8FiveStrokesBreakTheTable) {
    Open(8);
    Solve();
    EXPECT_TRUE(Shown("TableBroken"));
    EXPECT_FALSE(Shown("Table"));
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_sad");
    EXPECT_TRUE(Passed());
}

// Strokes count only side to side; the same side twice starts the count again.
TEST_F(EmilyLevelTest, Emily8OnlyAlternatingStrokesCount) {
    struct Case {
        const char* sides;
        int count;
        bool broken;
    };
    const Case cases[] = {{"LRLR", 4, false}, {"LL", 0, false}, {"LLR", 1, false},
                          {"LRLLRLR", 3, false}, {"RLRLR", 5, true}, {"LRRLRLR", 4, false}, {"LLRLRLR", 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides);
        Open(8);
        std::string moves;
        for (const char* side = c.sides; *side; ++side) {
            // Off the table between two strokes on the same side.
            moves += "drag Saw 540,300\n";
            moves += *side == 'L' ? "drag Saw tableTrigLeft\n" : "drag Saw tableTrigRight\n";
        }
        Play(moves);
        auto& level = LevelOf<game::Emily8>();
        EXPECT_EQ(level.count, c.count);
        EXPECT_EQ(level.over, c.broken);
        if (c.broken) {
            EXPECT_TRUE(Passed());
        }
    }
}

}  // namespace

namespace {

using emilytest::EmilyLevelTest;

// ---- Emily9: the trapdoors

TEST_F(EmilyLevelTest, Emily9TheCowThroughTheMiddleTheSheepThroughTheLeft) {
    Open(9);
    Solve();
    EXPECT_TRUE(EffectCame(8.0f));
    EXPECT_EQ(LevelOf<game::Emily9>().count, 3);
    EXPECT_TRUE(Passed());
}

// The hasty player opens the left door at once: the sheep drop right, but the cow walks over it
// too. Or every door open: a sheep drops through the middle. Cross, reload, and then it is won.
TEST_F(EmilyLevelTest, Emily9AWrongDoorCrossesAndReloads) {
    const char* const cases[] = {"tap LeftButton\n", "tap RightButton\n", "tap LeftButton\ntap MiddleButton\ntap RightButton\n"};
    for (const char* moves : cases) {
        SCOPED_TRACE(moves);
        Open(9);
        Play(moves);
        EXPECT_TRUE(Lost(8.0f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// Each door's button flips it: the lever and the flap show whether it is open.
TEST_F(EmilyLevelTest, Emily9AButtonFlipsItsDoorAndTheAnimalsTurnAtTheWalls) {
    Open(9);
    auto& level = LevelOf<game::Emily9>();
    Play("tap RightButton\n");
    EXPECT_TRUE(level.buttonsStates[2]);
    EXPECT_NEAR(Rect("RightDoor").localEulerAngles().z, 90.0f, 0.5f);
    EXPECT_NEAR(Rect("RightLever").localEulerAngles().z, 315.0f, 0.5f);
    Play("tap RightButton\n");
    EXPECT_FALSE(level.buttonsStates[2]);
    EXPECT_NEAR(Rect("RightDoor").localEulerAngles().z, 0.0f, 0.5f);
    EXPECT_NEAR(Rect("RightLever").localEulerAngles().z, 45.0f, 0.5f);
    // The first sheep walks left to the wall and turns.
    h.Advance(1.5f);
    EXPECT_LT(Rect("Sheep1").localScale().x, 0.0f);
    EXPECT_GT(level.sheep1Dir, 0.0f);
    EXPECT_GE(At("Sheep1").x, -345.0f);
}

// Where each open door drops an animal: below -200, strictly between -100 and 100, above 200.
TEST_F(EmilyLevelTest, Emily9EachDoorDropsWhatStandsOverIt) {
    struct Case {
        int door;
        float x;
        bool falls;
    };
    const Case cases[] = {{1, 99.0f, true},    {1, 101.0f, false}, {1, -99.0f, true}, {1, -101.0f, false},
                          {0, -201.0f, true},  {0, -199.0f, false}, {2, 201.0f, true}, {2, 199.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "door " << c.door << " at " << c.x);
        Open(9);
        auto& level = LevelOf<game::Emily9>();
        level.moveSpeed = 0.0f;
        const float away = c.door == 2 ? -150.0f : 150.0f;
        level.sheep1->SetAnchoredPosition({away, 80.0f});
        level.sheep2->SetAnchoredPosition({away, 80.0f});
        level.cow->SetAnchoredPosition({c.x, 90.0f});
        level.buttonsStates[c.door] = true;
        h.Step();
        EXPECT_EQ(!level.cow, c.falls);
        EXPECT_TRUE(level.sheep1 && level.sheep2);
    }
}

// Two right falls and then a sheep through the middle still fail.
TEST_F(EmilyLevelTest, Emily9AWrongFallAfterTwoRightOnesFails) {
    Open(9);
    Play("tap MiddleButton\nwaitfor CowFell\ntap MiddleButton\ntap LeftButton\nwait 0.3\ntap LeftButton\ntap MiddleButton\n");
    EXPECT_EQ(LevelOf<game::Emily9>().count, 2);
    EXPECT_TRUE(Lost(3.0f));
    EXPECT_TRUE(Restarted());
}

// During a skip the level's own fail shows the cross and reloads nothing.
TEST_F(EmilyLevelTest, Emily9DuringASkipTheFailReloadsNothing) {
    Open(9);
    engine::Ref<game::Emily9> alive = &LevelOf<game::Emily9>();
    game::PopUpState::skipInProgress = true;
    Play("tap RightButton\n");
    ASSERT_TRUE(EffectCame(4.0f));
    engine::Ref<game::AutoDestroySelf> cross = Effect();
    ASSERT_TRUE(h.RunUntil([&] { return !cross; }, 5.0f));
    h.Advance(1.0f);
    game::PopUpState::skipInProgress = false;
    EXPECT_TRUE(alive) << "the level was loaded again";
}

// ---- Emily10: the bull

TEST_F(EmilyLevelTest, Emily10TheBullRunsIntoTheBales) {
    Open(10);
    Solve();
    EXPECT_TRUE(EffectCame(4.0f));
    EXPECT_EQ(SpriteOf("Bull"), "emily10_bull_hit");
    EXPECT_LT(At("Apple1").y, 200.0f);
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(Passed());
}

// The door opened with the cow left in the open: the bull reaches her; cross, reload, and won.
// The cow cannot be moved once the door is open.
TEST_F(EmilyLevelTest, Emily10TheBullThatReachesTheCowFails) {
    Open(10);
    Play("tap FenceDoor\n");
    const engine::Vector2 cow = At("Cow");
    Play("drag Cow 940,410\n");
    EXPECT_EQ(At("Cow"), cow);
    EXPECT_TRUE(Lost(6.0f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// During a skip the level's own fail shows the cross and reloads nothing.
TEST_F(EmilyLevelTest, Emily10DuringASkipTheFailReloadsNothing) {
    Open(10);
    engine::Ref<game::Emily10> alive = &LevelOf<game::Emily10>();
    game::PopUpState::skipInProgress = true;
    Play("tap FenceDoor\n");
    ASSERT_TRUE(EffectCame(6.0f));
    engine::Ref<game::AutoDestroySelf> cross = Effect();
    ASSERT_TRUE(h.RunUntil([&] { return !cross; }, 5.0f));
    h.Advance(1.0f);
    game::PopUpState::skipInProgress = false;
    EXPECT_TRUE(alive) << "the level was loaded again";
}

}  // namespace

#include <string>

#include "engine/audio/AudioSystem.h"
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
    // The top slice goes on top of the four.
    EXPECT_EQ(Rect("breadTop").parent(), &Rect("breadBottom"));
    EXPECT_NEAR(At("breadTop").y, 150.0f, 0.1f);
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
        EXPECT_FALSE(level.bot->enabled()) << "the bread stays put while the cross shows";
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
    // The wrap line: half the screen and half the item below the centre (-960 - 30).
    struct Case {
        float y;
        bool wrapped;
    };
    const Case cases[] = {{-975.0f, false}, {-989.9f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Rect("Egg").SetAnchoredPosition({400.0f, c.y});
        h.Step();
        EXPECT_EQ(At("Egg").y > 0.0f, c.wrapped);
    }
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
    auto& level = LevelOf<game::Emily7>();
    // It speeds up by a fifth of what it lacks each frame.
    h.Step();
    EXPECT_NEAR(level.beeCurSpeed, 30.0f, 0.01f);
    h.Step();
    EXPECT_NEAR(level.beeCurSpeed, 54.0f, 0.01f);
    h.Advance(5.0f);
    const float d = (At("Bee") - honey.anchoredPosition()).magnitude();
    EXPECT_LE(d, 60.0f);
    EXPECT_LT(level.beeCurSpeed, 1.0f);
    EXPECT_LT(Rect("Bee").localScale().x, 0.0f) << "it flew to the right";
    honey.SetAnchoredPosition(start + engine::Vector2{-300.0f, 300.0f});
    h.Advance(0.5f);
    EXPECT_GT(level.beeCurSpeed, 100.0f);
    EXPECT_GT(Rect("Bee").localScale().x, 0.0f) << "now to the left";
    // Straight up is no step to the left: it faces right.
    honey.SetAnchoredPosition(At("Bee") + engine::Vector2{0.0f, 300.0f});
    h.Step();
    EXPECT_LT(Rect("Bee").localScale().x, 0.0f);
}

// ---- Emily8: the saw

TEST_F(EmilyLevelTest, Emily8FiveStrokesBreakTheTable) {
    Open(8);
    Solve();
    EXPECT_TRUE(Shown("TableBroken"));
    EXPECT_FALSE(Shown("Table"));
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_sad");
    // The bee flies off to the right at 200 a second; the tick a second and a half after the break.
    const float x = At("Bee").x;
    EXPECT_FALSE(EffectCame(1.3f));
    EXPECT_NEAR(At("Bee").x - x, 260.0f, 20.0f);
    EXPECT_LT(Rect("Bee").localScale().x, 0.0f);
    EXPECT_TRUE(EffectCame(0.4f));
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
                          {"LRLLRLR", 3, false}, {"RLRLR", 5, true}, {"LRRLRLR", 4, false}, {"LLRLRLR", 5, true},
                          {"LLL", 0, false},   {"LLLR", 1, false}};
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
        // A counted stroke last: the saw is heard.
        if (c.count > 0) {
            EXPECT_TRUE(h.engine().GetSystem<engine::AudioSystem>().IsClipPlaying("emily8_saw"));
        }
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
        float dir = 0.0f;  // a walking cow: judged where this frame's step takes her
    };
    const Case cases[] = {{1, 99.0f, true},    {1, 101.0f, false},  {1, -99.0f, true},  {1, -101.0f, false},
                          {0, -201.0f, true},  {0, -199.0f, false}, {2, 201.0f, true},  {2, 199.0f, false},
                          {0, -200.0f, false}, {1, 100.0f, false},  {1, -100.0f, false}, {2, 200.0f, false},
                          {1, -99.5f, false, -1.0f}, {1, -101.0f, true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "door " << c.door << " at " << c.x);
        Open(9);
        auto& level = LevelOf<game::Emily9>();
        level.moveSpeed = c.dir == 0.0f ? 0.0f : 150.0f;
        level.cowDir = c.dir;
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

// An animal turns on reaching the wall at 340 either side, not only beyond it.
TEST_F(EmilyLevelTest, Emily9TheAnimalsTurnAtTheWall) {
    struct Case {
        float x, dir, then;
    };
    const Case cases[] = {{340.0f, 1.0f, -1.0f}, {339.0f, 1.0f, 1.0f}, {-340.0f, -1.0f, 1.0f}, {-339.0f, -1.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Open(9);
        auto& level = LevelOf<game::Emily9>();
        level.sheep2->SetAnchoredPosition({c.x, 80.0f});
        level.sheep2Dir = c.dir;
        h.Step();
        EXPECT_EQ(level.sheep2Dir, c.then);
        // 150 a second, one frame.
        EXPECT_NEAR(At("Sheep2").x - c.x, c.then * 150.0f / 60.0f, 0.01f);
    }
}

// A fall is judged when its turn ends, a second after it began: all three right at once win once,
// the tick a second later; a wrong one fails as its turn ends.
TEST_F(EmilyLevelTest, Emily9AFallIsJudgedWhenItsTurnEnds) {
    Open(9);
    auto& level = LevelOf<game::Emily9>();
    level.moveSpeed = 0.0f;
    level.cow->SetAnchoredPosition({0.0f, 90.0f});
    level.sheep1->SetAnchoredPosition({-300.0f, 80.0f});
    level.sheep2->SetAnchoredPosition({-250.0f, 80.0f});
    level.buttonsStates[0] = level.buttonsStates[1] = true;
    h.Step();
    ASSERT_TRUE(!level.cow && !level.sheep1 && !level.sheep2);
    EXPECT_EQ(level.count, 3);
    EXPECT_FALSE(EffectCame(1.9f));
    EXPECT_NEAR(At("Cow").y, -220.0f, 0.1f);
    EXPECT_TRUE(EffectCame(0.3f));
    EXPECT_TRUE(Passed());

    Open(9);
    auto& again = LevelOf<game::Emily9>();
    again.moveSpeed = 0.0f;
    again.buttonsStates[2] = true;
    h.Step();
    ASSERT_FALSE(again.sheep2);
    EXPECT_FALSE(Lost(0.9f));
    EXPECT_TRUE(Lost(0.2f));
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

// The bull runs at its speed and stops where it hits; the apples fall, and the tick comes a second
// after Emily's smile, two after the hit.
TEST_F(EmilyLevelTest, Emily10TheBullStopsWhereItHitsAndTheApplesFall) {
    Open(10);
    const int behind = h.Get("BullTargetPos").transform()->GetSiblingIndex();
    Play("drag Cow 940,410\ntap FenceDoor\n");
    h.Advance(0.1f);
    const float y = At("Bull").y;
    h.Advance(0.4f);
    EXPECT_NEAR((y - At("Bull").y) / 0.4f, 500.0f, 10.0f);
    ASSERT_TRUE(h.RunUntil([&] { return SpriteOf("Bull") == "emily10_bull_hit"; }, 5.0f));
    const engine::Vector2 hit = At("Bull");
    EXPECT_EQ(h.Get("Bull").transform()->GetSiblingIndex(), behind) << "drawn where the target was";
    EXPECT_FALSE(EffectCame(1.9f));
    EXPECT_EQ(At("Bull"), hit);
    EXPECT_NEAR(At("Apple1").y, 150.0f, 0.5f);
    EXPECT_EQ(SpriteOf("EmilyFace"), "emily_happy");
    EXPECT_TRUE(EffectCame(0.3f));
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

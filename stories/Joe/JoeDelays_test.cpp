// How long each outcome takes to show, on the harness's clock: a row per level.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Joe/Joe15.h"
#include "stories/Joe/JoeLevelTest.h"

namespace {

using joetest::JoeLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(JoeLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.5f, 1.5f, 1.0f, 2.0f, 2.0f, 1.0f, 1.5f, 0.5f, 1.0f, 1.0f, 1.5f,
                           2.5f, 2.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.5f, 3.0f, 0.0f, 5.0f};
    ExpectTicksOnTime(waits, 90.0f);
}

// A lost level shows its cross the moment it restarts, which comes after the flight or the
// wait that decides it.
TEST_F(JoeLevelTest, EachCrossComesOnTime) {
    // Here a row's seconds count from the end of the moves (from the opening when there are none).
    const CrossRow cases[] = {
        {8, "three hits: the arrow lands", "drag Head2 580,1060\ndrag Head3 730,1060\ntap ShootButton\n", 1.5f},
        {14, "no hearts: the wait runs out, then the wolf comes", "", 3.5f},
    };
    for (const CrossRow& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.level);
        EXPECT_NEAR(EffectAfterMoves(c.moves), c.cross, 0.1f) << "a tap presses a few frames before it ends";
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    }
}

// A level that lets its answer play out first: the tick that long after the last move.
TEST_F(JoeLevelTest, TheFollowUpBeforeAWinHolds) {
    struct Case {
        int level;
        const char* what;
        const char* moves;
        float tick;  // seconds from the end of the moves
    } cases[] = {{4, "the word in its slot: 0.75 s, then the crowd leaves and the win waits 2 s",
                  "drag FreeWord freeSnapped\n", 2.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.level);
        EXPECT_NEAR(EffectAfterMoves(c.moves), c.tick, 0.05f);
    }
}

// Joe15: the bandage caught, the mummy starts spinning a fifth of a second later and stands bare
// after eight half-turns of half a second.
TEST_F(JoeLevelTest, Joe15TheSpinStartsAFifthOfASecondAfterThePull) {
    Open(15);
    auto& level = LevelOf<game::Joe15>();
    Rect("BandageEnd").SetAnchoredPosition(At("PullSpot"));
    ASSERT_TRUE(h.RunUntil([&] { return !level.trigEmitter->enabled(); }, 1.0f)) << "the bandage was not caught";
    const float caught = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return level.mummy->transform()->localScale().x < 1.0f; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - caught, 0.2f, 0.05f);
    ASSERT_TRUE(h.RunUntil([] { return Shown("MummyBare"); }, 6.0f));
    EXPECT_NEAR(engine::Time::time() - caught, 4.2f, 0.06f);
}

}  // namespace

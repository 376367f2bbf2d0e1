// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/Joe/JoeLevelTest.h"

namespace {

using joetest::JoeLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(JoeLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.5f, 1.5f, 1.0f, 2.0f, 2.0f, 1.0f, 1.5f, 0.5f, 1.0f, 1.0f, 1.5f,
                           2.5f, 2.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.5f, 3.0f, 0.0f, 5.0f};
    for (int level = 1; level <= 21; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        EXPECT_NEAR(EffectDelay({}, 90.0f), waits[level - 1], 0.05f);
    }
}

// A lost level shows its cross the moment it restarts, which comes after the flight or the
// wait that decides it.
TEST_F(JoeLevelTest, EachCrossComesOnTime) {
    struct Case {
        int level;
        const char* what;
        const char* moves;
        float cross;  // seconds from the end of the moves (from the opening when there are none)
    } cases[] = {
        {8, "three hits: the arrow lands", "drag Head2 580,1060\ndrag Head3 730,1060\ntap ShootButton\n", 1.5f},
        {14, "no hearts: the wait runs out, then the wolf comes", "", 3.5f},
    };
    for (const Case& c : cases) {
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

}  // namespace

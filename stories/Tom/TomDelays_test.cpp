// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/Tom/TomLevelTest.h"

namespace {

using tomtest::TomLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(TomLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.0f, 1.0f, 1.5f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.0f, 1.0f,
                           1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f, 1.5f, 1.5f, 1.0f, 1.0f, 0.0f, 1.0f, 1.5f};
    ExpectTicksOnTime(waits);
}

// A lost level shows its cross in place once its own wait is over: Tom25's a second after the
// cloud has settled, three seconds after the fight button; Tom22's two seconds after the shake.
TEST_F(TomLevelTest, EachCrossComesOnTime) {
    struct Case {
        int level;
        const char* what;
        const char* moves;
        float cross;  // seconds from the end of the moves
    } cases[] = {{25, "the fight without pumped arms", "tap FightButton\n", 3.0f},
                 {22, "a shake with nobody on the bridge", "wait 0.5\nshake\n", 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.level);
        EXPECT_NEAR(EffectAfterMoves(c.moves), c.cross, 0.1f) << "a tap presses a few frames before it ends";
    }
}

}  // namespace

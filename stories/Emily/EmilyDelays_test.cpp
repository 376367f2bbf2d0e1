// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/Emily/EmilyLevelTest.h"

namespace {

using emilytest::EmilyLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(EmilyLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.0f, 1.0f, 1.0f, 1.5f, 1.5f, 1.0f, 1.0f, 1.5f,
                           1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 1.5f, 1.0f, 1.0f};
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        EXPECT_NEAR(EffectDelay({}, 60.0f), waits[level - 1], 0.05f);
    }
}

}  // namespace

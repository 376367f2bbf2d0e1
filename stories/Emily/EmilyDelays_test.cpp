// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/Emily/EmilyLevelTest.h"

namespace {

using emilytest::EmilyLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(EmilyLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.0f, 1.0f, 1.0f, 1.5f, 1.5f, 1.0f, 1.0f, 1.5f,
                           1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 1.5f, 1.0f, 1.0f};
    ExpectTicksOnTime(waits);
}

}  // namespace

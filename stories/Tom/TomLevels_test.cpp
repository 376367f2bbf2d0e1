// What every level of the story relies on, one row per level.
#include <string>

#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "stories/Tom/TomLevelTest.h"

namespace {

using tomtest::TomLevelTest;

constexpr int kLevels = 26;

// Each level's registered solution wins it through the real flow, and nothing is decided before
// the player moves.
TEST_F(TomLevelTest, EveryRegisteredSolutionWins) {
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        Open(level);
        EXPECT_TRUE(StillUndecided(0.5f));
        Solve();
        EXPECT_TRUE(Passed(12.0f));
        EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    }
}

}  // namespace

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/LevelBase.h"
#include "stories/Betty/BettyLevelTest.h"

namespace {

using bettytest::BettyLevelTest;

TEST_F(BettyLevelTest, Betty18TwoMeltsBringTheSaucerForHer) {
    Open(18);
    const engine::Vector2 betty = At("Betty");
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return At("Saucer").y < 500.0f; }, 5.0f));
    h.Advance(3.0f);
    EXPECT_NE(At("Betty"), betty) << "beamed up";
    EXPECT_TRUE(Passed());
}

// One block melted raises the water once: no saucer.
TEST_F(BettyLevelTest, Betty18OneMeltIsNotEnough) {
    Open(18);
    const float saucer = At("Saucer").y;
    Play("drag Sun ice1\ndrag Sun Betty\n");  // the sun on Betty melts nothing
    EXPECT_TRUE(StillUndecided(5.0f));
    EXPECT_EQ(At("Saucer").y, saucer);
    Play("drag Sun ice3\n");
    EXPECT_TRUE(Passed());
}

// However quickly the blocks melt, two rises are reached: melts that cut a rise short still
// bring the saucer at the end of the last one.
TEST_F(BettyLevelTest, Betty18MeltsInQuickSuccessionStillBringTheSaucer) {
    const char* const tries[] = {
        "drag Sun ice1\ndrag Sun ice2\ndrag Sun ice3\n",
        "drag Sun ice1\nwait 3\ndrag Sun ice2\ndrag Sun ice3\n",
    };
    for (const char* moves : tries) {
        SCOPED_TRACE(moves);
        Open(18);
        Play(moves);
        EXPECT_TRUE(Passed());
    }
}

}  // namespace

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "stories/Betty/BettyLevelTest.h"

namespace {

using bettytest::BettyLevelTest;

TEST_F(BettyLevelTest, Betty7TheHiveOnTheBearsHeadChasesItOff) {
    Open(7);
    Solve();
    EXPECT_TRUE(Shown("BeeHiveFloor"));
    EXPECT_FALSE(Shown("BeeHive"));
    EXPECT_FALSE(Shown("Bear"));
    const float x = At("BearFleeing").x;
    h.Advance(0.5f);
    EXPECT_GT(At("BearFleeing").x, x + 100.0f);
    EXPECT_TRUE(Passed());
}

// The hive dropped anywhere but on the head (the bush, the bear's legs) does nothing.
TEST_F(BettyLevelTest, Betty7TheHiveMissingTheHeadDoesNothing) {
    Open(7);
    Play("drag BeeHive 900,400\ndrag BeeHive 540,360\ndrag BeeHive Bush\n");  // the bear's legs from the side, the bush
    EXPECT_TRUE(Shown("BeeHive"));
    EXPECT_TRUE(StillUndecided(3.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

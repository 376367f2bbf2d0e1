// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "engine/core/Time.h"
#include "stories/Virus/VirusLevelTest.h"

namespace {

using virustest::VirusLevelTest;

struct Delay {
    int level;
    const char* moves;
    float seconds;
};

// Each level's tick after its win.
constexpr Delay kWins[] = {
    {1, "", 0.0f},  {2, "", 1.5f},  {3, "", 1.0f},  {4, "", 1.0f},  {5, "", 1.0f},  {6, "", 0.0f},
    {7, "", 0.0f},  {8, "", 1.0f},  {9, "", 1.0f},  {10, "", 3.0f}, {11, "", 1.0f},
};

TEST_F(VirusLevelTest, EachWinsTickComesOnTime) {
    for (const Delay& d : kWins) {
        SCOPED_TRACE(testing::Message() << "Virus" << d.level);
        Open(d.level);
        EXPECT_NEAR(EffectDelay(d.moves, 60.0f), d.seconds, 0.05f);
    }
}

// The cross of a lost level comes as long after the losing move as the level takes to show what
// went wrong.
constexpr Delay kLosses[] = {
    {5, "drag Antidote virus3 0.02\n", 1.0f},
    {6, "tap DoorButton\nwaitfor Parcel\ndrag Parcel guy\n", 0.0f},
    {9, "drag Burger 450,300\n", 0.0f},
};

TEST_F(VirusLevelTest, EachLossShowsTheCrossOnTime) {
    for (const Delay& d : kLosses) {
        SCOPED_TRACE(testing::Message() << "Virus" << d.level << " " << d.moves);
        Open(d.level);
        Play(d.moves);
        const float moved = engine::Time::time();
        ASSERT_TRUE(EffectCame(10.0f));
        EXPECT_NEAR(engine::Time::time() - moved, d.seconds, 0.07f);
    }
}

}  // namespace

// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/Virus/VirusLevelTest.h"

namespace {

using virustest::VirusLevelTest;

using Delay = testkit::DelayRow;

// Each level's tick after its win.
constexpr Delay kWins[] = {
    {1, "", 0.0f},  {2, "", 1.5f},  {3, "", 1.0f},  {4, "", 1.0f},  {5, "", 1.0f},  {6, "", 0.0f},
    {7, "", 0.0f},  {8, "", 1.0f},  {9, "", 1.0f},  {10, "", 3.0f}, {11, "", 1.0f},
};

TEST_F(VirusLevelTest, EachWinsTickComesOnTime) {
    ExpectEffectDelays(kWins);
}

// The cross of a lost level comes as long after the losing move as the level takes to show what
// went wrong.
constexpr Delay kLosses[] = {
    {5, "drag Antidote virus3 0.02\n", 1.0f},
    {6, "tap DoorButton\nwaitfor Parcel\ndrag Parcel guy\n", 0.0f},
    {9, "drag Burger 450,300\n", 0.0f},
};

TEST_F(VirusLevelTest, EachLossShowsTheCrossOnTime) {
    ExpectEffectsAfterMoves(kLosses);
}

}  // namespace

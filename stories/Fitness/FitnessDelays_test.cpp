// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/Fitness/FitnessLevelTest.h"

namespace {

using fitnesstest::FitnessLevelTest;

using Delay = testkit::DelayRow;

// Every level's win, and each way a level is lost with a wait of its own.
constexpr Delay kDelays[] = {
    {1, "", 1.5f},
    {2, "", 1.5f},  {2, "drag Burger Boy\n", 0.0f},
    {3, "", 0.5f},  {3, "drag 490,560 790,260\ntap Bell\n", 0.5f},
    {4, "", 1.5f},  {5, "", 1.5f},  {6, "", 1.5f},  {7, "", 1.5f},
    {8, "", 2.5f},  {8, "tap Lace1\ntap Lace2\ntap SpeedButton\nwait 0.9\ntap SpeedButton\n", 2.0f},
    {9, "", 1.5f},
    {10, "", 1.5f}, {10, "tap FridgeShut\ndrag healthCarrot Bin\n", 0.0f},
    {11, "", 1.5f},
    {12, "", 1.5f}, {12, "drag rock1 Cabinet\n", 0.0f},
    {13, "", 1.5f},
    {14, "", 1.5f}, {14, "wait 1.2\ntap DownButton\n", 0.0f},
    {15, "", 1.5f},
    {16, "", 1.5f}, {16, "wait 1\nswipe PadL left\n", 1.0f},
    {17, "", 1.5f}, {18, "", 1.5f},
    {19, "", 3.0f},
    {20, "", 1.5f}, {20, "tap Fridge\ndrag cake Blender\n", 0.0f},
};

TEST_F(FitnessLevelTest, EachOutcomeShowsItsEffectOnTime) {
    ExpectEffectDelays(kDelays);
}

}  // namespace

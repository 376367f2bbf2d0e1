// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/CaptainMary/CaptainMaryLevelTest.h"

namespace {

using marytest::CaptainMaryLevelTest;

using Delay = testkit::DelayRow;

// Every level's win, and each way a level is lost with a wait of its own.
constexpr Delay kDelays[] = {
    {1, "", 1.5f},  {2, "", 1.5f},
    {3, "", 3.0f},  {3, "drag Ship goodPlace\n", 0.0f},
    {4, "", 2.0f},  {4, "drag LooseBall CannonBall\ndrag Torch trig\n", 2.0f},
    {5, "", 1.5f},  {5, "drag Sailor2 1000,700 0.6\n", 2.0f},
    {6, "", 1.5f},
    {7, "", 0.0f},  {7, "wait 0.1\n", 0.0f},
    {8, "", 1.5f},  {9, "", 2.0f},
    {10, "", 1.5f}, {10, "drag Digger 540,960\n", 1.5f},
    {11, "", 1.5f}, {11, "wait 0.1\n", 0.0f},
    {12, "", 1.5f},
    {13, "", 1.5f}, {13, "shake\n", 1.0f},
    {14, "", 1.5f},
    {15, "", 1.5f}, {15, "drag Hand torch2\n", 1.0f},
    {16, "", 1.5f}, {16, "wait 8\n", 1.5f},
    {17, "", 1.5f}, {17, "wait 0.1\n", 0.5f},
    {18, "", 1.5f}, {18, "drag Tricorn HeadSpot\ndrag Flippers FeetSpot\ntap Mary\n", 0.0f},
    {19, "", 2.5f}, {19, "swipe Mary down\n", 0.0f}, {19, "swipe Mary right\nwait 0.7\nswipe Mary down\n", 2.0f},
    {20, "", 2.5f}, {20, "drag EyePatch eyePatchSnapped\nwaitfor AimChest\ntap FireButton\n", 0.0f},
};

TEST_F(CaptainMaryLevelTest, EachOutcomeShowsItsEffectOnTime) {
    ExpectEffectDelays(kDelays);
}

}  // namespace

// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"

namespace {

using alientest::AlienInvasionLevelTest;

using Delay = testkit::DelayRow;

// Every level's win, and each way a level is lost with a wait of its own.
constexpr Delay kDelays[] = {
    {1, "", 1.5f},  {1, "tap MailBox\nwait 0.9\ntap MailBox\n", 0.2f},
    {2, "", 1.5f},  {3, "", 1.5f},  {4, "", 1.5f},  {5, "", 1.5f},  {6, "", 1.5f},
    {7, "", 1.5f},  {7, "drag Flag SmithHandSpot\n", 0.5f},
    {8, "", 1.5f},  {9, "", 1.5f},
    {10, "", 1.5f}, {10, "drag Balloon BalloonSpot\n", 0.5f},
    {11, "", 1.5f},
    {12, "", 1.5f}, {12, "tap Pedal\n", 0.5f},
    {13, "", 1.5f}, {13, "tap Smith\n", 0.5f},
    {14, "", 1.5f}, {14, "wait 0.1\n", 0.5f},
    {15, "", 1.5f}, {16, "", 1.5f}, {17, "", 1.5f},
    {18, "", 1.5f}, {18, "tap Smith\n", 0.5f},
    {19, "", 1.5f},
    {20, "", 1.5f}, {20, "wait 0.1\n", 1.5f},
};

TEST_F(AlienInvasionLevelTest, EachOutcomeShowsItsEffectOnTime) {
    ExpectEffectDelays(kDelays);
}

}  // namespace

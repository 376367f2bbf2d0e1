// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/PromDates/PromDatesLevelTest.h"

namespace {

using promdatestest::PromDatesLevelTest;

using Delay = testkit::DelayRow;

// Every level's win (also by the other order where either will do), and each way a level is lost
// with a wait of its own.
constexpr Delay kDelays[] = {
    {1, "", 1.5f},  {1, "drag pencil Jack\n", 2.0f},
    {2, "", 1.5f},  {3, "", 1.5f},  {4, "", 1.5f},  {5, "", 1.5f},
    {6, "", 1.5f},  {6, "swipe Jack up 250\n", 1.0f},
    {7, "", 1.5f},  {8, "", 2.0f},
    {9, "", 1.5f},  {9, "tap JackHeadphones\ndrag draggableHeadphone Yellow\ndrag draggableHeadphone Brown\n", 1.5f},
    {9, "swipe SoundHandle up 150\n", 2.0f},
    {10, "", 1.5f}, {10, "drag draggableNapkin Megan\n", 0.0f},
    {11, "", 2.5f}, {12, "", 1.5f}, {13, "", 2.5f}, {14, "", 1.5f}, {15, "", 1.5f}, {16, "", 1.5f},
    {17, "", 3.5f},
    {18, "", 1.5f}, {18, "tap PlayButton\n", 2.0f},
    {19, "", 1.5f},
    {20, "", 1.5f}, {20, "tap Camera\n", 0.0f},
};

TEST_F(PromDatesLevelTest, EachOutcomeShowsItsEffectOnTime) {
    ExpectEffectDelays(kDelays);
}

}  // namespace

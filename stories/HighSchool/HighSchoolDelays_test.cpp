// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/HighSchool/HighSchoolLevelTest.h"

namespace {

using highschooltest::HighSchoolLevelTest;

using Delay = testkit::DelayRow;

// Every level's win (also by the other order where either will do).
constexpr Delay kWins[] = {
    {1, "", 1.5f},  {2, "", 1.5f},  {3, "", 1.5f},  {4, "", 1.5f},  {5, "", 1.5f},
    {6, "", 1.5f},  {7, "", 1.5f},  {8, "", 1.5f},  {8, "tap FanSwitch\nswipe Window up 200\nswipe Plane up 200\n", 1.5f},
    {9, "", 1.5f},  {10, "", 1.5f}, {11, "", 1.5f}, {12, "", 1.5f}, {13, "", 1.5f}, {14, "", 1.5f},
    {15, "", 1.5f}, {16, "", 1.5f}, {17, "", 1.5f}, {18, "", 1.5f}, {19, "", 1.5f}, {20, "", 1.5f},
};

TEST_F(HighSchoolLevelTest, EachWinsTickComesOnTime) {
    ExpectEffectDelays(kWins);
}

// A wrong answer starts the level over in place after the cross, which comes as long after the
// moves (or after the start, without moves) as the level gives the player.
constexpr Delay kLosses[] = {
    {3, "", 30.0f},
    {5, "", 6.0f},
    {9, "drag ReginaPaper MeganPaper 0.02\n", 0.0f},
    {11, "press RightArmButton\nlift\n", 0.0f},
};

TEST_F(HighSchoolLevelTest, EachWrongAnswersCrossComesOnTime) {
    ExpectEffectsAfterMoves(kLosses, 40.0f);
}

}  // namespace

// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/HighSchool/HighSchoolLevelTest.h"

namespace {

using highschooltest::HighSchoolLevelTest;

struct Delay {
    int level;
    // Empty: the registered solution (the tick); otherwise moves that lose (the cross).
    const char* moves;
    float seconds;
};

// Every level's win (also by the other order where either will do), and each way a level is lost
// with a wait of its own.
constexpr Delay kDelays[] = {
    {1, "", 1.5f},  {2, "", 1.5f},
    {3, "", 1.5f},  {3, "drag Roller1 Foot1\ndrag Roller2 Foot2\n", 0.0f},
    {4, "", 1.5f},
    {5, "", 1.5f},  {5, "drag Lid 960,1700 0.3\n", 0.0f},
    {6, "", 1.5f},  {6, "tap Book1\n", 0.0f},
    {7, "", 1.5f},
    {8, "", 1.5f},  {8, "tap FanSwitch\nswipe Window up 200\nswipe Plane up 200\n", 1.5f},
    {9, "", 1.5f},  {9, "drag ReginaPaper MeganPaper 0.4\n", 0.0f},
    {10, "", 1.5f}, {10, "tap Shoe\n", 0.0f},
    {11, "", 1.5f}, {11, "tap RightArmButton\n", 0.0f},
    {12, "", 1.5f},
    {13, "", 1.5f}, {13, "drag Glasses 150,500\n", 0.0f},
    {14, "", 1.5f},
    {15, "", 1.5f}, {15, "drag Jack BanisterTop 0.2\n", 0.0f},
    {16, "", 1.5f}, {17, "", 1.5f}, {18, "", 1.5f},
    {19, "", 1.5f}, {19, "wait 0.1\n", 0.0f},
    {20, "", 1.5f},
};

TEST_F(HighSchoolLevelTest, EachOutcomeShowsItsEffectOnTime) {
    for (const Delay& d : kDelays) {
        SCOPED_TRACE(testing::Message() << "HighSchool" << d.level << " " << (*d.moves ? d.moves : "solved"));
        Open(d.level);
        EXPECT_NEAR(EffectDelay(d.moves, 60.0f), d.seconds, 0.05f);
    }
}

}  // namespace

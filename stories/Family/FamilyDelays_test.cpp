// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/Family/FamilyLevelTest.h"

namespace {

using familytest::FamilyLevelTest;

using Delay = testkit::DelayRow;

// Each level's tick after its win.
constexpr Delay kWins[] = {
    {1, "", 0.5f},  {2, "", 1.0f},  {3, "", 1.0f},  {4, "", 1.0f},  {5, "", 0.5f},
    {6, "", 1.0f},  {7, "", 1.0f},  {8, "", 1.0f},  {9, "", 0.5f},  {10, "", 1.0f},
    {11, "", 1.0f}, {12, "", 1.0f}, {13, "", 1.0f}, {14, "", 0.5f}, {15, "", 1.0f},
    {16, "", 1.0f}, {17, "", 1.0f}, {18, "", 1.0f}, {19, "", 1.5f}, {20, "", 1.0f},
};

TEST_F(FamilyLevelTest, EachWinsTickComesOnTime) {
    ExpectEffectDelays(kWins);
}

// The cross of a lost level comes as long after the losing move as the level takes to show what
// went wrong.
constexpr Delay kLosses[] = {
    {6, "drag Comb balon 0.02\n", 3.0f},
    {7, "drag Tablecloth 80,840 0.02\n", 1.0f},
    {12, "drag ShowerHead showerTrig\nwaitfor ShowerLong\npress TapHot\nlift\n", 2.0f},
    {19, "press Camera\nlift\n", 1.5f},
};

TEST_F(FamilyLevelTest, EachLossShowsTheCrossOnTime) {
    ExpectEffectsAfterMoves(kLosses);
}

}  // namespace

// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/Agent/AgentLevelTest.h"

namespace {

using agenttest::AgentLevelTest;

using Delay = testkit::DelayRow;

// Every level's win, and each way a level is lost with a wait of its own.
constexpr Delay kDelays[] = {
    {1, "", 1.5f},
    {2, "", 1.5f},  {2, "tap Package\n", 0.5f},
    {4, "", 1.5f},  {5, "", 1.0f},  {6, "", 1.5f},  {7, "", 1.5f},  {8, "", 1.5f},
    {9, "", 1.5f},  {9, "wait 0.1\n", 0.0f},
    {10, "", 0.0f}, {11, "", 1.5f},
    {12, "", 1.5f},
    {13, "", 1.5f}, {14, "", 0.0f},
    {15, "", 1.5f}, {15, "wait 0.1\n", 0.0f},
    {16, "", 1.5f}, {16, "tap GateButton\n", 0.0f}, {16, "drag Nail tyre_nailTrig\n", 1.0f},
    {17, "", 1.5f},
    {18, "", 1.5f}, {18, "tap LegLeft\n", 0.0f},
    {19, "", 1.5f}, {19, "drag Agent agentTrig\n", 0.0f},
    {20, "", 2.5f}, {20, "wait 0.1\n", 0.0f},
};

TEST_F(AgentLevelTest, EachOutcomeShowsItsEffectOnTime) {
    ExpectEffectDelays(kDelays);
}

}  // namespace

// How long each level lets its outcome be seen before the tick or the cross, on the harness's
// clock.
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using QuestLevelTest = agentbubbatest::ActorLevelTest<game::Story::QuestForZorbelDragon>;

using Delay = testkit::DelayRow;

// Every level's win, and each way a level is lost with a wait of its own.
constexpr Delay kDelays[] = {
    {1, "", 1.5f},  {2, "", 1.5f},  {3, "", 1.5f},
    {4, "", 1.5f},  {4, "tap Dragon\n", 0.2f},
    {5, "", 1.5f},  {5, "wait 0.1\n", 0.2f},
    {6, "", 1.5f},
    {7, "", 1.5f},  {7, "wait 0.1\n", 0.2f},
    {8, "", 1.5f},  {9, "", 1.5f},  {10, "", 1.5f}, {11, "", 1.5f},
    {12, "", 1.5f}, {12, "wait 0.1\n", 0.2f},
    {13, "", 1.5f}, {14, "", 1.5f}, {15, "", 1.5f}, {16, "", 1.5f}, {17, "", 1.5f},
    {18, "", 1.5f}, {18, "wait 0.1\n", 0.5f},
    {19, "", 1.5f}, {20, "", 1.5f},
};

TEST_F(QuestLevelTest, EachOutcomeShowsItsEffectOnTime) {
    ExpectEffectDelays(kDelays);
}

}  // namespace

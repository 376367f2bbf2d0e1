// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(AgentBubbaLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f,
                           1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
    ExpectTicksOnTime(waits);
}

// Each way to lose shows its cross as long after the loss as that way means to.
TEST_F(AgentBubbaLevelTest, EachCrossComesOnTime) {
    const CrossRow cases[] = {
        {6, "a suit too small put on", "drag Glasses GlassesTarget\nwait 0.5\ndrag Suit2 Bubba\n", 0.3f},
        {7, "the car without the stairs", "tap Car\n", 0.5f},
        {8, "no gas: the train hits", "wait 0.1\n", 0.1f},
        {8, "full gas without the dial: the engine burns", "hold GasPedal 2.5\n", 3.0f},
        {11, "Bubba tapped at once", "tap Bubba\n", 0.2f},
        {12, "three melons burst: the third guard falls on him",
         "tap Watermelon1\nwait 1.5\ntap Watermelon2\nwait 1.5\ntap Watermelon3\n", 0.0f},
    };
    ExpectCrossesOnTime(cases);
}

}  // namespace

// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::BigzorbelLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(BigzorbelLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {2.5f, 1.5f, 1.5f, 2.0f, 1.5f, 2.5f, 1.5f, 1.5f, 1.5f, 1.5f,
                           1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 3.0f, 2.0f, 1.5f,
                           1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
    ExpectTicksOnTime(waits);
}

// Each way to lose shows its cross as long after the loss as that way means to.
TEST_F(BigzorbelLevelTest, EachCrossComesOnTime) {
    const CrossRow cases[] = {
        {4, "the card at once", "drag card CardReader\n", 2.0f},
        {12, "Joe into the guard", "drag joe Door2\n", 0.0f},
        {14, "the one shot too early", "tap Smith\n", 0.0f},
        {15, "no shield", "wait 0.1\n", 0.0f},
        {19, "no sword", "wait 0.1\n", 0.0f},
        {23, "no puddle after the break: he lands on Joe", "tap Pipe\ntap Pipe\n", 1.0f},
        {27, "an arm turned the other way", "drag arm1 ArmTrig1 0.4\ndrag arm2 ArmTrig2 0.4\ndrag arm3 1030,1110 0.4\n", 0.0f},
    };
    ExpectCrossesOnTime(cases);
}

}  // namespace

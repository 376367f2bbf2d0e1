// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"

namespace {

using sjvtest::SmithJoeVWhoLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(SmithJoeVWhoLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f,
                           1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
    ExpectTicksOnTime(waits);
}

// Each way to lose shows its cross as long after the loss as that way means to.
TEST_F(SmithJoeVWhoLevelTest, EachCrossComesOnTime) {
    const CrossRow cases[] = {
        {5, "through the electrified gate", "drag Bomb Gate1\nwaitfor Gate1Broken\ndrag GuideCircle Gate1Passage 2\n", 1.0f},
        {11, "the wrong barrel at the door", "drag Barrel3 DoorTarget\n", 0.5f},
        {12, "the brute into the boat last", "drag Smith BoatTarget\nwait 0.4\ndrag Joe BoatTarget\nwait 0.4\n"
                                            "drag Brute BoatTarget\n", 0.01f},
        {17, "nothing done", "wait 0.1\n", 0.5f},
        {19, "the hammer on an intact lock", "waitfor DoorOpen\ntap Hammer\n", 0.5f},
    };
    ExpectCrossesOnTime(cases);
}

}  // namespace

// How long each outcome takes to show, on the harness's clock: a row per level.
#include "stories/Eddie/EddieLevelTest.h"

namespace {

using eddietest::EddieLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(EddieLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.5f, 1.5f, 1.5f, 1.5f, 1.0f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f,
                           1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
    ExpectTicksOnTime(waits);
}

// Each way to lose shows its cross as long after the loss as that way means to.
TEST_F(EddieLevelTest, EachCrossComesOnTime) {
    const CrossRow cases[] = {
        {6, "both joins without the book", "drag sock1 540,700\ndrag sock3 sock2\ndrag sock2 sock1\n", 1.0f},
        {6, "the plain ball thrown", "drag sock3 sock2\ndrag sock1 sock_book\ndrag sock2 kidTrig\n", 0.0f},
        {7, "the crab to the elephant", "drag crab Elephant\n", 0.0f},
        {15, "Eddie into the open", "drag Eddie 800,1100\ndrag Eddie 200,200\n", 0.0f},
        {17, "nothing: Smith reaches Eddie", "wait 0.1\n", 0.0f},
    };
    ExpectCrossesOnTime(cases);
}

}  // namespace

// How long each outcome takes to show, on the harness's clock: a row per level.
#include "engine/core/Time.h"
#include "stories/Betty/BettyLevelTest.h"

namespace {

using bettytest::BettyLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(BettyLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.5f, 1.5f, 3.0f, 1.5f, 1.5f, 1.5f, 2.5f, 1.5f, 1.5f, 1.5f,
                           1.5f, 1.5f, 0.0f, 2.5f, 1.5f, 1.5f, 2.0f, 2.5f, 2.5f, 1.0f};
    ExpectTicksOnTime(waits);
}

// Each way to lose shows its cross as long after the loss as that way means to.
TEST_F(BettyLevelTest, EachCrossComesOnTime) {
    const CrossRow cases[] = {
        {1, "the cloth in the water", "drag Cloth water\n", 1.0f},
        {4, "the wood onto Betty", "drag wood Betty\n", 0.5f},
        {8, "six fruits without the break", "drag fruit1 Bird\ndrag fruit2 Bird\ndrag fruit3 Bird\ndrag fruit4 Bird\n"
                                          "drag fruit5 Bird\ndrag fruit6 Bird\n", 0.0f},
        {13, "the rock without Betty", "drag dal Rock 0.5\n", 0.0f},
        {20, "the saucer to the wrong planet", "wait 1.5\ndrag Saucer planet1\n", 1.0f},
    };
    ExpectCrossesOnTime(cases);
}

// A level that waits before it decides: the cross that long after the move.
TEST_F(BettyLevelTest, TheWaitBeforeALossHolds) {
    struct Case {
        int level;
        const char* what;
        const char* moves;
        float cross;  // seconds from the end of the moves
    } cases[] = {{12, "the handbrake off without the belt: two seconds of rolling", "tap Handbrake\n", 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.level);
        EXPECT_NEAR(EffectAfterMoves(c.moves), c.cross, 0.1f) << "a tap presses a few frames before it ends";
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    }
}

// Betty9: the joined hands wash her face for a second before the water runs and the leaf can
// dry it.
TEST_F(BettyLevelTest, Betty9TheWashLastsASecond) {
    Open(9);
    // The last drag quick: the hands reach her face as the finger lifts.
    Play("drag HandLeft centerTrig\ndrag HandRight centerTrig\nwaitfor HandsTogether\ndrag HandsTogether faceTrig 0.05\n");
    ASSERT_TRUE(Shown("HandsWashing"));
    const float washing = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([] { return !Shown("HandsWashing"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - washing, 1.0f, 0.06f);
    EXPECT_TRUE(Shown("WaterRun1"));
}

}  // namespace

// How long each outcome takes to show, on the harness's clock: a row per level.
#include "engine/core/Time.h"
#include "game/kit/ButtonExtended.h"
#include "stories/SmithJoe/SmithJoe8.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using smithjoetest::SmithJoeLevelTest;

// Played right, each level shows its tick as long after the win as it means to.
TEST_F(SmithJoeLevelTest, EachWinsTickComesOnTime) {
    const float waits[] = {1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 0.0f,
                           1.5f, 0.0f, 2.5f, 1.5f, 2.5f, 1.0f, 1.5f, 1.5f, 1.5f, 0.0f};
    ExpectTicksOnTime(waits);
}

// Each way to lose shows its cross as long after the loss as that way means to.
TEST_F(SmithJoeLevelTest, EachCrossComesOnTime) {
    const CrossRow cases[] = {
        {6, "no jump: the slide runs out", "tap Smith\n", 0.0f},
        {6, "both jumps seen by the bad guy", "tap Smith\nwaitfor Edge1Lit\ntap Smith\nwaitfor Edge2Lit\ntap Smith\n", 1.0f},
        {7, "no pose when they come", "wait 0.1\n", 1.0f},
        {10, "the helicopter gets away", "tap Smith\n", 0.0f},
        {13, "the shark bites a hero left holding", "wait 0.1\n", 0.0f},
        {15, "the same rower twice", "drag Paddle1 smith\ndrag Paddle2 joe\nwaitfor JoeWithPaddle\ntap smith\ntap smith\n", 1.0f},
        {16, "Joe into the light", "drag Joe Torchlight\n", 1.0f},
        {16, "Smith at the door with them in the light", "drag Joe LightEdge\ndrag Joe 60,60\ndrag Smith doorTrig\n", 0.5f},
    };
    for (const CrossRow& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.level);
        EXPECT_NEAR(EffectDelay(c.moves, 15.0f), c.cross, 0.05f);
        EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
    }
}

// The picture whole, the shelf waits half a second and slides for one: only then the door
// takes a tap.
TEST_F(SmithJoeLevelTest, SmithJoe8TheDoorOpensToTapsOnceTheShelfHasSlid) {
    Open(8);
    Play("drag Piece1 place1\ndrag Piece2 place2\ndrag Piece3 place3 0.05\n");  // quick: it lands as the finger lifts
    const float whole = engine::Time::time();
    auto& level = LevelOf<game::SmithJoe8>();
    ASSERT_TRUE(h.RunUntil([&] { return level.door1->interactable; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - whole, 1.5f, 0.05f);
}

// SmithJoe18: a guard over the open drain is a bat for two seconds from the moment he turns.
TEST_F(SmithJoeLevelTest, SmithJoe18TheBatTurnsBackTwoSecondsLater) {
    Open(18);
    Play("drag sewerLid 900,300\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("Bat1"); }, 5.0f));
    const float turned = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([] { return Shown("Vampire1"); }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - turned, 2.0f, 0.05f);
}

// SmithJoe6: the bad guy awake sees the second jump, waits half a second, hops for one and the
// cross comes a second after he lands.
TEST_F(SmithJoeLevelTest, SmithJoe6TheSeenJumpsCrossComesTwoAndAHalfSecondsLater) {
    Open(6);
    const char* moves = "tap Smith\nwaitfor Edge1Lit\ntap Smith\nwaitfor Edge2Lit\ntap Smith\n";
    EXPECT_NEAR(EffectAfterMoves(moves, 15.0f), 2.5f, 0.1f) << "a tap presses a few frames before it ends";
    EXPECT_EQ(AttemptOutcome(), Outcome::Failed);
}

}  // namespace


// The levels from Level103 to Level108: the rubbed glasses, the held jar, the turned hat, the
// number tiles and the upside-down bottle.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleLooksTest.h"
#include "puzzles/PuzzleTest.h"

namespace {

using puzzletest::AlphaOf;
using puzzletest::PuzzleTest;


// Rubbing time is kept for each glass between strokes: one stroke of 1.2 s leaves (2 - 1.2) / 2 =
// 0.4 of the dirt, and a second brings the total to 2.4 s, past the 2 s needed.
TEST_F(PuzzleTest, Level103AStillFingerCleansNothingAndStrokesAddUp) {
    OpenScene("Level103");
    // Three seconds is longer than a full rubbing takes, so a timer that ran under a resting
    // finger would finish the glass here.
    Play("hold Glass1 3\n");
    EXPECT_FALSE(Shown("Glass1Shine"));
    EXPECT_GT(AlphaOf("Glass1Dirt"), 0.95f) << "at most the press's own frame counted";
    Play("drag Glass1 210,1400 1.2\n");
    EXPECT_FALSE(Shown("Glass1Shine"));
    EXPECT_LT(AlphaOf("Glass1Dirt"), 0.6f) << "the dirt fades as it is rubbed";
    Play("drag Glass1 210,1400 1.2\n");
    EXPECT_TRUE(Shown("Glass1Shine")) << "a release keeps the rubbing done so far";
    Play("drag Glass3 870,100 2.5\n");  // any order
    EXPECT_TRUE(StillUndecided(1.0f)) << "two clean glasses are not enough";
    Play("drag Glass2 540,100 2.5\n");
    EXPECT_TRUE(Shown("Glass2Shine"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(PassedOnce());
}

// A failed shake goes through the break animation, the wrong mark after 1.5 s and the return to
// initial 1 s later. Only then does the level take another shake.
TEST_F(PuzzleTest, Level104AShakeWithoutTheLidHeldBreaksAndCanBeTriedAgain) {
    OpenScene("Level104");
    auto* anim = h.Get("Jar").GetComponent<engine::Animator>();
    Play("shake\n");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("break"));
    EXPECT_EQ(Effect(), nullptr);
    // The mark is due 1.5 s after the shake, just inside this limit.
    ASSERT_TRUE(EffectCame(1.6f));
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    // shaked is still set at this point, so this shake is dropped and does not start the failure
    // sequence again.
    Play("shake\n");  // while the mark shows the jar is not ready yet
    h.Advance(1.2f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("initial"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // Held at the shake, let go right after: it still opens.
    Play("press Lid\nshake\nlift\n");
    // The level copied the held state at the shake, so lifting the finger cannot turn the pending
    // win into a failure.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("win"));
    EXPECT_TRUE(PassedOnce());
}

// The finger stays down while it leaves the lid, so no release arrives before the shake; it is the
// button's onExit that has to clear pressing.
TEST_F(PuzzleTest, Level104AFingerSlidOffTheLidNoLongerHoldsIt) {
    OpenScene("Level104");
    const int finger = h.input().Press("Lid");
    h.input().MoveTo(finger, {540, 100}, 0.2f);
    Play("shake\n");
    EXPECT_TRUE(h.Get("Jar").GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("break"));
    h.input().Release(finger);
    h.Advance(2.0f);
    EXPECT_TRUE(Shown("Wrong(Clone)"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// The hat's box collider is off until the hat locks upside down, so the first drag of the hair
// raises no trigger.
TEST_F(PuzzleTest, Level106TheHatTakesTheHairOnlyTurnedOver) {
    OpenScene("Level106");
    Play("drag Hair Hat\n");
    EXPECT_FALSE(Shown("HatWithHair")) << "the upright hat takes nothing";
    EXPECT_TRUE(Shown("Hat"));
    Play("drag Hair 320,1600\n");  // off the hat again
    // A quarter turn does not lock the hat.
    Play("drag 910,460 790,340 0.5\n");
    auto* hatButton = h.Get("Hat").GetComponent<game::ButtonExtended>();
    EXPECT_TRUE(hatButton->enabled());
    const float turn = h.Get("Hat").transform()->localEulerAngles().z;
    // The hat's centre lies at 790,460 for the pointer. Going from 120 right of it to 120 below it
    // is a quarter turn clockwise, so the angle is about 360 - 90 = 270.
    EXPECT_TRUE(turn > 190.0f && turn < 300.0f) << turn;
    // On from there, under the middle: past 190 it locks at exactly 180.
    Play("drag 790,340 670,440 0.8\n");
    // The stroke ends 120 left of the centre and 20 below it, about 170.5 degrees clockwise from
    // the first press. That makes the angle about 189.5, just inside the locking range that ends
    // at 190.
    EXPECT_FALSE(hatButton->enabled());
    EXPECT_NEAR(h.Get("Hat").transform()->localEulerAngles().z, 180.0f, 0.01f);
    Play("drag Hair Hat\nwaitfor HatWithHair\n");
    EXPECT_FALSE(Shown("Hair"));
    EXPECT_FALSE(Shown("Hat"));
    Play("drag HatWithHair GirlHead\n");
    // The sound is an object that starts inactive, so being shown means the level has switched it
    // on.
    EXPECT_TRUE(Shown("SmileSound"));
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level107OnlyTheAcceptedOrdersWin) {
    OpenScene("Level107");
    // By tile, these places are 0, 1, 2, 4, 3, which matches none of the four accepted tables.
    Play("drag Tile1 Place1\ndrag Tile2 Place2\ndrag Tile3 Place3\ndrag Tile5 Place4\ndrag Tile4 Place5\n");
    EXPECT_TRUE(StillUndecided(1.5f)) << "4 and 5 swapped";
    // A dropped tile is centred on its place even when the order is wrong.
    EXPECT_NEAR(h.Get("Tile5").transform()->position().x, h.Get("Place4").transform()->position().x, 0.5f);
    // Two tiles on one place, the others on theirs: no win either.
    Play("drag Tile4 Place1\n");
    // Tile4 has left Place5 for Place1, which makes the places 0, 1, 2, 0, 3; no accepted table
    // uses a place twice.
    EXPECT_TRUE(StillUndecided(1.5f));
    // The second accepted order: 1, 4, 5, 2, 3 along the row.
    OpenScene("Level107");
    Play("drag Tile1 Place1\ndrag Tile4 Place2\ndrag Tile5 Place3\ndrag Tile2 Place4\n");
    // Tile3 still has place -1, and the win check gives up as soon as it meets a tile without a
    // place.
    EXPECT_TRUE(StillUndecided(1.0f));
    Play("drag Tile3 Place5\n");
    EXPECT_FALSE(h.Get("Tile1").GetComponent<game::DraggableItem>()->enabled());
    EXPECT_TRUE(PassedOnce());
}

TEST_F(PuzzleTest, Level108TheShakeCountsOnceTheBottleIsTurned) {
    OpenScene("Level108");
    // A shake with the bottle upright must not use up the level's single shake, or the later one
    // would do nothing.
    Play("shake\nwait 0.5\n");
    EXPECT_FALSE(Shown("SauceSplash"));
    Play("orientation PortraitUpsideDown\norientation Portrait\n");
    EXPECT_NEAR(h.Get("Bottle").transform()->localEulerAngles().z, 180.0f, 0.01f) << "turning back does not undo it";
    Play("shake\n");
    EXPECT_TRUE(Shown("SauceSplash"));
    // The fade starts 1 s after the shake, so at 0.8 s the sauce is still fully transparent.
    h.Advance(0.8f);
    EXPECT_FLOAT_EQ(AlphaOf("SandwichWithSauce"), 0.0f) << "the sauce waits a second";
    // 0.8 + 2.3 = 3.1 s, just past the 1 s delay and the 2 s fade.
    h.Advance(2.3f);
    EXPECT_FLOAT_EQ(AlphaOf("SandwichWithSauce"), 1.0f);
    EXPECT_TRUE(PassedOnce());
}

}  // namespace

/*
 * Plays five levels through a simulated game, with scripted taps and drags, and checks both how
 * each is decided and when. Most tests open a level, play a script or hold a finger down, then
 * advance the clock to either side of an expected moment. Losing cases run in tables, and several
 * tests solve the level afterwards to show that it can still be won. Where a script cannot reach a
 * condition exactly, the test sets the level's objects directly.
 */
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "stories/SmithJoe/SmithJoe10.h"
#include "stories/SmithJoe/SmithJoe6.h"
#include "stories/SmithJoe/SmithJoe7.h"
#include "stories/SmithJoe/SmithJoe8.h"
#include "stories/SmithJoe/SmithJoe9.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using smithjoetest::SmithJoeLevelTest;

// The object's world z angle in -180..180.
float AngleZ(testkit::GameHarness& h, const char* name) {
    // Angles are read in 0..360, so an arm turned 10 degrees down reads 350 and comes back as -10.
    float z = h.Get(name).transform()->eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// ---- SmithJoe6: over the roofs

TEST_F(SmithJoeLevelTest, SmithJoe6TheBrickFirstThenBothJumpsOnTime) {
    Open(6);
    Solve();
    EXPECT_TRUE(Shown("BadGuyFaceOut"));
    // After the last press come the jump, 1 second, and the slide from x 400 to 760 at 100 a
    // second, 3.6 seconds, so the limit of 8 leaves room.
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 8.0f));
    EXPECT_EQ(At("Smith"), At("WayPoint4"));
    // The scene builds the mark at scale 0 and only the alarm enlarges it, so 0 shows that the
    // second jump went unseen.
    EXPECT_FLOAT_EQ(Rect("AlarmMark").localScale().x, 0.0f);
    EXPECT_TRUE(Passed());
}

// The first three cases lose through a slide that runs to its end and drops Smith; the fourth
// makes both jumps in time but is seen.
TEST_F(SmithJoeLevelTest, SmithJoe6ASlideRunOutOrAJumpSeenLoses) {
    struct Case {
        const char* what;
        const char* moves;
        bool alarm;
    } cases[] = {{"no jump at all", "tap Smith\n", false},
                 {"a press far from the edge", "tap Smith\nwait 0.3\ntap Smith\n", false},
                 {"the first jump only", "tap Smith\nwaitfor Edge1Lit\ntap Smith\n", false},
                 {"both jumps with the bad guy awake", "tap Smith\nwaitfor Edge1Lit\ntap Smith\nwaitfor Edge2Lit\ntap Smith\n", true}};
    // In the second case the press after 0.3 seconds finds Smith about 30 units along a slide of
    // 230. That leaves about 200 to go, far over 70, so the press is ignored and the slide runs
    // out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(6);
        Play(c.moves);
        ASSERT_TRUE(Lost(6.0f));
        if (c.alarm) {
            // The mark is full size 0.5 + 0.5 = 1 second after the press, just as the jump of 1
            // second lands.
            ASSERT_TRUE(h.RunUntil([&] { return Rect("AlarmMark").localScale().x == 1.0f; }, 1.5f));
            ASSERT_TRUE(h.RunUntil([&] { return At("Smith") == At("WayPoint3"); }, 1.0f)) << "the jump still lands";
            EXPECT_TRUE(StillUndecided(0.8f)) << "the cross comes a second after his hop";
        } else {
            // The wide margin takes any y from -577 to -177, which still tells a fall from a stay
            // on the roofs: the lowest way point is at 170.
            EXPECT_NEAR(Rect("Smith").anchoredPosition().y, -377.0f, 200.0f);
        }
        EXPECT_TRUE(Restarted());
    }
    // Nothing is opened anew here, so the level left by the last case's restart has to be
    // winnable.
    Solve();
    EXPECT_TRUE(Passed(10.0f));
}

// A press jumps only within 70 of the slide's end, the limit included.
TEST_F(SmithJoeLevelTest, SmithJoe6TheJumpDistanceIncludesItsLimit) {
    struct Case {
        float distance;
        bool jumps;
    } cases[] = {{0.0f, true}, {69.5f, true}, {70.0f, true}, {70.5f, false}, {150.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Open(6);
        auto& level = LevelOf<game::SmithJoe6>();
        Play("tap Smith\n");
        ASSERT_EQ(level.state, 1);
        // Without this the slide would move Smith away from the place set next and in the end drop
        // him. state stays 1, so the press is still judged as one made during the first slide.
        engine::Tweens::Kill(level.smithRT);
        // WayPoint0 is at x -200, so a distance of 70 puts Smith at -270 and must jump, while 70.5
        // puts him at -270.5 and must not.
        level.smithRT->SetAnchoredPosition(At("WayPoint0") - Vector2(c.distance, 0));
        h.Step();
        Play("tap Smith\n");
        // Jump sets -1 at once, so the answer can be read without waiting for the landing.
        EXPECT_EQ(level.state, c.jumps ? -1 : 1);
    }
}

// Once the level is decided the brick over the bad guy only drops to the street.
TEST_F(SmithJoeLevelTest, SmithJoe6TheBrickAfterTheFallOnlyDrops) {
    Open(6);
    auto& level = LevelOf<game::SmithJoe6>();
    Play("tap Smith\n");
    // The slide of 230 units lasts 2.3 seconds, and Fall then sets over at the start of the drop.
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 4.0f));
    Play("drag Brick brickTrig1\n");
    // The brick is let go inside its zone, so only over can send it down to -377; after a hit it
    // would come to rest at -290.
    ASSERT_TRUE(h.RunUntil([&] { return At("Brick").y == -377.0f; }, 2.0f));
    EXPECT_FALSE(Shown("BadGuyFaceOut"));
}

// ---- SmithJoe7: the pose

TEST_F(SmithJoeLevelTest, SmithJoe7ThePoseHidesSmithWhenTheyArrive) {
    Open(7);
    Solve();
    EXPECT_TRUE(Shown("SmithAsStatue"));
    EXPECT_FALSE(Shown("Smith"));
    EXPECT_NEAR(AngleZ(h, "ArmR"), 90.0f, 0.01f);
    EXPECT_NEAR(AngleZ(h, "ArmL"), -25.0f, 0.01f);
    // Decided when the first bad guy is there, ten seconds in.
    ASSERT_TRUE(h.RunUntil([&] { return Rect("BadGuy1").anchoredPosition().x < 700.0f; }, 9.0f));
    // The pose has been complete for some time here, so this shows that striking it does not win
    // by itself.
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 2.1f));
    EXPECT_EQ(At("BadGuy1"), At("BadGuy1Target"));
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe7HalfAPoseIsSeen) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"no pose", ""},
                 {"the right arm only", "drag ArmRHand ArmRPose\n"},
                 {"the left arm only", "drag ArmLHand ArmLPose\n"},
                 {"the right arm short of its lock", "drag ArmRHand 645,1187\ndrag ArmLHand ArmLPose\n"},
                 {"the left arm short of its lock", "drag ArmRHand ArmRPose\ndrag ArmLHand 277,1042\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(7);
        Play(c.moves);
        EXPECT_TRUE(Shown("Smith"));
        // The two limits bracket the arrival: nothing is decided for 9 seconds after the drags,
        // and the loss follows within the next 1.5.
        EXPECT_TRUE(StillUndecided(9.0f));
        ASSERT_TRUE(Lost(1.5f));
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed(16.0f));
}

// The bad guys set off eight seconds in and are there two seconds later: only then is it decided.
TEST_F(SmithJoeLevelTest, SmithJoe7TheBadGuysSetOffAtEight) {
    Open(7);
    h.Steps(2);
    const Vector2 start = At("BadGuy1");
    // The clock stands just short of 8 seconds here, at about 8.2 after the next advance and 9.8
    // after the third, so the loss has to fall between 9.8 and 10.2.
    h.Advance(7.8f);
    EXPECT_EQ(At("BadGuy1"), start);
    h.Advance(0.4f);
    EXPECT_NE(At("BadGuy1"), start);
    h.Advance(1.6f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    EXPECT_TRUE(Lost(0.4f));
}

// A locked arm stays where it locked.
TEST_F(SmithJoeLevelTest, SmithJoe7ALockedArmTurnsNoMore) {
    Open(7);
    Play("drag ArmRHand ArmRPose\n");
    // Tries to pull the locked arm away again; the angle must still read 90 afterwards.
    Play("drag ArmRHand 800,960\n");
    EXPECT_NEAR(AngleZ(h, "ArmR"), 90.0f, 0.01f);
    Play("drag ArmLHand 277,1042\n");  // short of the lock: it stays free
    EXPECT_NEAR(AngleZ(h, "ArmL"), -15.0f, 1.0f);
    // The counterpart to the locked arm: this one stopped at about -15, so the same kind of second
    // drag must still turn it, here past the horizontal.
    Play("drag ArmLHand 100,960\n");
    EXPECT_GT(AngleZ(h, "ArmL"), 0.0f);
}

// An arm's angle starts again at each press from its rotation in 0..360: an arm turned in two goes
// still locks in the pose, and one turned down a little does not jump into it at the next press.
TEST_F(SmithJoeLevelTest, SmithJoe7ArmsTurnedInSeveralGoes) {
    Open(7);
    Play("drag ArmLHand 274,1032\n");  // 12 degrees down
    EXPECT_TRUE(h.Get("ArmL").GetComponent<game::RotateableItem>()->enabled());
    Play("drag ArmLHand 297,1090\n");  // on to 30
    // A switched-off RotateableItem is the sign of a lock. The arm was dragged to about 30 down,
    // yet the next check wants -25, so locking also sets the exact angle.
    EXPECT_FALSE(h.Get("ArmL").GetComponent<game::RotateableItem>()->enabled());
    EXPECT_NEAR(AngleZ(h, "ArmL"), -25.0f, 0.01f);
    // The tap presses without moving. At that moment the arm's rotation reads about 350, a larger
    // number than the 90 it locks at, which must not be taken for having reached the pose.
    Play("drag ArmRHand 807,955\ntap ArmRHand\n");  // 10 degrees down, then a press
    EXPECT_TRUE(h.Get("ArmR").GetComponent<game::RotateableItem>()->enabled());
    EXPECT_NEAR(AngleZ(h, "ArmR"), -10.0f, 1.0f);
    Play("drag ArmRHand ArmRPose\n");
    EXPECT_TRUE(Shown("SmithAsStatue"));
    EXPECT_TRUE(Passed(16.0f));
}

// ---- SmithJoe8: the torn picture

TEST_F(SmithJoeLevelTest, SmithJoe8ThePictureWholeOpensTheWayOut) {
    Open(8);
    auto& level = LevelOf<game::SmithJoe8>();
    Play("drag Piece1 place1\ndrag Piece2 place2\ndrag Piece3 place3\n");
    EXPECT_TRUE(level.isWin());
    EXPECT_EQ(Rect("Piece1").eulerAngles().z, 0.0f) << "set straight on its place";
    ASSERT_TRUE(h.RunUntil([&] { return At("Bookcase") == At("BookcaseAside"); }, 2.0f));
    // One more frame lets the door become pressable after the bookcase has reached its place.
    h.Step();
    EXPECT_TRUE(level.door1->interactable);
    Play("tap Door\n");
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_TRUE(Passed());
}

// Half a second after the picture is whole the bookcase slides; the door opens only once it is aside.
TEST_F(SmithJoeLevelTest, SmithJoe8TheDoorWaitsForTheBookcase) {
    Open(8);
    auto& level = LevelOf<game::SmithJoe8>();
    const Vector2 shelf = At("Bookcase");
    Play("drag Piece1 place1\ndrag Piece2 place2\n");
    // The last piece is held on its place and not let go, so isWin turning true shows that
    // touching the place is enough.
    const int finger = h.input().Press("Piece3");
    h.input().MoveTo(finger, h.input().ScreenPositionOf("place3"));
    ASSERT_TRUE(h.RunUntil([&] { return level.isWin(); }, 0.5f));
    h.Advance(0.4f);
    EXPECT_EQ(At("Bookcase"), shelf) << "not yet";
    h.input().Release(finger);
    // About 0.9 seconds have passed since the picture became whole: 0.4 of them before the
    // bookcase moved, and now it is between its two places.
    h.Advance(0.5f);
    ASSERT_NE(At("Bookcase"), At("BookcaseAside")) << "on its way";
    EXPECT_FALSE(level.door1->interactable);
    Play("tap Door\n");
    EXPECT_FALSE(Shown("DoorOpen"));
    ASSERT_TRUE(h.RunUntil([&] { return level.door1->interactable; }, 1.0f));
    EXPECT_EQ(At("Bookcase"), At("BookcaseAside"));
}

TEST_F(SmithJoeLevelTest, SmithJoe8PiecesOnOtherPlacesDoNothing) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"two swapped", "drag Piece1 place2\ndrag Piece2 place1\ndrag Piece3 place3\n"},
                 {"all three round", "drag Piece1 place2\ndrag Piece2 place3\ndrag Piece3 place1\n"},
                 {"two of three", "drag Piece1 place1\ndrag Piece2 place2\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(8);
        const Vector2 shelf = At("Bookcase");
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(2.0f));
        // A wrong arrangement must leave the bookcase exactly where it was, not merely keep the
        // door shut.
        EXPECT_EQ(At("Bookcase"), shelf);
        EXPECT_FALSE(LevelOf<game::SmithJoe8>().door1->interactable);
    }
    // The door shut even with the bookcase pushed aside.
    Rect("Bookcase").SetAnchoredPosition(At("BookcaseAside"));
    // The level is the one left by the last case, with two of three pieces placed. The bookcase
    // was moved by hand, so this shows that the door does not go by where the bookcase stands.
    Play("tap Door\n");
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_FALSE(Shown("DoorOpen"));
}

// A place takes the first piece on it and keeps it until that piece leaves.
TEST_F(SmithJoeLevelTest, SmithJoe8APlaceHoldsOnePieceUntilItLeaves) {
    Open(8);
    auto& level = LevelOf<game::SmithJoe8>();
    // A place records the picture inside a piece, not the piece itself. Indexes start at 0, so
    // art(1) belongs to Piece2 and placeds[0] to place1.
    auto art = [&](int i) { return level.pieceContents[i].get(); };
    Play("drag Piece2 place1\n");
    EXPECT_EQ(level.placeds[0].get(), art(1));
    EXPECT_EQ(h.Get("Piece2Art").transform()->position(), h.Get("place1").transform()->position());
    Play("drag Piece1 place1\n");
    EXPECT_EQ(level.placeds[0].get(), art(1)) << "taken already";
    // Piece1 was never taken by the place, so its leaving must not empty it; only the departure of
    // Piece2 below does that.
    Play("drag Piece1 300,300\n");  // the one on top
    EXPECT_EQ(level.placeds[0].get(), art(1));
    Play("drag Piece2 800,300\n");
    EXPECT_EQ(level.placeds[0].get(), nullptr);
    EXPECT_EQ(h.Get("Piece2Art").transform()->localPosition(), engine::Vector3::zero()) << "back with its piece";
    // The script keeps tapping the door for as long as the level is open, because the first taps
    // come before the bookcase is aside.
    Play("drag Piece1 place1\ndrag Piece2 place2\ndrag Piece3 place3\nwhile SmithJoe8\ntap Door\nend\n");
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe8TheVaseAndTheBookChangeNothing) {
    Open(8);
    Play("tap Vase\n");
    EXPECT_TRUE(Shown("VaseCrack"));
    EXPECT_TRUE(Shown("Vase"));
    // The second tap breaks the vase for good: the first only cracked it and left it in sight.
    Play("tap Vase\ntap Book\n");
    EXPECT_FALSE(Shown("Vase"));
    EXPECT_TRUE(Shown("VaseShards"));
    EXPECT_TRUE(Shown("BookOpen"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// ---- SmithJoe9: the socks and the vampire

TEST_F(SmithJoeLevelTest, SmithJoe9TheSocksUnderHisNoseKnockTheVampireOut) {
    Open(9);
    const float eddieX = At("Eddie").x;
    const int finger = h.input().Press("Shoes");
    // The finger stays down while time passes: 0.9 seconds are too short for Eddie to react, and
    // 1.2 are enough.
    h.input().MoveTo(finger, {900, 400});
    h.Advance(0.9f);
    EXPECT_EQ(At("Eddie").x, eddieX) << "a second to smell it";
    h.Advance(0.3f);
    h.input().Release(finger);
    EXPECT_GT(At("Eddie").x, eddieX);
    EXPECT_LT(h.Get("Eddie").transform()->right().x, 0.0f) << "turned round";
    // The shoes were left away from the socks, so this drag takes hold of the bare socks.
    Play("drag Socks DraculaFace\n");
    EXPECT_TRUE(Shown("SocksOff"));
    EXPECT_TRUE(Shown("DraculaFaceOut"));
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 2.0f));
    EXPECT_NEAR(AngleZ(h, "dracula"), 90.0f, 0.01f);
    EXPECT_TRUE(Shown("SmithFaceHappy"));
    EXPECT_TRUE(Shown("JoeFaceHappy"));
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe9OnlyTheBareSocksAtTheVampireWin) {
    Open(9);
    Play("drag Socks DraculaFace\n");  // the shoes are over them: the shoes come
    EXPECT_FALSE(Shown("SocksOff"));
    EXPECT_TRUE(StillUndecided(2.0f));
    // Shoes held at the vampire's face must do nothing, and moving them also uncovers the socks
    // for the next step.
    Play("drag Shoes DraculaFace\n");
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Socks Joe\ndrag Socks 100,1500\n");
    EXPECT_TRUE(Shown("SocksOff"));
    // Only the image is switched off. The object stays, and the last drag takes hold of it again
    // by the same name.
    EXPECT_FALSE(h.Get("Socks").GetComponent<engine::Image>()->enabled()) << "the socks are off";
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_FALSE(Shown("DraculaFaceOut"));
    Play("drag Socks DraculaFace\n");
    EXPECT_TRUE(Passed());
}

// ---- SmithJoe10: the arrow and the helicopter

TEST_F(SmithJoeLevelTest, SmithJoe10SmithRidesTheArrowUpToTheHelicopter) {
    Open(10);
    auto& level = LevelOf<game::SmithJoe10>();
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 2.0f));
    EXPECT_TRUE(Shown("SmithOnArrow"));
    EXPECT_FALSE(Shown("Smith"));
    // Smith hangs on the arrow, so making it a child of the helicopter carries both along for the
    // rest of the flight.
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("Arrow").transform()->parent() == level.copter.get(); }, 1.2f));
    EXPECT_NEAR(Rect("Arrow").localScale().x, 0.3f, 0.01f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "decided when the helicopter is there";
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 4.0f));
    EXPECT_EQ(At("Helicopter"), At("HelicopterTarget"));
    // The helicopter's sound must have stopped by the time the level is won.
    EXPECT_FALSE(level.heliAS->isPlaying());
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe10TheHelicopterGetsAwayWithoutHim) {
    struct Case {
        const char* what;
        const char* moves;
        float by;  // the loss comes by then
    } cases[] = {{"the arrow alone, over his head", "tap Joe\n", 4.1f},
                 {"a jump without an arrow", "tap Smith\n", 5.1f},
                 {"the jump after the arrow has passed", "tap Joe\nwait 2.4\ntap Smith\n", 4.1f},
                 {"nothing", "", 5.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(10);
        Play(c.moves);
        EXPECT_TRUE(Shown("Smith"));
        // The limit counts from the end of the moves, not from the opening, so the 2.4 seconds
        // waited in the third case come on top of its 4.1.
        ASSERT_TRUE(Lost(c.by));
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed(8.0f));
}

// Left alone, the level is lost only as the helicopter gets there, five seconds in.
TEST_F(SmithJoeLevelTest, SmithJoe10DecidedAsTheHelicopterArrives) {
    Open(10);
    // This also serves as the wait: it uses up 4.9 seconds without a loss, and the loss must then
    // come within 0.2, so between 4.9 and 5.1.
    EXPECT_FALSE(Lost(4.9f));
    EXPECT_NE(At("Helicopter"), At("HelicopterTarget"));
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_EQ(At("Helicopter"), At("HelicopterTarget"));
}

TEST_F(SmithJoeLevelTest, SmithJoe10OneJumpAtATime) {
    Open(10);
    auto& level = LevelOf<game::SmithJoe10>();
    Play("tap Smith\n");
    h.Advance(0.5f);
    EXPECT_FALSE(level.smith->interactable);
    // Taken before the second tap and compared at the end, to prove that the tap came while Smith
    // was in the air.
    const float up = At("Smith").y;
    Play("tap Smith\n");
    // This makes at least 2.2 seconds since the first tap, by which time he must be back at -250
    // and ready to be pressed again.
    h.Advance(1.7f);
    EXPECT_FLOAT_EQ(At("Smith").y, -250.0f);
    EXPECT_GT(up, -250.0f);
    EXPECT_TRUE(level.smith->interactable);
}

}  // namespace

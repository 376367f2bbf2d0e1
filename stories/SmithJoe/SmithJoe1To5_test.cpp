#include <string>

#include "content/LevelSceneKit.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "stories/SmithJoe/SmithJoe1.h"
#include "stories/SmithJoe/SmithJoe2.h"
#include "stories/SmithJoe/SmithJoe3.h"
#include "stories/SmithJoe/SmithJoe4.h"
#include "stories/SmithJoe/SmithJoe5.h"
#include "stories/SmithJoe/SmithJoeLevelTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using smithjoetest::SmithJoeLevelTest;

bool Draggable(GameObject& go) { return go.GetComponent<game::DraggableItem>()->enabled(); }

// ---- SmithJoe1: the crab and the hole

TEST_F(SmithJoeLevelTest, SmithJoe1TheCrabDownTheUncoveredHoleDrivesTheGuyOut) {
    Open(1);
    h.Steps(2);
    EXPECT_TRUE(Sent("c_start_story_smithjoe"));
    auto& level = LevelOf<game::SmithJoe1>();
    const Vector2 landing = At("Guy");
    EXPECT_EQ(level.guyTarget, landing);
    Solve();
    EXPECT_FALSE(h.Get("crab").GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(Draggable(h.Get("crab")));
    ASSERT_TRUE(h.RunUntil([&] { return Rect("crab").localScale().x == 0.0f; }, 1.5f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the guy is still to come out";
    EXPECT_FALSE(h.RunUntil([&] { return Rect("Guy").localScale().x > 0.0f; }, 0.9f)) << "not before a second";
    ASSERT_TRUE(h.RunUntil([&] { return Rect("Guy").localScale().x > 0.0f; }, 1.2f)) << "a second in the hole";
    EXPECT_NEAR(At("Guy").x, At("Hole").x, 40.0f);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 2.0f));
    EXPECT_EQ(At("Guy"), landing);
    EXPECT_FLOAT_EQ(Rect("Guy").localScale().x, 1.0f);
    EXPECT_TRUE(Passed());
}

// While the bush covers the hole the crab is turned away, and one lying there when the bush goes
// has to come out and go in again.
TEST_F(SmithJoeLevelTest, SmithJoe1TheBushOnTheHoleKeepsTheCrabOut) {
    struct Case {
        const char* what;
        const char* moves;
    } cases[] = {{"the crab straight to the hole", "drag crab Hole\n"},
                 {"the bush off and back on", "drag bush 900,1400\ndrag bush Hole\ndrag crab Hole\n"},
                 {"the crab first, then the bush off", "drag crab Hole\ndrag bush 900,1400\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(1);
        Play(c.moves);
        EXPECT_TRUE(StillUndecided(3.0f));
        EXPECT_FLOAT_EQ(Rect("crab").localScale().x, 1.0f);
        EXPECT_TRUE(Draggable(h.Get("crab")));
        EXPECT_FLOAT_EQ(Rect("Guy").localScale().x, 0.0f);
    }
    Play("drag bush 900,1400\ndrag crab 300,300\ndrag crab Hole\n");
    EXPECT_TRUE(Passed());
}

// ---- SmithJoe2: the ring and the mines

TEST_F(SmithJoeLevelTest, SmithJoe2StraightForTheBoatHitsAMine) {
    Open(2);
    Play("tap enemy\n");
    ASSERT_TRUE(Lost(6.0f));
    EXPECT_TRUE(Shown("Explosion"));
    EXPECT_NEAR(At("Explosion").x, At("mine2").x, 0.5f);
    EXPECT_NEAR(At("Explosion").y, At("mine2").y, 0.5f);
    const Vector2 hit = At("Ring");
    Play("tap Buoy1\n");  // no more steering
    h.Advance(1.0f);
    EXPECT_NEAR(At("Ring").x, hit.x, 0.5f);
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe2TheSonarWarnsWhileAMineIsNear) {
    Open(2);
    h.Steps(2);
    EXPECT_FALSE(Shown("WarningSign"));
    Play("tap Buoy1\nwaitfor Buoy1Lit\n");
    EXPECT_TRUE(Shown("WarningSign"));
    Play("tap 540,240\n");  // back down, clear of the mines
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("WarningSign"); }, 3.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// A press while the ring moves sends it on from where it is.
TEST_F(SmithJoeLevelTest, SmithJoe2APressOnTheWayTurnsTheRingWhereItIs) {
    Open(2);
    Play("tap Buoy1\n");
    h.Advance(0.5f);
    const Vector2 halfway = At("Ring");
    ASSERT_GT(halfway.x, 40.0f);
    Play("tap 540,240\n");  // straight below where it started
    h.Steps(3);
    EXPECT_LT(Vector2::Distance(At("Ring"), halfway), 60.0f) << "it did not jump";
    EXPECT_LT(At("Ring").y, halfway.y);
    ASSERT_TRUE(h.RunUntil([&] { return Vector2::Distance(At("Ring"), {0, -720}) < 1.0f; }, 4.0f));
}

// Whatever holds "mine" in its name blows up; only "enemy" itself is the boat.
TEST_F(SmithJoeLevelTest, SmithJoe2WhatTheRingMeetsByName) {
    struct Case {
        const char* name;
        Outcome outcome;
    } cases[] = {{"mine", Outcome::Failed},      {"seamine", Outcome::Failed}, {"mineField", Outcome::Failed},
                 {"enemy", Outcome::Won},        {"enemyBoat", Outcome::Open}, {"Enemy", Outcome::Open},
                 {"Mine", Outcome::Open}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(2);
        content::scene::Target(h.Get("Level").transform(), c.name, {0, -450}, {100, 100});
        Play("tap 540,630\n");  // up to just past it
        h.Advance(1.5f);
        EXPECT_EQ(AttemptOutcome(), c.outcome);
    }
}

// ---- SmithJoe3: the snake on the stone

TEST_F(SmithJoeLevelTest, SmithJoe3TheVineAndTheSnakeInEitherOrder) {
    struct Case {
        const char* what;
        const char* moves;
        bool won;
    } cases[] = {{"vine, then snake", "drag sarm1 Guard\ndrag snake 850,300\n", true},
                 {"snake, then vine", "drag snake 850,300\ndrag sarm1 Guard\n", true},
                 {"the vine alone", "drag sarm1 Guard\n", false},
                 {"the snake alone", "drag snake 850,300\n", false},
                 {"the snake off and back before the vine", "drag snake 850,300\ndrag snake Stone\ndrag sarm1 Guard\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(3);
        Play(c.moves);
        if (c.won) {
            EXPECT_TRUE(Shown("GuardWrapped"));
            EXPECT_FALSE(Shown("Guard"));
            EXPECT_FALSE(Shown("sarm1")) << "the vine is round him now";
            EXPECT_TRUE(Shown("SmithFaceHappy"));
            EXPECT_FALSE(Shown("JoeFace"));
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(StillUndecided(2.0f));
            EXPECT_FALSE(Shown("SmithFaceHappy"));
        }
    }
    // The snake back on its stone and the vine round the guard: taking the snake off again frees them.
    Play("drag snake 850,300\n");
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe3TheSnakeHissesEveryTenSecondsOffItsStone) {
    Open(3);
    auto hisses = [&] { return h.engine().GetSystem<engine::AudioSystem>().PlayCount("smithjoe3_hiss"); };
    h.Advance(11.0f);
    EXPECT_EQ(hisses(), 0) << "quiet on its stone";
    Play("drag snake 850,300\n");
    EXPECT_EQ(hisses(), 1);
    h.Advance(10.2f);
    EXPECT_EQ(hisses(), 2);
    Play("drag snake Stone\ndrag snake 850,300\n");  // one routine, however often it leaves
    h.Advance(0.5f);
    EXPECT_EQ(hisses(), 2);
    Play("drag snake Stone\n");
    h.Advance(10.5f);
    EXPECT_EQ(hisses(), 2) << "back on its stone";
}

// ---- SmithJoe4: the plane and the parachute

TEST_F(SmithJoeLevelTest, SmithJoe4TheParachuteOpenedAtOnceLandsOnTheRaft) {
    Open(4);
    Solve();
    EXPECT_TRUE(Shown("Parachute"));
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 14.0f));
    EXPECT_GE(At("Ring").x, -354.0f);
    EXPECT_LE(At("Ring").x, 400.0f);
    EXPECT_TRUE(Passed());
}

TEST_F(SmithJoeLevelTest, SmithJoe4LostRingsAndThenTheRightDrop) {
    struct Case {
        const char* what;
        bool late;           // dropped once the plane is past the middle
        const char* moves;
    } cases[] = {{"never dropped", false, ""},
                 {"dropped without a parachute", false, "tap Plane\n"},
                 {"dropped late under a parachute", true, "tap Plane\nwaitfor Ring\ntap Ring\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(4);
        if (c.late) {
            ASSERT_TRUE(h.RunUntil([&] { return At("Plane").x < 0.0f; }, 3.0f));
        }
        Play(c.moves);
        ASSERT_TRUE(Lost(12.0f));
        if (c.late) {
            EXPECT_LT(At("Ring").x, -354.0f);
            EXPECT_FLOAT_EQ(Rect("Ring").pivot().y, 0.0f) << "sinking";
        }
        EXPECT_TRUE(Restarted());
    }
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// The plane lets the level go the moment it is past x -510 with the ring still aboard.
TEST_F(SmithJoeLevelTest, SmithJoe4ThePlaneGoneWithTheRingFailsAtOnce) {
    Open(4);
    ASSERT_TRUE(h.RunUntil([&] { return At("Plane").x <= -505.0f; }, 6.0f));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Failed; }, 0.1f));
    EXPECT_LE(At("Plane").x, -510.0f);
    EXPECT_TRUE(EffectCame(0.1f));
}

// Both ends of the raft count; a parachute half a unit beyond loses.
TEST_F(SmithJoeLevelTest, SmithJoe4TheLandingZoneIncludesItsEnds) {
    struct Case {
        float x;
        bool parachute;
        Outcome outcome;
    } cases[] = {{-354.0f, true, Outcome::Won},    {400.0f, true, Outcome::Won},     {0.0f, true, Outcome::Won},
                 {-354.5f, true, Outcome::Failed}, {400.5f, true, Outcome::Failed}, {0.0f, false, Outcome::Failed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << (c.parachute ? " with" : " without"));
        Open(4);
        auto& level = LevelOf<game::SmithJoe4>();
        level.sideSpeed = 0.0f;
        Play("tap Plane\nwaitfor Ring\n");
        Rect("Ring").SetAnchoredPosition({c.x, -420.0f});
        if (c.parachute) Play("tap Ring\n");
        ASSERT_TRUE(h.RunUntil([&] { return level.over; }, 2.0f));
        EXPECT_EQ(AttemptOutcome(), c.outcome);
    }
}

// ---- SmithJoe5: the two bricks

TEST_F(SmithJoeLevelTest, SmithJoe5TwoBricksTwoHeads) {
    Open(5);
    Play("drag Brick2 brickTrig1\n");
    EXPECT_EQ(At("Brick2"), Vector2(250, 545)) << "not to be moved before the second guy";
    Play("drag Brick1 brickTrig1\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("BadGuy1FaceOut"); }, 1.5f));
    EXPECT_FALSE(Shown("BadGuy1Face"));
    EXPECT_FALSE(Shown("BadGuy2"));
    ASSERT_TRUE(h.RunUntil([] { return Shown("BadGuy2"); }, 3.5f));
    EXPECT_FALSE(Shown("brickTrig2")) << "until he is there";
    Play("waitfor brickTrig2\ntap Helmet\ndrag Brick2 brickTrig2\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("BadGuy2FaceOut"); }, 1.5f));
    EXPECT_TRUE(Shown("SmithFaceHappy"));
    EXPECT_TRUE(Passed());
}

// The second guy comes three seconds after the first is down, and once there he turns round
// every one to two seconds.
TEST_F(SmithJoeLevelTest, SmithJoe5TheSecondGuyComesLaterAndLooksRound) {
    Open(5);
    Play("drag Brick1 brickTrig1\n");
    ASSERT_TRUE(h.RunUntil([] { return Shown("BadGuy1FaceOut"); }, 1.5f));
    EXPECT_FALSE(h.RunUntil([] { return Shown("BadGuy2"); }, 2.9f));
    ASSERT_TRUE(h.RunUntil([] { return Shown("BadGuy2"); }, 0.2f));
    ASSERT_TRUE(h.RunUntil([] { return Shown("brickTrig2"); }, 2.1f));
    auto facing = [&] { return Rect("BadGuy2").localScale().x > 0.0f; };
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        const bool was = facing();
        EXPECT_FALSE(h.RunUntil([&] { return facing() != was; }, 0.95f));
        EXPECT_TRUE(h.RunUntil([&] { return facing() != was; }, 1.1f));
    }
}

// With the helmet on, the brick over his head only drops to the pavement and is picked up again.
TEST_F(SmithJoeLevelTest, SmithJoe5TheHelmetTurnsTheBrickAside) {
    Open(5);
    Play("drag Brick1 brickTrig1\nwaitfor brickTrig2\ndrag Brick2 brickTrig2\n");
    ASSERT_TRUE(h.RunUntil([&] { return At("Brick2").y <= -285.0f; }, 1.5f));
    EXPECT_FALSE(Shown("BadGuy2FaceOut"));
    h.Steps(2);
    EXPECT_TRUE(Draggable(h.Get("Brick2")));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    // The helmet off, but the brick let go beside him.
    Play("tap Helmet\ndrag Brick2 540,900\n");
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_FLOAT_EQ(At("Brick2").y, -285.0f);
    Play("drag Brick2 brickTrig2\n");
    EXPECT_TRUE(Passed());
}

// A brick let go away from a head falls to the pavement; one let go on or below it stays put.
TEST_F(SmithJoeLevelTest, SmithJoe5ABrickLetGoElsewhereFallsAndCanBeTakenAgain) {
    Open(5);
    Play("drag Brick1 80,1300\n");
    const float x = At("Brick1").x;
    ASSERT_TRUE(h.RunUntil([&] { return At("Brick1").y == -285.0f; }, 1.5f));
    EXPECT_FLOAT_EQ(At("Brick1").x, x);
    h.Steps(2);
    EXPECT_TRUE(Draggable(h.Get("Brick1")));
    Play("drag Brick1 900,300\n");  // below the pavement
    const Vector2 low = At("Brick1");
    h.Advance(1.2f);
    EXPECT_EQ(At("Brick1"), low);
    EXPECT_FALSE(Shown("BadGuy1FaceOut"));
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

/*
 * Drives levels 23 to 26 with scripted touches, then checks the pictures shown, the sounds
 * counted, the final positions and whether the attempt is won, lost or still open. A test opens
 * its level by number, makes its moves through Solve or Play, and moves the time on through h. The
 * limits in seconds follow the delays in the level code, so a delay changed there has to be
 * matched here. Sounds are counted by clip name, which is how a step that ran twice, or not at
 * all, is noticed.
 */
#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel23.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel24.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel25.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel26.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// ---- SmithJoeBigzorbel23: the pipe and the puddle

class Level23Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel23& Level() { return LevelOf<game::SmithJoeBigzorbel23>(); }
};

// The winning path, checked in order of time: the puddle first, with the level still open, then
// the slip, then the end of the fall.
TEST_F(Level23Test, ThePuddleOnThePlatformMakesTheMonkemanSlip) {
    Open(23);
    auto& level = Level();
    Solve();
    // A disabled puddle at exactly the platform's position means that it was set in place there
    // and can't be dragged off again.
    EXPECT_FALSE(level.waterPile->enabled());
    EXPECT_EQ(level.waterPile->transform()->position(), level.platform->transform()->position());
    EXPECT_TRUE(Shown("ArachnosWet"));
    EXPECT_EQ(AttemptOutcome(), Outcome::Open) << "the jump comes 3.3 s after the break";
    ASSERT_TRUE(h.RunUntil([] { return Shown("MonkemanSlipping"); }, 3.0f));
    // The tail's turn is compared as a signed angle, so that a reading of 330 degrees counts as
    // -30.
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.tail->transform()->localEulerAngles().z), -30.0f, 1.0f);
    EXPECT_TRUE(Shown("FallingLines"));
    EXPECT_FALSE(Shown("Water"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fall_hit"), 1);
    // The jump sound marks the losing course, where the next test expects it once; none may be
    // heard here.
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 0);
    // A little over a second lets the fall finish, since the position after it is compared
    // exactly.
    h.Advance(1.05f);
    EXPECT_EQ(level.monkemans[1]->transform()->position(), level.monkemanLastPos->transform()->position());
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.monkemans[1]->transform()->eulerAngles().z), 80.0f, 0.5f);
    EXPECT_TRUE(Passed());
}

// The careless try: the pipe broken and the puddle left where it is. The monkeman jumps at Joe
// 3.3 s after the break; the reloaded level can still be won.
TEST_F(Level23Test, WithoutThePuddleTheMonkemanGetsJoe) {
    // After the break: nothing, or the puddle carried elsewhere.
    for (const char* moves : {"", "waitfor waterPile\ndrag waterPile 540,960\n"}) {
        SCOPED_TRACE(moves);
        // Both passes start from a freshly opened level, so the second doesn't inherit the broken
        // pipe of the first.
        Open(23);
        auto& level = Level();
        Play("tap Pipe\n");
        Play("tap Pipe\n");
        // Read straight after the second tap, the one that breaks the pipe. Time spent on the
        // moves that follow therefore counts towards the 3.3 s, and a loss between 3.15 and 3.45 s
        // passes.
        const float broke = engine::Time::time();
        Play(moves);
        ASSERT_TRUE(Lost(4.5f));
        EXPECT_NEAR(engine::Time::time() - broke, 3.3f, 0.15f) << "lost as the monkeman jumps";
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_jump"), 1);
        EXPECT_FALSE(EffectCame(0.9f)) << "the cross a second on, when he lands";
        // With the 0.9 s already waited this makes 1.05 s since the loss, just past the second the
        // monkeman needs to land on Joe.
        h.Advance(0.15f);
        EXPECT_EQ(level.monkemans[0]->transform()->position(), level.joe->transform()->position());
        // From here on the level is a reloaded one, so the reference taken above is not read
        // again.
        EXPECT_TRUE(Restarted());
        // Empties the sound counts of the lost attempt before the second one is played.
        Audio(h).ClearJournal();
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// One press only cracks the pipe; a third press does nothing more.
TEST_F(Level23Test, TheFirstPressOnlyCracksThePipe) {
    Open(23);
    Play("tap Pipe\n");
    EXPECT_TRUE(Shown("PipeCrack"));
    EXPECT_FALSE(Shown("PipeBroken"));
    // Five seconds is longer than the 3.3 s from break to jump, so a countdown wrongly started by
    // the crack would show up here.
    EXPECT_TRUE(StillUndecided(5.0f));
    Play("tap Pipe\ntap Pipe\n");
    // Three taps in all but two sounds, one for the crack and one for the break: the third tap is
    // silent.
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pipe_crack"), 2);
}

// ---- SmithJoeBigzorbel24: the stars

class Level24Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel24& Level() { return LevelOf<game::SmithJoeBigzorbel24>(); }
};

TEST_F(Level24Test, AStarOnEachHumanBringsBigzorbelDown) {
    Open(24);
    auto& level = Level();
    Solve();
    EXPECT_TRUE(Shown("Human1Free"));
    EXPECT_TRUE(Shown("Human2Free"));
    EXPECT_FALSE(Shown("star1"));
    EXPECT_FALSE(Shown("star3"));
    // The registered solution uses star1 and star3, so star2 must still be lying there.
    EXPECT_TRUE(Shown("star2"));
    // Dizzy appears a second after the second human is hit, and the magic goes a second after
    // that; 1.2 s leaves a small margin for each.
    ASSERT_TRUE(h.RunUntil([] { return Shown("Dizzy"); }, 1.2f));
    ASSERT_TRUE(h.RunUntil([] { return !Shown("Magic"); }, 1.2f));
    // The fall starts at the moment the magic goes and lasts one second, so 1.05 s sees it
    // finished.
    h.Advance(1.05f);
    EXPECT_EQ(level.bigzorbel->transform()->position(), level.bigzorbelLastPos->transform()->position());
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.bigzorbel->transform()->eulerAngles().z), 80.0f, 0.5f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fall_hit"), 1);
    // The dizzy clip sounds once for each human freed, not for Bigzorbel's own dizziness; the
    // pickup below counts the two drags.
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_dizzy"), 2);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pickup"), 2);
    EXPECT_TRUE(Passed());
}

// One freed human is not enough, however many stars; a freed human takes no second star.
TEST_F(Level24Test, BothHumansMustBeHit) {
    // One row of the table: what labels a failure, moves is the script to play, and wins picks
    // which outcome is expected.
    struct Case {
        const char* what;
        const char* moves;
        bool wins;
    };
    // Bigzorbel and Magic carry no trigger, so stars dropped on them do nothing. The last row
    // turns the solution's order round, as either human may be the last one freed.
    const Case cases[] = {
        {"one human", "drag star1 Human1Spellbound\n", false},
        {"the other human", "drag star2 Human2Spellbound\n", false},
        {"Bigzorbel himself", "drag star1 Bigzorbel\ndrag star2 Magic\n", false},
        {"both, the second first", "drag star2 Human2Spellbound\ndrag star1 Human1Spellbound\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(24);
        Play(c.moves);
        if (c.wins) {
            EXPECT_TRUE(Passed());
        } else {
            // Four seconds outlasts the three one-second waits between a hit and the win, so a
            // finale started by mistake would be caught.
            EXPECT_TRUE(StillUndecided(4.0f));
            EXPECT_FALSE(Shown("Dizzy"));
        }
    }
    // A second star aimed at the freed human finds only the freed one: it stays put.
    Open(24);
    // The first hit swaps the spellbound picture for Human1Free, which has no trigger, so nothing
    // takes star2 away.
    Play("drag star1 Human1Spellbound\ndrag star2 Human1Free\n");
    EXPECT_TRUE(Shown("star2"));
    EXPECT_TRUE(StillUndecided(3.0f));
}

// Both humans hit in the same moment: the finale runs once.
TEST_F(Level24Test, TheFinaleRunsOnce) {
    Open(24);
    auto& level = Level();
    h.Step();
    // The stars are moved by position instead of dragged, with no step between the two, so both
    // contacts come together. Both OnHuman calls then wake to find the other human already free,
    // and the over flag alone stops a second finale.
    h.Get("star1").transform()->SetPosition(level.human1_0->transform()->position());
    h.Get("star2").transform()->SetPosition(level.human2_0->transform()->position());
    h.Advance(3.5f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_fall_hit"), 1);
    EXPECT_TRUE(Passed());
}

// ---- SmithJoeBigzorbel25: the eyeballs

class Level25Test : public BigzorbelLevelTest {
protected:
    game::SmithJoeBigzorbel25& Level() { return LevelOf<game::SmithJoeBigzorbel25>(); }
};

TEST_F(Level25Test, TwoFingersOnTheEyeballsWakeJoe) {
    Open(25);
    auto& level = Level();
    Solve();
    EXPECT_TRUE(level.over);
    EXPECT_TRUE(Shown("FaceNormal"));
    EXPECT_FALSE(Shown("FaceDizzy"));
    // Update copies the centres' positions, hence the exact comparison. The solution ends by
    // lifting the finger, so this also shows that letting go doesn't send the eyeballs back to
    // their starting places.
    EXPECT_EQ(level.eyeball1->transform()->position(), level.eyeCenter1->transform()->position());
    EXPECT_EQ(level.eyeball2->transform()->position(), level.eyeCenter2->transform()->position());
    EXPECT_EQ(level.eyeball1->transform()->rotation(), engine::Quaternion::identity());
    EXPECT_EQ(level.eyeball2->transform()->rotation(), engine::Quaternion::identity());
    EXPECT_FALSE(level.eyeball1->enabled());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_wake_up"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pickup"), 2) << "each eyeball grabbed";
    EXPECT_TRUE(Passed());
}

// The eyeballs roll half a degree a frame round their centres, the two opposite ways; one held
// at a time goes back to its place when let go and rolls on.
TEST_F(Level25Test, OneEyeballAtATimeDoesNothing) {
    Open(25);
    auto& level = Level();
    h.Step();
    const engine::Vector3 c1 = level.eyeCenter1->transform()->position();
    const engine::Vector3 c2 = level.eyeCenter2->transform()->position();
    // Offsets from the centres, so that the radius and the angle can be compared apart from where
    // the eyes lie on the screen.
    const engine::Vector3 a = level.eyeball1->transform()->position() - c1;
    const engine::Vector3 a2 = level.eyeball2->transform()->position() - c2;
    h.Steps(10);
    const engine::Vector3 b = level.eyeball1->transform()->position() - c1;
    const engine::Vector3 b2 = level.eyeball2->transform()->position() - c2;
    EXPECT_NEAR(a.magnitude(), b.magnitude(), 0.01f);
    // The cross product over the dot product, through atan2, gives the signed angle from a to b,
    // and 57.29578 turns radians into degrees. Ten frames of 0.5 make 5, positive being
    // counter-clockwise.
    EXPECT_NEAR(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 57.29578f, 5.0f, 0.05f) << "ten frames, counter-clockwise";
    EXPECT_NEAR(a2.magnitude(), b2.magnitude(), 0.01f);
    EXPECT_NEAR(std::atan2(a2.x * b2.y - a2.y * b2.x, a2.x * b2.x + a2.y * b2.y) * 57.29578f, -5.0f, 0.05f) << "the other clockwise";
    // A step a frame, whatever the frame's length.
    h.Steps(10, 1.0f / 30.0f);
    const engine::Vector3 d = level.eyeball1->transform()->position() - c1;
    EXPECT_NEAR(std::atan2(b.x * d.y - b.y * d.x, b.x * d.x + b.y * d.y) * 57.29578f, 5.0f, 0.05f) << "ten slow frames";
    // Each script holds one eyeball at a time. The last one drops eyeball1 on eyeball2, since
    // touching the other eyeball must not count as holding it.
    for (const char* moves : {"hold eyeball1 0.5\n", "hold eyeball2 0.5\n", "hold eyeball1 0.3\nhold eyeball2 0.3\n",
                              "drag eyeball1 eyeball2 0.4\n"}) {
        SCOPED_TRACE(moves);
        Play(moves);
        EXPECT_TRUE(level.eye1Rotate);
        EXPECT_TRUE(level.eye2Rotate);
        EXPECT_FALSE(level.over);
        // The radius is compared and not the position, because the eyeball has already rolled on
        // since it was let go.
        EXPECT_NEAR((level.eyeball1->transform()->position() - c1).magnitude(), a.magnitude(), 0.5f) << "back on its round";
    }
    EXPECT_TRUE(StillUndecided(1.0f));
}

// ---- SmithJoeBigzorbel26: the remote and the robots

TEST_F(BigzorbelLevelTest, Level26TheWokenRobotsGoForTheArachno) {
    Open(26);
    auto& level = LevelOf<game::SmithJoeBigzorbel26>();
    h.Step();
    // This first intro comes from Start; the press on the remote adds the second one counted
    // below.
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_robot_intro"), 1);
    Play("tap remote\n");
    for (const char* awake : {"Robot1Awake", "Robot2Awake", "Robot3Awake"}) EXPECT_TRUE(Shown(awake)) << awake;
    // The press trades one component for the other: the remote stops being a button and can now be
    // dragged.
    EXPECT_TRUE(level.remoteDI->enabled());
    EXPECT_FALSE(level.remote->enabled());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_robot_intro"), 2);
    Play("drag remote Arachno\n");
    EXPECT_FALSE(Shown("remote"));
    for (const char* attacking : {"Robot1Attacking", "Robot2Attacking", "Robot3Attacking"}) EXPECT_TRUE(Shown(attacking)) << attacking;
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_robot_step"), 1);
    // The arachno is beaten half a second after the remote touches it, so 0.6 s is enough.
    ASSERT_TRUE(h.RunUntil([] { return Shown("ArachnoBeaten"); }, 0.6f));
    EXPECT_TRUE(Passed());
}

// The careless try: the remote carried to the arachno with the robots asleep. It stays put (the
// touch only presses it, which wakes them); a further press does nothing more, and a second
// carry wins.
TEST_F(BigzorbelLevelTest, Level26TheRemoteMovesOnlyOnceTheRobotsAreAwake) {
    Open(26);
    const engine::Vector3 at = h.Get("remote").transform()->position();
    Play("drag remote Arachno\n");
    EXPECT_EQ(h.Get("remote").transform()->position(), at);
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("tap remote\n");
    // One intro from Start and one from the touch that began the failed drag. This tap adds none,
    // as the button was switched off by then.
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_robot_intro"), 2);
    EXPECT_TRUE(Shown("Robot2Awake"));
    Play("drag remote Arachno\n");
    EXPECT_TRUE(Passed());
}

}  // namespace

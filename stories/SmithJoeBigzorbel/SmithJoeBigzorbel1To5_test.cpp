/*
 * Plays the story's first five levels in the test harness and checks what a player would see, hear
 * and win. A test opens a level, then moves it by script, by its stock solution or by setting
 * objects directly, and compares shown objects, level fields, sound counts and the outcome. Level
 * references are fetched after the level is opened, and loops fetch them again for each attempt.
 * Sound and position checks often follow a timed wait, because many effects play out after the
 * deciding move. Two local helpers serve single levels: one drags an arm round its shoulder, the
 * other reads a corridor's state.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Solutions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/kit/ButtonExtended.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/RotateableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "engine/ui/Image.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel1.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel2.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel3.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel4.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel5.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbelLevelTest.h"

namespace {

using bigzorbeltest::Audio;
using bigzorbeltest::BigzorbelLevelTest;

// ---- SmithJoeBigzorbel1: the closet and the clock

TEST_F(BigzorbelLevelTest, Level1TheClockFallsOnSmithAfterThreeRattles) {
    Open(1);
    // The start event is looked for after one frame has run, which gives the level its chance to
    // start.
    h.Step();
    EXPECT_TRUE(Sent("c_start_story_bigzorbel"));
    auto& level = LevelOf<game::SmithJoeBigzorbel1>();
    Solve();
    EXPECT_TRUE(level.closetDone);
    EXPECT_FALSE(level.closet->enabled());
    EXPECT_EQ(level.cnt, 3);
    // Smith's waking and the clock's fall come after the third rattle, so both are waited for
    // before the clock's position is compared exactly.
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SmithAwake"); }, 1.0f));
    EXPECT_FALSE(Shown("SmithAsleep"));
    h.Advance(0.7f);
    EXPECT_EQ(level.clock->position(), level.clockLastPos->position());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_closet_rattle"), 3);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_smith_angry"), 1);
    EXPECT_TRUE(Passed());
}

// Rattles count only once the closet is over the bed, and only three of them win.
TEST_F(BigzorbelLevelTest, Level1OnlyTheThirdRattleOfTheMovedClosetWins) {
    struct Case {
        const char* what;
        const char* moves;
        // The level's rattle counter after the moves, not the number of taps made.
        int counted;
    };
    // The drags to x 500 and x 300 lie on either side of the point where the closet counts as
    // moved. The row with two counted rattles must stay last, because the tap after the loop adds
    // the third to that same attempt.
    const Case cases[] = {
        {"rattled where it stands", "tap Closet\ntap Closet\ntap Closet\ntap Closet\n", 0},
        {"slid, but not past the bed's head", "drag Closet 500,660\ntap Closet\ntap Closet\ntap Closet\n", 0},
        {"slid over the bed and rattled twice", "drag Closet 300,660\ntap Closet\ntap Closet\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(1);
        // Taken after Open in each pass, so that it points at the level of the current attempt.
        auto* level = &LevelOf<game::SmithJoeBigzorbel1>();
        Play(c.moves);
        EXPECT_EQ(level->cnt, c.counted);
        EXPECT_TRUE(StillUndecided(3.0f));
        EXPECT_TRUE(Shown("SmithAsleep"));
        EXPECT_EQ(AttemptOutcome(), Outcome::Open);
    }
    // The last attempt goes on from two rattles: one more wins.
    Play("tap Closet\n");
    EXPECT_TRUE(Passed());
}

TEST_F(BigzorbelLevelTest, Level1SmithSnoresThreeTimes) {
    Open(1);
    // One snore lasts 1.4 s; the next starts as it ends.
    const std::pair<float, int> heard[] = {{1.3f, 1}, {0.2f, 2}, {1.3f, 2}, {0.2f, 3}, {5.0f, 3}};
    // The waits add up to 1.3, 1.5, 2.8, 3.0 and 8.0 s. The second snore is heard by 1.5 and the
    // third by 3.0, and the last five seconds bring no fourth.
    for (const auto& [wait, snores] : heard) {
        h.Advance(wait);
        EXPECT_EQ(Audio(h).PlayCount("bigzorbel_man_snore"), snores);
    }
}

TEST_F(BigzorbelLevelTest, Level1RattlesAfterTheFallCountNoMore) {
    Open(1);
    auto& level = LevelOf<game::SmithJoeBigzorbel1>();
    Solve();
    // The solution has used up the three rattles. These two taps must raise neither the counter
    // nor the sound count, and must not spoil the win.
    Play("tap Closet\ntap Closet\n");
    EXPECT_EQ(level.cnt, 3);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_closet_rattle"), 3);
    EXPECT_TRUE(Passed());
}

// Each rattle of the moved closet shakes it harder than the one before: 10, 20, then 30.
TEST_F(BigzorbelLevelTest, Level1EachRattleShakesHarder) {
    Open(1);
    auto& level = LevelOf<game::SmithJoeBigzorbel1>();
    Play("drag Closet 300,660\n");
    engine::Transform* closet = level.closet->transform();
    // Taken after the drag, so the shake is measured from where the closet was left and not from
    // where the level placed it.
    const engine::Vector3 rest = closet->localPosition();
    for (int rattle = 1; rattle <= 3; ++rattle) {
        SCOPED_TRACE(rattle);
        // Fires the press event directly instead of through a simulated tap, so the sampling
        // starts with the very next frame.
        level.closetBE->onPress.Invoke();
        float widest = 0.0f;
        // Keeps the largest distance seen in any frame. The shake has to be over within these 36
        // frames, since the closet must then be exactly at rest, and the next rattle starts from
        // there.
        for (int frame = 0; frame < 36; ++frame) {
            h.Step();
            widest = std::max(widest, (closet->localPosition() - rest).magnitude());
        }
        // The peak may fall between 0.6 and 1.5 times the rattle's strength, because frames sample
        // the shake at whatever point it has reached. For the second rattle, strength 20, that
        // means more than 12 and at most 30.
        EXPECT_GT(widest, 10.0f * static_cast<float>(rattle) * 0.6f);
        EXPECT_LE(widest, 10.0f * static_cast<float>(rattle) * 1.5f);
        EXPECT_EQ(closet->localPosition(), rest) << "it settles where it stood";
    }
}

// The story's start is sent every time its first level starts, a replay too.
TEST_F(BigzorbelLevelTest, Level1SendsTheStoryStartOnEveryStart) {
    Open(1);
    // The frames between the two openings let the first start send its event before the level is
    // opened again.
    h.Steps(2);
    Open(1);
    h.Steps(2);
    auto events = h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_start_story_bigzorbel"), 2);
}

// ---- SmithJoeBigzorbel2: the watermelon and the letter

TEST_F(BigzorbelLevelTest, Level2TheCutMelonGivesUpTheLetter) {
    Open(2);
    Solve();
    EXPECT_FALSE(Shown("knife"));
    EXPECT_FALSE(Shown("Watermelon"));
    EXPECT_TRUE(Shown("WatermelonHalves"));
    EXPECT_FALSE(Shown("letter"));
    EXPECT_FALSE(Shown("SmithHand"));
    EXPECT_TRUE(Shown("SmithHandLetter"));
    EXPECT_TRUE(Shown("SmithSurprised"));
    EXPECT_FALSE(Shown("SmithPuzzled"));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_cut_watermelon"), 1);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_pickup"), 2);
    // Smith's line comes a little after the letter reaches his hand, so its sound is counted after
    // this wait.
    h.Advance(0.6f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_smith_what"), 1);
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_TRUE(Passed());
}

// What a player tries first: the letter under the whole melon, or the knife to Smith.
TEST_F(BigzorbelLevelTest, Level2NeitherTheCoveredLetterNorTheKnifeWin) {
    Open(2);
    // Remembered so that an unchanged position afterwards proves the drag never took hold of the
    // letter.
    const engine::Vector2 letterAt = At("letter");
    Play("drag letter SmithHand\n");
    EXPECT_EQ(At("letter"), letterAt) << "the whole melon covers it";
    Play("drag knife SmithHand\n");
    EXPECT_TRUE(Shown("knife"));
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_TRUE(Shown("SmithHand"));
    // Solved in the same attempt, without reopening: the two wrong tries must leave the level
    // winnable.
    Solve();
    EXPECT_TRUE(Passed());
}

// The hand takes the letter however it gets there, the melon whole or cut.
TEST_F(BigzorbelLevelTest, Level2TheLetterWinsWheneverItReachesTheHand) {
    Open(2);
    auto& level = LevelOf<game::SmithJoeBigzorbel2>();
    // Puts the letter on the arm directly, since a drag cannot pick it up from under the whole
    // melon. Contact alone has to trigger the hand, and the melon still showing afterwards proves
    // that no cut was needed.
    level.letter->transform()->SetPosition(level.armFront->transform()->position());
    ASSERT_TRUE(h.RunUntil([] { return Shown("SmithHandLetter"); }, 0.5f));
    EXPECT_TRUE(Shown("Watermelon"));
    EXPECT_TRUE(Passed());
}

// ---- SmithJoeBigzorbel3: the kerb and the taxi

constexpr const char* kSmithToTheKerb = "drag Smith 790,1060\n";

// Turns Smith's arm with a finger on his hand going round the shoulder (negative: clockwise).
void TurnArm(testkit::GameHarness& h, float degrees) {
    // The arm's present angle is read on each call, so a second turn picks the hand up where the
    // first one left it.
    auto& level = testkit::LevelOf<game::SmithJoeBigzorbel3>();
    const float start = level.arm->angle() - 90.0f;  // the hand hangs below the shoulder at 0
    const engine::Vector2 centre = h.input().ScreenPositionOf("SmithArm");
    // Direction from the rect's centre back to the shoulder, opposite to the hand. With the arm at
    // 0, start is -90 and this is 90 degrees, which puts the pivot 120 straight above the centre.
    const float rad = (start + 180.0f) * engine::Mathf::Deg2Rad;
    // The rect's centre lies 120 from the shoulder along the arm.
    const engine::Vector2 pivot = centre + engine::Vector2(std::cos(rad), std::sin(rad)) * 120.0f;
    // A point 100 from the shoulder at the given angle, which is where the finger holds the arm.
    auto around = [&](float a) {
        const float r = a * engine::Mathf::Deg2Rad;
        return pivot + engine::Vector2(std::cos(r), std::sin(r)) * 100.0f;
    };
    std::vector<engine::Vector2> path;
    // Twelve equal steps keep the finger on the arc; one straight drag would cut across near the
    // shoulder. A turn of -140 moves about -11.7 degrees a step, and the last step ends exactly at
    // start + degrees.
    for (int i = 1; i <= 12; ++i) path.push_back(around(start + degrees * static_cast<float>(i) / 12.0f));
    h.input().DragAlong(around(start), path, 0.5f);
}

TEST_F(BigzorbelLevelTest, Level3SmithAtTheKerbHailsTheTaxi) {
    Open(3);
    auto& level = LevelOf<game::SmithJoeBigzorbel3>();
    Solve();
    EXPECT_TRUE(level.smithInPlace);
    EXPECT_FALSE(level.smith->enabled());
    EXPECT_FALSE(level.smithRaycastImage->raycastTarget);
    // Smith's parent is the reference here: the arm must end up as his sibling, and Smith must be
    // the last child for the drawing order to hold.
    engine::Transform* street = level.smith->transform()->parent();
    EXPECT_EQ(level.arm->transform()->parent(), street);
    EXPECT_EQ(level.smith->transform()->GetSiblingIndex(), street->childCount() - 1) << "Smith in front of his arm";
    EXPECT_FALSE(level.arm->enabled());
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    h.Advance(1.1f);
    EXPECT_EQ(level.taxi->position(), level.taxiLastPos->position());
    // The angle is brought into the range around zero first, so that a reading of 230 compares as
    // -130.
    EXPECT_NEAR(game::ExtensionMethods::ClampAngle_180(level.arm->transform()->localEulerAngles().z), -130.0f, 0.01f);
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_car_honk"), 1);
    EXPECT_TRUE(Passed());
}

// Behind the mailbox the arm cannot be reached: the turn a player tries first finds the box.
TEST_F(BigzorbelLevelTest, Level3TheArmIsOutOfReachBehindTheMailbox) {
    Open(3);
    auto& level = LevelOf<game::SmithJoeBigzorbel3>();
    // This turn would go past the 120 degrees that hail the taxi, so an arm still at exactly 0
    // shows that the finger never got hold of it.
    TurnArm(h, -140.0f);
    EXPECT_EQ(level.arm->angle(), 0.0f);
    EXPECT_FALSE(level.smithInPlace);
    EXPECT_TRUE(StillUndecided(2.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

TEST_F(BigzorbelLevelTest, Level3OnlyAnArmRaisedPast120DegreesHails) {
    struct Case {
        std::vector<float> turns;
        bool hails;
    };
    // -115 and -128 lie on either side of the limit, and 40 turns the wrong way. In the row with
    // two turns neither is enough alone, but -70 and -60 make -130.
    const Case cases[] = {
        {{-60.0f}, false},
        {{-115.0f}, false},
        {{40.0f}, false},
        {{-128.0f}, true},
        {{-70.0f, -60.0f}, true},  // two turns add up
        {{-170.0f}, true},         // held at the arm's limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.turns));
        Open(3);
        Play(kSmithToTheKerb);
        auto* level = &LevelOf<game::SmithJoeBigzorbel3>();
        // Without this the turns below would prove nothing, because the arm cannot be grabbed
        // until Smith has left the mailbox.
        ASSERT_TRUE(level->smithInPlace);
        for (float turn : c.turns) TurnArm(h, turn);
        if (c.hails) {
            EXPECT_TRUE(level->over);
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_FALSE(level->over) << level->arm->angle();
            EXPECT_TRUE(StillUndecided(2.0f));
        }
    }
}

// The arm hails wherever Smith stands, and only strictly past -120.
TEST_F(BigzorbelLevelTest, Level3TheArmCountsWhereverSmithStands) {
    // The winning angle must come last, since the check after the loop looks at the attempt then
    // open.
    for (float angle : {-120.0f, -120.5f}) {
        SCOPED_TRACE(angle);
        Open(3);
        auto* level = &LevelOf<game::SmithJoeBigzorbel3>();
        // One frame runs before the angle is set, and another after it so that the level can
        // notice the change.
        h.Step();
        level->arm->SetAngle(angle);
        h.Step();
        EXPECT_EQ(level->over, angle < -120.0f);
        EXPECT_FALSE(level->smithInPlace);
    }
    EXPECT_TRUE(Passed());
}

// ---- SmithJoeBigzorbel4: the vase, the secretary and the key card

TEST_F(BigzorbelLevelTest, Level4TheBrokenVaseDrawsTheSecretaryAway) {
    Open(4);
    auto& level = LevelOf<game::SmithJoeBigzorbel4>();
    Solve();
    EXPECT_FALSE(Shown("Vase"));
    EXPECT_TRUE(Shown("VaseBroken"));
    EXPECT_TRUE(Shown("SecretaryStartled"));
    EXPECT_FALSE(Shown("SecretaryCalm"));
    EXPECT_FALSE(Shown("SecretaryAngry"));
    EXPECT_EQ(level.card->transform()->parent(), level.cardReader->transform());
    EXPECT_FALSE(level.card->enabled());
    EXPECT_TRUE(Shown("DoorOpen"));
    EXPECT_FALSE(Shown("DoorClosed"));
    // Noted as soon as the card is in, then compared after Smith has gone, to show that the card
    // does not leave with him.
    const engine::Vector3 inReader = level.card->transform()->position();
    h.Advance(1.1f);
    EXPECT_EQ(level.card->transform()->position(), inReader) << "the card stays in the reader";
    EXPECT_FALSE(Shown("Smith"));
    EXPECT_EQ(level.secratery->position(), level.vaseBroken->transform()->position());
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_secretary_oh"), 1);
    EXPECT_TRUE(Passed());
}

TEST_F(BigzorbelLevelTest, Level4TheCardWhileTheVaseStandsOrFallsIsCaught) {
    struct Case {
        const char* what;
        const char* moves;
    };
    // In the second row the card's drag takes 0.3 s, short enough to reach the reader before the
    // vase has broken. A tapped vase is therefore not enough; it has to have landed.
    const Case cases[] = {
        {"the card at once", "drag card CardReader\n"},
        {"the card while the vase is still falling", "tap Vase\ndrag card CardReader 0.3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(4);
        // Belongs to the attempt that gets lost, so it is not used once the level has restarted.
        auto* level = &LevelOf<game::SmithJoeBigzorbel4>();
        Play(c.moves);
        EXPECT_TRUE(Lost(0.1f));
        EXPECT_TRUE(Shown("SecretaryAngry"));
        EXPECT_FALSE(Shown("SecretaryCalm"));
        EXPECT_TRUE(Shown("DoorOpen"));
        EXPECT_FALSE(EffectCame(1.5f)) << "the cross waits 2 s";
        // With the 1.5 s just waited this makes about 1.6 s: time enough for the walk to end, yet
        // before the cross at 2 s and the reload.
        h.Advance(0.1f);
        EXPECT_EQ(level->smith->position(), level->doors[1]->transform()->position()) << "Smith walks into her arms";
        // The case is told by its address, which works because the loop binds c by reference; a
        // copy would never match.
        if (&c == &cases[0]) {  // the falling vase calls her to it later
            EXPECT_EQ(level->secratery->position(), level->doors[1]->transform()->position()) << "she meets him there";
        }
        EXPECT_TRUE(Restarted());
        EXPECT_TRUE(Shown("DoorClosed"));
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// ---- SmithJoeBigzorbel5: the lever, the doors and the lamps

// What the corridor shows: the lever's position and the open door, if any.
struct Corridor {
    // Number of the handle found, or 0 if there is none.
    int handle;
    int openDoor;  // 0: every door shut
};

// Reads the corridor by looking up the numbered objects by name, so it sees what is in the scene
// and not the level's own fields.
Corridor Look() {
    Corridor c{0, 0};
    for (int i = 1; i <= 3; ++i) {
        if (engine::GameObject::Find("Handle" + std::to_string(i))) c.handle = i;
        // A second open door turns the result into -1, and a third leaves it there. No expected
        // value is -1, so two doors open at once fail the comparison.
        if (engine::GameObject::Find("DoorOpen" + std::to_string(i))) c.openDoor = c.openDoor ? -1 : i;
    }
    return c;
}

TEST_F(BigzorbelLevelTest, Level5TheLeverCyclesTheDoorsAndDoor1StaysDarkUnfixed) {
    Open(5);
    struct Step {
        int press;  // the handle pressed
        Corridor then;
        const char* lightsOn;  // the lights that shine then, or null
    };
    // The same round is played twice, to show that the lever comes back to its starting state.
    // Pressing handle 1 leads to 2, 2 to 3, and 3 back to 1, where door 1 stays shut and no light
    // shines.
    const Step steps[] = {
        {1, {2, 2}, "Room2Light"}, {2, {3, 3}, "Room3Light"}, {3, {1, 0}, nullptr},
        {1, {2, 2}, "Room2Light"}, {2, {3, 3}, "Room3Light"}, {3, {1, 0}, nullptr},
    };
    EXPECT_EQ(Look().handle, 1);
    EXPECT_EQ(Look().openDoor, 0);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        Play("tap Handle" + std::to_string(s.press) + "\n");
        const Corridor now = Look();
        EXPECT_EQ(now.handle, s.then.handle);
        EXPECT_EQ(now.openDoor, s.then.openDoor);
        for (const char* light : {"Room1Light", "Room2Light", "Lamp2Glow", "Room3Light"}) {
            // Lamp2Glow has no entry of its own in the table because it shines together with
            // Room2Light. After handle 1 is pressed those two must be on, and Room1Light and
            // Room3Light off.
            const bool on = s.lightsOn && (std::string(light) == s.lightsOn || (std::string(s.lightsOn) == "Room2Light" &&
                                                                                  std::string(light) == "Lamp2Glow"));
            EXPECT_EQ(Shown(light), on) << light;
        }
    }
    EXPECT_TRUE(StillUndecided(2.0f));
    EXPECT_EQ(Audio(h).PlayCount("bigzorbel_door_open"), 4) << "a door opens at handles 1 and 2, none at 3";
}

TEST_F(BigzorbelLevelTest, Level5TheWorkingLampOverDoor1OpensItAtTheNextTurnToOne) {
    Open(5);
    auto& level = LevelOf<game::SmithJoeBigzorbel5>();
    // Both places are noted before the drag, because the two lamps are expected to swap positions.
    const engine::Vector3 lampAt = level.light3->transform()->position();
    const engine::Vector3 brokenAt = level.brokenLight->transform()->position();
    // The two taps bring the lever to 3 before the lamp is moved. Door 1 is then fixed while the
    // lever stands elsewhere, and the win has to wait for the tap on handle 3.
    Play("tap Handle1\ntap Handle2\ndrag light3 BrokenLamp\n");
    EXPECT_TRUE(level.door1Fixed);
    EXPECT_FALSE(level.light3->enabled());
    EXPECT_EQ(level.light3->transform()->position(), brokenAt);
    EXPECT_EQ(level.brokenLight->transform()->position(), lampAt);
    EXPECT_TRUE(StillUndecided(1.0f)) << "fixed, but the lever is not back at door 1";
    Play("tap Handle3\n");
    EXPECT_EQ(AttemptOutcome(), Outcome::Won);
    EXPECT_EQ(Look().openDoor, 1);
    EXPECT_TRUE(Shown("Room1Light"));
    EXPECT_FALSE(Shown("Room3Light"));
    EXPECT_TRUE(Shown("SmithGlad"));
    // The lever is switched off by the win, so no further press can turn it away from door 1.
    EXPECT_FALSE(level.handle1->enabled());
    EXPECT_TRUE(Passed());
}

TEST_F(BigzorbelLevelTest, Level5TheSolutionWins) {
    Open(5);
    Solve();
    EXPECT_TRUE(Passed());
}

}  // namespace

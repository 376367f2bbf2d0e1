#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "stories/BubbaNeedsFriends/NF13BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF13TVActor.h"
#include "stories/BubbaNeedsFriends/NF15BubbaActor.h"
#include "stories/BubbaNeedsFriends/NFLaterLevelTest.h"

namespace {

using nftest::NFLaterLevelTest;
using testing::ElementsAre;

class BubbaNeedsFriends13Test : public NFLaterLevelTest {
protected:
    game::NF13TVActor& TV() { return LevelOf<game::NF13TVActor>(); }
    // The next call of the TV.
    void WaitForCue() { Play("waitfor BubbaHeadStressed\n"); }
};

TEST_F(BubbaNeedsFriends13Test, TheRegisteredSolutionWins) {
    Open(13);
    EXPECT_THAT(TaskList(), ElementsAre("DanceDone"));
    ASSERT_TRUE(SolvedToTheEnd());
    EXPECT_TRUE(TV().levelWin);
    EXPECT_TRUE(Passed());
}

// Each wrong dance loses: the dancers stop smiling, Bubba stops jumping, and the cross comes 2 s
// later. A press before the first call, the other arm, and no press before the next call.
TEST_F(BubbaNeedsFriends13Test, AWrongMoveEndsTheParty) {
    struct Case {
        const char* name;
        std::string moves;
        float latestLoss;  // seconds from the level's start
    };
    const Case cases[] = {
        {"a press before the first call", "wait 0.5\ntap RightArmButton\n", 0.7f},
        {"the other arm", "waitfor BubbaHeadStressed\ntap LeftArmButton\n", 1.4f},
        {"no press at all", "", 3.5f},
        {"nothing in the second window", "waitfor BubbaHeadStressed\ntap RightArmButton\n", 5.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(13);
        const float opened = engine::Time::time();
        if (c.moves.empty()) {
            ASSERT_TRUE(LostWithCrossAfter(2.0f, 6.0f));
        } else {
            Play(c.moves);
            ASSERT_TRUE(Lost(6.0f));
            ASSERT_TRUE(EffectCame(2.1f));
        }
        EXPECT_LT(engine::Time::time() - opened, c.latestLoss + 2.1f);
        EXPECT_TRUE(TV().levelFailed);
        EXPECT_FALSE(TV().levelWin);
        for (const char* dancer : {"Dancer1", "Dancer2"}) {
            EXPECT_FALSE(Shown(std::string(dancer) + "Happy"));
            EXPECT_TRUE(Shown(std::string(dancer) + "Sad"));
        }
        EXPECT_FALSE(LevelOf<game::NF13BubbaActor>().jumpSequence.IsActive());
    }
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// The party moves from the start: Bubba jumps, the dancers dance and the notes float.
TEST_F(BubbaNeedsFriends13Test, ThePartyMovesFromTheStart) {
    Open(13);
    const char* movers[] = {"Bubba", "Dancer1", "Dancer2", "MusicNote1", "MusicNote2"};
    engine::Vector3 start[5];
    for (int i = 0; i < 5; ++i) start[i] = Position(movers[i]);
    h.Advance(0.25f);
    for (int i = 0; i < 5; ++i) EXPECT_GT(engine::Vector3::Distance(Position(movers[i]), start[i]), 10.0f) << movers[i];
}

// A loss leaves Bubba stressed, even one before any call, while his happy head is still on; the
// wrongly pressed arm goes up all the same.
TEST_F(BubbaNeedsFriends13Test, ALossLeavesBubbaStressed) {
    Open(13);
    ASSERT_TRUE(Shown("BubbaHeadHappy"));
    Play("wait 0.5\ntap LeftArmButton\n");
    ASSERT_TRUE(Lost(0.2f));
    EXPECT_TRUE(Shown("BubbaHeadStressed"));
    EXPECT_FALSE(Shown("BubbaHeadHappy"));
    h.Advance(0.25f);
    EXPECT_NEAR(std::fmod(Z("BubbaLeftArm") + 720.0f, 360.0f), 210.0f, 0.5f);
}

// The called arm may be pressed again and again within its window; after the last check the
// buttons change nothing.
TEST_F(BubbaNeedsFriends13Test, RepeatedRightPressesAndLatePressesAreHarmless) {
    Open(13);
    WaitForCue();
    Play("tap RightArmButton\nwait 0.2\ntap RightArmButton\nwait 0.2\ntap RightArmButton\n");
    EXPECT_TRUE(Shown("BubbaHeadHappy"));
    WaitForCue();
    Play("tap LeftArmButton\n");
    WaitForCue();
    Play("tap RightArmButton\n");
    ASSERT_TRUE(h.RunUntil([&] { return TV().levelWin; }, 3.0f));
    Play("tap LeftArmButton\ntap RightArmButton\n");
    EXPECT_FALSE(TV().levelFailed);
    EXPECT_TRUE(Passed());
}

// The TV's timetable: a second of colours, then three calls 2.2 s apart (each after its circle's
// 0.1 s change), and the last check 2.2 s after the third call. A press late in a window still
// counts.
TEST_F(BubbaNeedsFriends13Test, EachCallOpensATwoSecondWindow) {
    Open(13);
    const float opened = engine::Time::time();
    struct Cue {
        const char* move;
        const char* button;
        float at;
    };
    const Cue cues[] = {{"rightArm", "RightArmButton", 1.2f}, {"leftArm", "LeftArmButton", 3.4f},
                        {"rightArm", "RightArmButton", 5.6f}};
    for (const Cue& c : cues) {
        SCOPED_TRACE(c.at);
        WaitForCue();
        EXPECT_NEAR(engine::Time::time() - opened, c.at, 0.07f);
        EXPECT_EQ(TV().currentMove, c.move);
        h.Advance(1.8f);
        Play(std::string("tap ") + c.button + "\n");
        ASSERT_FALSE(TV().levelFailed);
    }
    ASSERT_TRUE(h.RunUntil([&] { return TV().levelWin; }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - opened, 7.7f, 0.07f);
    EXPECT_TRUE(Passed());
}

// The circles: red, yellow and blue at first; at each call the first circle takes the call's
// colour and the other two follow it in 0.1 s.
TEST_F(BubbaNeedsFriends13Test, TheCirclesShowEachCallsColour) {
    Open(13);
    auto circle = [&](int n) {
        return h.Get("TVCircle" + std::to_string(n)).GetComponent<engine::Image>()->color();
    };
    auto same = [](engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a) < 0.02f;
    };
    h.Advance(0.5f);
    EXPECT_TRUE(same(circle(1), TV().red));
    EXPECT_TRUE(same(circle(2), TV().yellow));
    EXPECT_TRUE(same(circle(3), TV().blue));
    struct Call {
        const char* button;
        engine::Color colour;
    };
    const Call calls[] = {{"RightArmButton", TV().blue}, {"LeftArmButton", TV().red}, {"RightArmButton", TV().yellow}};
    for (const Call& c : calls) {
        SCOPED_TRACE(c.button);
        WaitForCue();
        h.Advance(0.15f);
        for (int n = 1; n <= 3; ++n) EXPECT_TRUE(same(circle(n), c.colour)) << "circle " << n;
        Play(std::string("tap ") + c.button + "\n");
    }
    EXPECT_TRUE(Passed());
}

// A raised arm comes down at the next call: the right one at the second (its stretch undone at
// once, the turn in 0.2 s), the left one at the third.
TEST_F(BubbaNeedsFriends13Test, TheArmsComeDownAtTheNextCall) {
    Open(13);
    auto angle = [&](const char* name) {
        const float z = std::fmod(Z(name) + 720.0f, 360.0f);
        return z > 180.0f ? z - 360.0f : z;
    };
    auto stretch = [&] { return h.Get("BubbaRightArm").transform()->localScale().y; };
    WaitForCue();
    Play("tap RightArmButton\n");
    h.Advance(0.25f);
    EXPECT_NEAR(angle("BubbaRightArm"), 150.0f, 0.5f);
    EXPECT_FLOAT_EQ(stretch(), 1.2f);
    WaitForCue();
    EXPECT_FLOAT_EQ(stretch(), 1.0f);
    h.Advance(0.25f);
    EXPECT_NEAR(angle("BubbaRightArm"), 0.0f, 0.5f);
    Play("tap LeftArmButton\n");
    h.Advance(0.25f);
    EXPECT_NEAR(angle("BubbaLeftArm"), -150.0f, 0.5f);
    WaitForCue();
    h.Advance(0.25f);
    EXPECT_NEAR(angle("BubbaLeftArm"), 0.0f, 0.5f);
    EXPECT_FALSE(TV().levelFailed);
}

// A slip in the last window loses, and the last check then wins nothing: the task stays open.
TEST_F(BubbaNeedsFriends13Test, ASlipInTheLastWindowIsNotAWin) {
    Open(13);
    Play("waitfor BubbaHeadStressed\ntap RightArmButton\nwaitfor BubbaHeadStressed\ntap LeftArmButton\n"
         "waitfor BubbaHeadStressed\ntap RightArmButton\nwait 1.5\ntap LeftArmButton\n");
    ASSERT_TRUE(Lost(0.5f));
    // Past the last check.
    h.Advance(1.0f);
    EXPECT_TRUE(TV().levelFailed);
    EXPECT_FALSE(TV().levelWin);
    EXPECT_THAT(TaskList(), ElementsAre("DanceDone"));
    EXPECT_TRUE(Restarted());
}

class BubbaNeedsFriends14Test : public NFLaterLevelTest {};

TEST_F(BubbaNeedsFriends14Test, TheRegisteredSolutionWins) {
    Open(14);
    EXPECT_THAT(TaskList(), ElementsAre("CokePoured", "BubbaPoked"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Either thing may come first; one alone does not pass the level. The poked Bubba rubs his eye
// and ends sad, the drink ends poured out on the floor.
TEST_F(BubbaNeedsFriends14Test, BothThingsInEitherOrder) {
    for (bool drinkFirst : {true, false}) {
        SCOPED_TRACE(drinkFirst);
        Open(14);
        const std::string drink = "drag Coke CokePourSpot\n", chicken = "drag ChickenMeat BubbaEye\n";
        Play(drinkFirst ? drink : chicken);
        EXPECT_TRUE(StillUndecided(2.5f));
        EXPECT_EQ(TaskList().size(), 1u);
        Play(drinkFirst ? chicken : drink);
        EXPECT_TRUE(Passed());
    }
}

// The drink tips over its pouring place in 0.4 s, the puddle spreads to full size in 0.3 s more,
// and only a spilt drink reports; it cannot be poured twice.
TEST_F(BubbaNeedsFriends14Test, ThePourEndsInAFullPuddle) {
    Open(14);
    Play("drag Coke CokePourSpot\n");
    const float dropped = engine::Time::time();
    EXPECT_FALSE(Object("Coke").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 1u; }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - dropped, 0.7f, 0.07f);
    EXPECT_THAT(TaskList(), ElementsAre("BubbaPoked"));
    EXPECT_LT(Apart("Coke", "CokePourRef"), 1.0f);
    EXPECT_NEAR(Z("Coke"), 110.0f, 0.5f);
    const engine::Vector3 puddle = Scale("CokePuddle");
    EXPECT_NEAR(puddle.x, 1.0f, 0.01f);
    EXPECT_NEAR(puddle.y, 1.0f, 0.01f);
}

// The chicken takes 0.4 s to reach Bubba's eye, and the poke comes when it gets there.
TEST_F(BubbaNeedsFriends14Test, TheChickenPokesWhenItReachesTheEye) {
    Open(14);
    Play("drag ChickenMeat BubbaEye\n");
    const float dropped = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadPoked"); }, 1.0f));
    EXPECT_NEAR(engine::Time::time() - dropped, 0.4f, 0.07f);
    EXPECT_LT(Apart("ChickenMeat", "BubbaEye"), 20.0f);
}

// The rubbing is four rubs, two half rubs of 0.12 s each, from the poke to the sad head; the
// chicken by then lies where it fell, turned as it lands.
TEST_F(BubbaNeedsFriends14Test, TheRubbingTakesFourRubs) {
    Open(14);
    Play("drag ChickenMeat BubbaEye\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadPoked"); }, 1.0f));
    const float poked = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadSad"); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - poked, 8 * 0.12f, 0.05f);
    EXPECT_NEAR(Z("ChickenMeat"), 40.0f, 0.5f);
}

// Both arms rub the eye (flipped while they rub) and both come back as they were.
TEST_F(BubbaNeedsFriends14Test, BothArmsRubAndComeBack) {
    Open(14);
    const char* arms[] = {"BubbaFrontArm", "BubbaBackArm"};
    float startZ[2];
    for (int i = 0; i < 2; ++i) startZ[i] = Z(arms[i]);
    Play("drag ChickenMeat BubbaEye\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadPoked"); }, 1.0f));
    h.Advance(0.3f);
    for (const char* arm : arms) EXPECT_FLOAT_EQ(Scale(arm).x, -1.0f) << arm;
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadSad"); }, 2.0f));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(arms[i]);
        EXPECT_FLOAT_EQ(Scale(arms[i]).x, 1.0f);
        EXPECT_NEAR(Z(arms[i]), startZ[i], 0.5f);
    }
}

TEST_F(BubbaNeedsFriends14Test, ThePokeEndsWithASadBubba) {
    Open(14);
    Play("drag ChickenMeat BubbaEye\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("BubbaHeadPoked"));
    EXPECT_FLOAT_EQ(h.Get("BubbaFrontArm").transform()->localScale().x, -1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().size() == 1u; }, 2.0f));
    EXPECT_TRUE(Shown("BubbaHeadSad"));
    EXPECT_FALSE(Shown("BubbaHeadCalm"));
    EXPECT_FLOAT_EQ(h.Get("BubbaFrontArm").transform()->localScale().x, 1.0f);
    EXPECT_LT(Apart("ChickenMeat", "ChickenFallRef"), 1.0f);
    EXPECT_THAT(TaskList(), ElementsAre("CokePoured"));
}

class BubbaNeedsFriends15Test : public NFLaterLevelTest {};

TEST_F(BubbaNeedsFriends15Test, TheRegisteredSolutionWins) {
    Open(15);
    EXPECT_THAT(TaskList(), ElementsAre("BettyCarried"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Without the bird the wrench hits Bubba before he is at the crossing: his walk stops, the car
// never starts, and the level fails 1 s after the fall.
TEST_F(BubbaNeedsFriends15Test, TheWrenchHitsBubbaUnlessTheBirdTakesIt) {
    Open(15);
    const engine::Vector3 carHome = Position("Car");
    ASSERT_TRUE(LostWithCrossAfter(1.0f, 4.5f));
    EXPECT_EQ(Parent("Betty"), Parent("Bubba"));
    EXPECT_NEAR(Z("Bubba"), 80.0f, 0.5f);
    EXPECT_LT(Apart("Wrench", "WrenchBubbaBounce"), 1.0f);
    EXPECT_LT(engine::Vector3::Distance(Position("Car"), carHome), 0.5f);
    EXPECT_FALSE(Object("Bubba").interactable);
}

// The bird turned back flies home at its outward speed and takes the wrench, then falls.
TEST_F(BubbaNeedsFriends15Test, TheBirdSentBackTakesTheWrench) {
    Open(15);
    h.Advance(0.5f);
    Play("tap Bird\n");
    EXPECT_FLOAT_EQ(h.Get("Bird").transform()->localScale().x, -1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Wrench", "WrenchBirdBounce") < 1.0f; }, 3.0f));
    h.Advance(0.4f);
    EXPECT_LT(Apart("Bird", "BirdFallRef"), 1.0f);
    EXPECT_FALSE(Lost(2.0f));
}

// Left in the car's lane, Bubba is thrown; the cross 1 s after the throw (1.5 times its time),
// and the car's arrival passes nothing.
TEST_F(BubbaNeedsFriends15Test, TheCarHitsBubbaInItsLane) {
    Open(15);
    Play("tap Bird\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 4.0f));
    ASSERT_TRUE(h.RunUntil([&] { return !Object("Bubba").interactable; }, 2.0f));
    const float hit = engine::Time::time();
    ASSERT_TRUE(LostWithCrossAfter(1.0f, 2.0f));
    EXPECT_NEAR(engine::Time::time() - hit, 0.6f * 1.5f + 1.0f, 0.1f);
    EXPECT_LT(Apart("Bubba", "BubbaCarCrashRef"), 1.0f);
}

// The car that has hit Bubba drives on to the end of the road, and its arrival reports nothing.
TEST_F(BubbaNeedsFriends15Test, TheCarThatHitBubbaPassesNothing) {
    Open(15);
    Play("tap Bird\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 4.0f));
    ASSERT_TRUE(h.RunUntil([&] { return !Object("Bubba").interactable; }, 2.0f));
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Car", "CarDriveEnd") < 1.0f; }, 3.0f));
    h.Advance(0.1f);
    EXPECT_THAT(TaskList(), ElementsAre("BettyCarried"));
    EXPECT_LT(Apart("Bubba", "BubbaCarCrashRef"), 1.0f) << "he did not walk on";
}

// A wrench that meets the bird and Bubba at the same moment hits the bird. (The test puts the
// bird, its flight over, level with the top of Bubba's head under the wrench.)
TEST_F(BubbaNeedsFriends15Test, TheBirdTakesAWrenchThatMeetsBothAtOnce) {
    Open(15);
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Bird", "BirdRightTarget") < 0.5f; }, 2.5f));
    const float bubbaTop = Position("Bubba").y + h.Get("Bubba").rectTransform()->sizeDelta().y * 0.5f;
    const float birdHalf = h.Get("Bird").rectTransform()->sizeDelta().y * 0.5f;
    h.Get("Bird").transform()->SetPosition({Position("Wrench").x, bubbaTop - birdHalf, Position("Bird").z});
    ASSERT_TRUE(h.RunUntil([&] { return Apart("Bird", "BirdFallRef") < 1.0f || Z("Bubba") > 1.0f; }, 2.0f));
    EXPECT_LT(Apart("Bird", "BirdFallRef"), 1.0f);
    EXPECT_NEAR(Z("Bubba"), 0.0f, 0.5f);
    h.Advance(0.3f);
    EXPECT_LT(Apart("Wrench", "WrenchBirdBounce"), 1.0f);
}

// Turned back, the bird flies home at its outward speed (2 s for the 460 px), wherever it is.
TEST_F(BubbaNeedsFriends15Test, TheBirdFliesBackAtItsOutwardSpeed) {
    for (float sentAt : {0.3f, 0.6f}) {
        SCOPED_TRACE(sentAt);
        Open(15);
        h.Advance(sentAt);
        Play("tap Bird\n");
        const float x = Position("Bird").x;
        h.Advance(0.2f);
        EXPECT_NEAR(x - Position("Bird").x, 460.0f / 2.0f * 0.2f, 3.0f);
    }
}

// The wrench bounces off whatever it hits, turning as it goes: off the bird (which falls, turned
// over, in 0.3 s) or off Bubba (who keels over in his 0.6 s, not at once).
TEST_F(BubbaNeedsFriends15Test, TheWrenchBouncesOffTurning) {
    auto angle = [&](const char* name) { return std::fmod(Z(name) + 720.0f, 360.0f); };
    for (bool bird : {true, false}) {
        SCOPED_TRACE(bird ? "the bird" : "Bubba");
        Open(15);
        if (bird) {
            Play("tap Bird\n");
            ASSERT_TRUE(h.RunUntil([&] { return Apart("Wrench", "WrenchBirdBounce") < 1.0f; }, 3.0f));
            h.Advance(0.1f);
            EXPECT_NEAR(angle("Wrench"), 200.0f, 0.5f);
            EXPECT_NEAR(angle("Bird"), 180.0f, 0.5f);
            continue;
        }
        ASSERT_TRUE(h.RunUntil([&] { return angle("Bubba") > 0.5f; }, 4.0f));
        h.Advance(0.15f);
        EXPECT_LT(angle("Bubba"), 60.0f) << "still falling";
        ASSERT_TRUE(h.RunUntil([&] { return Apart("Wrench", "WrenchBubbaBounce") < 1.0f; }, 1.0f));
        h.Advance(0.1f);
        EXPECT_NEAR(angle("Wrench"), 160.0f, 0.5f);
        EXPECT_NEAR(angle("Bubba"), 80.0f, 0.5f);
    }
}

// Betty falls with Bubba whatever hits him: turned over by the wrench where he stands, thrown
// with him to her own place by the car.
TEST_F(BubbaNeedsFriends15Test, BettyFallsWithHim) {
    auto angle = [&](const char* name) { return std::fmod(Z(name) + 720.0f, 360.0f); };
    for (bool byCar : {false, true}) {
        SCOPED_TRACE(byCar ? "the car" : "the wrench");
        Open(15);
        if (byCar) {
            Play("tap Bird\n");
            ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 4.0f));
        }
        ASSERT_TRUE(Lost(4.5f));
        EXPECT_NEAR(angle("Betty"), byCar ? 120.0f : 300.0f, 0.5f);
        if (byCar) {
            EXPECT_LT(Apart("Betty", "BettyCarCrashRef"), 1.0f);
        }
    }
}

// Carrying Betty, Bubba walks to the crossing at an even pace: halfway at half his 3 s.
TEST_F(BubbaNeedsFriends15Test, BubbaWalksAtAnEvenPace) {
    Open(15);
    const float from = Position("Bubba").x, to = Position("BubbaWalkEnd").x;
    h.Advance(1.5f);
    EXPECT_NEAR(Position("Bubba").x, (from + to) * 0.5f, 6.0f);
}

// Bubba's slide: never above the road, never below the verge's bottom point.
TEST_F(BubbaNeedsFriends15Test, TheSlideKeepsBetweenTheRoadAndTheVerge) {
    Open(15);
    Play("tap Bird\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 4.0f));
    const float road = Position("Bubba").y;
    Play("drag Bubba " + At({0, 0}) + " 0.2\n");
    EXPECT_NEAR(Position("Bubba").y, road, 0.5f);
    Play("drag Bubba " + At({0, -900}) + " 0.2\n");
    EXPECT_NEAR(Position("Bubba").y, Position("BubbaSlideBottom").y, 0.5f);
    EXPECT_NEAR(Position("Bubba").x, Position("BubbaWalkEnd").x, 0.5f);
}

// Slid out of the lane, Bubba lets the car by, walks on after the dodge delay, and the car's
// arrival passes the level.
TEST_F(BubbaNeedsFriends15Test, DodgedHeWalksOn) {
    Open(15);
    Play("tap Bird\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 4.0f));
    const float drive = engine::Time::time();
    Play("drag Bubba " + At({0, -640}) + " 0.2\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Object("Bubba").interactable; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - drive, 2.2f, 0.1f);
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 2.0f));
    EXPECT_NEAR(engine::Time::time() - drive, 3.0f, 0.1f);
    EXPECT_TRUE(Passed());
}

// Dodged, he walks on to the far verge in 3 s (eased out): a quarter of the time in, he is a
// little under halfway.
TEST_F(BubbaNeedsFriends15Test, HeWalksOnInThreeSeconds) {
    Open(15);
    Play("tap Bird\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 4.0f));
    Play("drag Bubba " + At({0, -640}) + " 0.2\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Object("Bubba").interactable; }, 3.0f));
    const engine::Vector3 from = Position("Bubba"), to = Position("BubbaKeepGoingRef");
    h.Advance(0.75f);
    const float part = engine::Vector3::Distance(from, Position("Bubba")) / engine::Vector3::Distance(from, to);
    EXPECT_NEAR(part, 1.0f - 0.75f * 0.75f, 0.05f);
}

}  // namespace

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_ScrewActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_CirclePathActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_GateActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoLevelTest.h"

namespace {

using sjvtest::SmithJoeVWhoLevelTest;

// ---- level 4

// The bad guy walks 10 s to his corner; one vent takes four screws (0.12 s + four 0.075 s
// squeezes each) and the walk back (0.3 s).
constexpr float kPatrol = 10.0f;
constexpr float kUnscrew = 4 * (0.12f + 4 * 0.075f) + 0.3f;

class SmithJoeVWho4Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Reopen(); }
    void Reopen() {
        Open(4);
        opened_ = engine::Time::time();
    }
    game::SmithJoeVWho4_BadGuyActor& BadGuy() { return LevelOf<game::SmithJoeVWho4_BadGuyActor>(); }
    void OpenBothVents() {
        Play("drag Screwdriver VentCover1\n");
        h.Advance(kUnscrew + 0.1f);
        Play("drag Screwdriver VentCover2\n");
        h.Advance(kUnscrew + 0.1f);
    }
    // Runs until the bad guy has looked round his corner.
    void UntilHeLooks() { h.Advance(kPatrol - (engine::Time::time() - opened_) + 0.05f); }
    float opened_ = 0.0f;
};

TEST_F(SmithJoeVWho4Test, TheRegisteredSolutionWins) {
    EXPECT_EQ(Played("sjv4_alarm"), 1);
    Solve();
    EXPECT_TRUE(Passed(30.0f));
    EXPECT_EQ(Played("sjv4_shoot"), 0);
}

// Who is shot when the bad guy looks: every man not shut in a vent. A man in a vent whose cover
// is still open counts as seen. The loss comes 1.5 s after his look, and the room starts over.
TEST_F(SmithJoeVWho4Test, WhoeverIsNotShutInIsShot) {
    struct Case {
        const char* name;
        const char* moves;
        bool smithShot, joeShot;
    } cases[] = {
        {"nobody hidden", "", true, true},
        {"Smith shut in", "drag Smith VentMain1\nwait 0.2\ndrag VentCover1 VentClosed1\n", false, true},
        {"Joe shut in", "drag Joe VentMain2\nwait 0.2\ndrag VentCover2 VentClosed2\n", true, false},
        {"both in, one cover shut",
         "drag Smith VentMain1\ndrag Joe VentMain2\nwait 0.2\ndrag VentCover1 VentClosed1\n", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        OpenBothVents();
        Play(c.moves);
        h.Advance(0.3f);
        EXPECT_FALSE(Shown("Smith2"));
        EXPECT_FALSE(Shown("Joe2"));
        UntilHeLooks();
        EXPECT_TRUE(LostWithCrossSoonAfter(1.5f));
        h.Advance(0.1f);
        EXPECT_EQ(Shown("Smith2"), c.smithShot);
        EXPECT_EQ(Shown("Joe2"), c.joeShot);
        EXPECT_TRUE(Restarted());
    }
}

// With nobody hidden Smith is shot at once and Joe 0.5 s later, while the loss was started with
// the first shot; the room then starts over and can still be won.
TEST_F(SmithJoeVWho4Test, WithNobodyHiddenJoeIsShotHalfASecondAfterSmith) {
    UntilHeLooks();
    EXPECT_EQ(Played("sjv4_shoot"), 1);
    EXPECT_TRUE(Lost(0.0f));
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("Smith2"));
    EXPECT_FALSE(Shown("Joe2"));
    h.Advance(0.5f);
    EXPECT_EQ(Played("sjv4_shoot"), 2);
    EXPECT_TRUE(Shown("Joe2"));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(30.0f));
}

// A vent takes one man: the second, dropped there, is not taken. The screwdriver opens two vents
// and then takes no more drops.
TEST_F(SmithJoeVWho4Test, OneManAVentAndTwoVentsAScrewdriver) {
    Play("drag Smith VentMain1\nwait 0.3\n");
    EXPECT_TRUE(Object("Smith").interactable) << "no vent is open yet";
    OpenBothVents();
    EXPECT_EQ(LevelOf<game::SmithJoeVWho4_ScrewActor>().screwedAmount, 2);
    EXPECT_FALSE(Object("Screwdriver").interactable);
    EXPECT_LT(Apart("VentCover1", "VentOpen1"), 1.0f);
    EXPECT_LT(Apart("VentCover2", "VentOpen2"), 1.0f);
    Play("drag Smith VentMain1\nwait 0.2\ndrag Joe VentMain1\nwait 0.3\n");
    EXPECT_EQ(h.Get("Smith").transform()->parent(), h.Get("VentHide1").transform());
    EXPECT_NE(h.Get("Joe").transform()->parent(), h.Get("VentHide1").transform());
    EXPECT_TRUE(Object("Joe").interactable);
    EXPECT_FALSE(Object("VentCover2").interactable) << "nobody is in the second vent";
    Play("drag Joe VentMain2\nwait 0.3\n");
    EXPECT_EQ(h.Get("Joe").transform()->parent(), h.Get("VentHide2").transform());
    EXPECT_EQ(Played("sjv4_fill"), 2);
}

// The screwdriver's round of one vent: each of the four screws in turn, squeezed down to 0.55 and
// left at full height after the last; then back to its rest.
TEST_F(SmithJoeVWho4Test, TheScrewdriverUndoesTheFourScrews) {
    Play("drag Screwdriver VentCover2\n");
    EXPECT_EQ(Played("sjv4_screw"), 1);
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        const std::string screw = "VentScrew2_" + std::to_string(s);
        EXPECT_TRUE(h.RunUntil([&] { return Apart("Screwdriver", screw.c_str()) < 1.0f; }, 0.45f));
    }
    h.Advance(0.65f);
    EXPECT_NEAR(h.Get("Screwdriver").transform()->localScale().y, 1.0f, 1e-3f);
    EXPECT_LT(Apart("Screwdriver", "ScrewdriverRest"), 1.0f);
    EXPECT_TRUE(Object("Screwdriver").interactable);
    EXPECT_LT(Apart("VentCover2", "VentOpen2"), 1.0f);
    EXPECT_LT(Apart("VentCover1", "VentClosed1"), 1.0f);
}

TEST_F(SmithJoeVWho4Test, IsSilentWithTheSoundOff) {
    SoundOff();
    const int alarms = Played("sjv4_alarm");
    Reopen();
    Solve();
    ASSERT_TRUE(Passed(30.0f));
    EXPECT_EQ(Played("sjv4_alarm"), alarms);
    for (const char* clip : {"sjv4_screw", "sjv4_fill", "sjv4_tiptoe"}) EXPECT_EQ(Played(clip), 0) << clip;
}

// Both shut in: at his look he tiptoes away, and the win comes as his 3 s walk out ends.
TEST_F(SmithJoeVWho4Test, BothShutInHeTiptoesOut) {
    OpenBothVents();
    Play("drag Smith VentMain1\ndrag VentCover1 VentClosed1\ndrag Joe VentMain2\ndrag VentCover2 VentClosed2\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("sjv4_tiptoe") == 1; }, kPatrol));
    const float looked = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return AttemptOutcome() == Outcome::Won; }, 4.0f));
    EXPECT_NEAR(engine::Time::time() - looked, 3.0f, 0.05f);
    EXPECT_TRUE(Passed());
}

// ---- level 5

class SmithJoeVWho5Test : public SmithJoeVWhoLevelTest {
protected:
    void SetUp() override { Open(5); }
    game::SmithJoeVWho5_CirclePathActor& Circle() { return LevelOf<game::SmithJoeVWho5_CirclePathActor>(); }
};

TEST_F(SmithJoeVWho5Test, TheRegisteredSolutionWins) {
    Solve();
    EXPECT_TRUE(Passed(20.0f));
    EXPECT_EQ(Played("sjv5_electric"), 0);
    EXPECT_EQ(Played("sjv5_tiptoe"), 1);
}

// The careless try: the nearest gate, which carries current. Both men burn and the level fails
// 1 s after the 1.2 s spark; it can then be won.
TEST_F(SmithJoeVWho5Test, ThroughTheElectrifiedGateBothBurn) {
    Play("drag Bomb Gate1\nwaitfor Gate1Broken\n");
    EXPECT_FALSE(Shown("Gate1Intact"));
    Play("drag GuideCircle Gate1Passage 2\n");
    EXPECT_EQ(Played("sjv5_electric"), 1);
    EXPECT_FALSE(Circle().canMove);
    EXPECT_TRUE(Lost(2.0f));
    EXPECT_FALSE(Shown("Spark1"));
    EXPECT_TRUE(Shown("JoeHead3"));
    EXPECT_TRUE(Shown("SmithHead3"));
    EXPECT_FALSE(Shown("JoeHead2"));
    EXPECT_TRUE(EffectCame(1.2f));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed(20.0f));
}

// The bomb bursts a second after it lands: then, not before, the gate breaks.
TEST_F(SmithJoeVWho5Test, TheBombBreaksTheGateASecondLater) {
    Play("drag Bomb Gate1\n");
    ASSERT_TRUE(h.RunUntil([&] { return Played("sjv5_bomb") == 1; }, 1.0f));
    const float burst = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Gate1Broken"); }, 1.5f));
    EXPECT_NEAR(engine::Time::time() - burst, 1.0f, 0.04f);
    EXPECT_TRUE(StillUndecided(0.1f));
}

// Through the electrified gate the spark lasts 1.2 s and the cross comes a second after it.
TEST_F(SmithJoeVWho5Test, TheCrossComesASecondAfterTheSpark) {
    // A quick drag: the spark starts a little before the finger lifts.
    Play("drag Bomb Gate1\nwaitfor Gate1Broken\ndrag GuideCircle Gate1Passage 0.6\n");
    ASSERT_TRUE(Shown("Spark1"));
    EXPECT_FALSE(h.RunUntil([&] { return !Shown("Spark1"); }, 0.6f));
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Spark1"); }, 0.6f));
    EXPECT_EQ(Played("sjv5_electric"), 1);
    EXPECT_FALSE(EffectCame(0.9f));
    EXPECT_TRUE(EffectCame(0.2f));
}

// The circle cannot lead Joe through the fence or an intact gate: a check over an obstacle
// takes no point, and Joe stays on this side.
TEST_F(SmithJoeVWho5Test, ObstaclesAndIntactGatesStopTheWay) {
    struct Case {
        const char* name;
        const char* through;
    } cases[] = {{"the fence", "Fence2"}, {"an intact gate", "Gate2Passage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(5);
        Play(std::string("drag GuideCircle ") + c.through + " 2\nwait 0.5\n");
        const float fence = Position("Fence2").y;
        EXPECT_LT(Position("Joe").y, fence);
        EXPECT_LT(Circle().lastAcceptedTargetPoint.y, fence);
        EXPECT_TRUE(StillUndecided(2.0f));
    }
}

// A broken gate is no obstacle any more: with its passage not watched (so that crossing it
// ends nothing), the circle leads Joe right through where its bars stood.
TEST_F(SmithJoeVWho5Test, ABrokenGateLetsTheCircleThrough) {
    Play("drag Bomb Gate2\nwaitfor Gate2Broken\n");
    h.Get("Gate2").GetComponent<game::SmithJoeVWho5_GateActor>()->gameFinished = true;
    Play("drag GuideCircle Gate2Passage 2\ndrag GuideCircle Gate2JoeOut 2\nwait 0.5\n");
    EXPECT_GT(Position("Joe").y, Position("Gate2").y + 100.0f);
    EXPECT_GT(Circle().lastAcceptedTargetPoint.y, Position("Gate2").y + 100.0f);
    EXPECT_EQ(AttemptOutcome(), Outcome::Open);
}

// The first check takes the circle's point and Joe goes there at once; a circle dragged farther
// than the reach in one check leaves him standing.
TEST_F(SmithJoeVWho5Test, JoeFollowsOnlyPointsWithinReach) {
    Play("drag GuideCircle 540,600 0.3\nwait 0.5\n");
    const engine::Vector3 first = Circle().lastAcceptedTargetPoint;
    EXPECT_GT(first.sqrMagnitude(), 1.0f);
    Play("drag GuideCircle 100,200 0.05\nwait 0.5\n");
    EXPECT_EQ(Circle().lastAcceptedTargetPoint, first);
    EXPECT_LT(Apart("Joe", "CircleMark"), 1.0f);
    EXPECT_LT(Apart("Joe", "Smith"), 200.0f) << "Smith trails him";
}

}  // namespace

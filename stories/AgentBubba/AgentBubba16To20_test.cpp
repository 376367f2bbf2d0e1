#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "stories/AgentBubba/AgentBubba16_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba16_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba16_ScrewDriverActor.h"
#include "stories/AgentBubba/AgentBubba17_ArmActor.h"
#include "stories/AgentBubba/AgentBubba17_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba17_BulletActor.h"
#include "stories/AgentBubba/AgentBubba17_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba17_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubba17_RobotActor.h"
#include "stories/AgentBubba/AgentBubba17_WeightActor.h"
#include "stories/AgentBubba/AgentBubba18_AntennaActor.h"
#include "stories/AgentBubba/AgentBubba18_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba18_EyeBrowActor.h"
#include "stories/AgentBubba/AgentBubba18_HammerActor.h"
#include "stories/AgentBubba/AgentBubba18_PhoneActor.h"
#include "stories/AgentBubba/AgentBubba18_VentActor.h"
#include "stories/AgentBubba/AgentBubba18_WindowActor.h"
#include "stories/AgentBubba/AgentBubba19_BallActor.h"
#include "stories/AgentBubba/AgentBubba19_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba19_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba19_ComputerActor.h"
#include "stories/AgentBubba/AgentBubba19_GuardActor.h"
#include "stories/AgentBubba/AgentBubba19_ShelfActor.h"
#include "stories/AgentBubba/AgentBubba19_Soda2Actor.h"
#include "stories/AgentBubba/AgentBubba19_SodaActor.h"
#include "stories/AgentBubba/AgentBubba20_BarrelActor.h"
#include "stories/AgentBubba/AgentBubba20_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba20_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba20_HammerActor.h"
#include "stories/AgentBubba/AgentBubba20_SmithActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"
#include "testkit/core/InputDriver.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

class AgentBubba16Test : public AgentBubbaLevelTest {
protected:
    float X(const char* name) { return h.Get(name).transform()->position().x; }
    float Y(const char* name) { return h.Get(name).transform()->position().y; }
    game::AgentBubba16_ScrewDriverActor& Driver() { return LevelOf<game::AgentBubba16_ScrewDriverActor>(); }
    // Bubba has walked in.
    void WalkedIn() { h.Advance(1.4f); }
    void Unscrew(int i) {
        int before = Driver().removedScrewCounter;
        Play("drag ScrewDriver ScrewTarget" + std::to_string(i) + "\n");
        ASSERT_TRUE(h.RunUntil([&] { return Driver().removedScrewCounter == before + 1; }, 2.0f));
    }
};

TEST_F(AgentBubba16Test, AgentBubba16EveryActorHasItsReferences) {
    Open(16);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba16_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba16_ScrewDriverActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba16_BigZorbelActor>());
    EXPECT_THAT(TaskList(), ElementsAre("bubbaRun"));
}

TEST_F(AgentBubba16Test, AgentBubba16FourScrewsOutAndBubbaRunsOffWithTheZorbel) {
    Open(16);
    EXPECT_EQ(Played("agentbubba16_snore"), 1);
    float startX = X("Bubba");
    h.Advance(0.25f);
    EXPECT_NEAR(X("Bubba"), startX, 0.5f) << "he waits 0.3 s";
    h.Advance(0.6f);
    EXPECT_EQ(Played("agentbubba16_tiptoe"), 1);
    EXPECT_GT(X("Bubba"), startX);
    h.Advance(0.55f);
    EXPECT_NEAR(X("Bubba"), X("BubbaStartRef"), 0.5f);
    EXPECT_FALSE(Object("Bubba").interactable);

    Play("drag ScrewDriver ScrewTarget2\n");
    EXPECT_FALSE(Object("ScrewDriver").interactable);
    EXPECT_EQ(Played("agentbubba16_unscrew"), 1);
    h.Advance(0.85f);  // on the screw (0.2 s), a pause, the pull (0.6 s)
    EXPECT_NEAR(Y("Screw2"), Y("Screw2OutRef"), 8.0f);
    ASSERT_TRUE(h.RunUntil([&] { return Driver().removedScrewCounter == 1; }, 0.6f));
    EXPECT_NEAR(Y("Screw2"), Y("Screw2DropRef"), 0.5f);
    EXPECT_NEAR(X("ScrewDriver"), X("ScrewDriverWaitRef"), 0.5f);
    EXPECT_TRUE(Object("ScrewDriver").interactable);
    for (int i : {0, 3}) Unscrew(i);
    EXPECT_TRUE(Shown("RedEyes"));
    EXPECT_NEAR(Y("VentCover"), 420.0f + 960.0f, 0.5f) << "three screws hold the cover";
    Unscrew(1);
    EXPECT_FALSE(Shown("RedEyes"));
    h.Advance(0.21f);
    EXPECT_NEAR(Y("VentCover"), Y("VentFallRef"), 0.5f);
    EXPECT_TRUE(Shown("BigZorbelClinging"));
    EXPECT_EQ(Played("agentbubba16_zorbel_laugh"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 0.4f));
    EXPECT_NEAR(X("BigZorbel"), X("BubbaBackRef"), 0.5f);
    EXPECT_EQ(Played("agentbubba16_scared"), 1);
    float arm = Z("BubbaArmLeft");
    h.Advance(0.15f);
    EXPECT_NE(Z("BubbaArmLeft"), arm) << "he panics";

    Play("drag Bubba Door\n");
    EXPECT_FALSE(Object("Bubba").interactable);
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("WallCracks"));
    h.Advance(0.65f);  // through the doorway, smaller
    EXPECT_TRUE(Shown("WallCracks"));
    EXPECT_TRUE(Shown("BigZorbelFlattened"));
    EXPECT_FALSE(Shown("BigZorbelClinging"));
    EXPECT_EQ(Played("agentbubba16_zorbel_crash"), 1);
    EXPECT_NEAR(h.Get("Bubba").transform()->localScale().x, 0.8f, 0.01f);
    EXPECT_THAT(TaskList(), ElementsAre("bubbaRun"));
    h.Advance(0.65f);
    EXPECT_NEAR(X("BigZorbel"), X("ZorbelWallRef"), 0.5f) << "left against the wall";
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba16Test, AgentBubba16TheRegisteredSolutionWins) {
    Open(16);
    Solve();
    EXPECT_TRUE(Passed());
}

// Whatever the order, the cover holds until exactly the fourth screw is out.
TEST_F(AgentBubba16Test, AgentBubba16OnlyTheFourthScrewDropsTheCover) {
    const std::vector<int> orders[] = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 3, 0, 2}, {2, 0, 3, 1}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        Open(16);
        WalkedIn();
        for (size_t k = 0; k < order.size(); ++k) {
            Unscrew(order[k]);
            EXPECT_EQ(Shown("RedEyes"), k + 1 < order.size());
        }
        EXPECT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 1.0f));
    }
    // A cover with more screws than four: a screw past the fourth does not drop it again.
    Open(16);
    WalkedIn();
    Driver().removedScrewCounter = 4;
    Unscrew(0);
    EXPECT_EQ(Driver().removedScrewCounter, 5);
    EXPECT_TRUE(Shown("RedEyes"));
    EXPECT_TRUE(StillUndecided(1.0f));
    EXPECT_FALSE(Object("Bubba").interactable);
}

// The first things to try: Bubba straight to the door, the screwdriver on the cover itself or on
// a screw already out. None of them does anything; the level can then be won.
TEST_F(AgentBubba16Test, AgentBubba16BubbaCannotLeaveBeforeTheZorbelHoldsHim) {
    Open(16);
    WalkedIn();
    Play("drag Bubba Door\n");
    h.Advance(1.5f);
    EXPECT_NEAR(X("Bubba"), X("BubbaStartRef"), 0.5f);
    Play("drag ScrewDriver VentCover\n");
    h.Advance(1.0f);
    EXPECT_EQ(Driver().removedScrewCounter, 0);
    Unscrew(0);
    Play("drag ScrewDriver ScrewTarget0\n");  // out already; its grip lies on the floor
    h.Advance(1.5f);
    EXPECT_EQ(Driver().removedScrewCounter, 1);
    EXPECT_EQ(Driver().relatedInteractableActor->multipleTargetObjects.size(), 3u);
    EXPECT_NEAR(X("ScrewDriver"), X("ScrewDriverWaitRef"), 0.5f) << "a missed drag comes back to its waiting place";
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// A drag of the panicking Bubba that misses the door sends him back to his place.
TEST_F(AgentBubba16Test, AgentBubba16AMissedDragSendsBubbaBack) {
    Open(16);
    WalkedIn();
    for (int i = 0; i < 4; ++i) Unscrew(i);
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 1.0f));
    Play("drag Bubba 300,1500\n");
    h.Advance(1.0f);
    EXPECT_NEAR(X("Bubba"), X("BubbaStartRef"), 0.5f);
    EXPECT_NEAR(Y("Bubba"), Y("BubbaStartRef"), 0.5f);
    EXPECT_TRUE(Object("Bubba").interactable);
    Play("drag Bubba Door\n");
    EXPECT_TRUE(Passed());
}

}  // namespace

namespace {

class AgentBubba17Test : public AgentBubbaLevelTest {
protected:
    float ArmZ(const char* arm) { return game::agentbubba::SignedZ(h.Get(arm).transform()); }
    game::AgentBubba17_RobotActor& Robot() { return LevelOf<game::AgentBubba17_RobotActor>(); }
    game::AgentBubba17_Guard1Actor& Guard1() { return LevelOf<game::AgentBubba17_Guard1Actor>(); }
    game::AgentBubba17_Guard2Actor& Guard2() { return LevelOf<game::AgentBubba17_Guard2Actor>(); }
    bool BubbaDown() { return std::abs(Z("Bubba") - 90.0f) < 1.0f; }
    void AimGuards() { Play("drag 315,1095 400,1210 0.4\ndrag 765,1095 680,1210 0.4\n"); }
    void AimRobot() { Play("drag 540,1090 660,1210 0.4\ndrag 660,1210 540,1330 0.4\n"); }
};

TEST_F(AgentBubba17Test, AgentBubba17EveryActorHasItsReferences) {
    Open(17);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba17_ArmActor>(3));
    EXPECT_TRUE(ReferencesSet<game::AgentBubba17_BulletActor>(4));
    EXPECT_TRUE(ReferencesSet<game::AgentBubba17_Guard1Actor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba17_Guard2Actor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba17_RobotActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba17_WeightActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba17_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("AllDead"));
}

TEST_F(AgentBubba17Test, AgentBubba17TheTurnedGunsDownTheGuardsAndTheWeightTheRobot) {
    Open(17);
    AimGuards();
    EXPECT_NEAR(ArmZ("Guard1Arm"), 0.0f, 2.0f);
    EXPECT_NEAR(std::abs(ArmZ("Guard2Arm")), 180.0f, 2.0f);
    AimRobot();
    EXPECT_NEAR(ArmZ("RobotArm"), 90.0f, 2.0f);
    h.Advance(1.0f);
    EXPECT_NEAR(h.Get("Bubba").transform()->position().x, h.Get("BubbaSceneRef").transform()->position().x, 0.5f);
    // The left guard fires at 3 s and fells the right one before he can shoot (5 s).
    ASSERT_TRUE(h.RunUntil([&] { return Guard2().dead; }, 2.0f));
    EXPECT_FALSE(Guard1().dead);
    EXPECT_EQ(Played("agentbubba17_guard2_fall"), 1);
    h.Advance(2.5f);
    EXPECT_FALSE(Shown("Guard2BulletShot")) << "a dead guard does not shoot";
    EXPECT_EQ(Played("agentbubba17_laser_charge"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Rope"); }, 3.0f));
    h.Advance(0.25f);
    EXPECT_TRUE(Robot().dead);
    EXPECT_TRUE(Shown("RobotBroken"));
    EXPECT_FALSE(BubbaDown());
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba17Test, AgentBubba17TheRegisteredSolutionWins) {
    Open(17);
    Solve();
    EXPECT_TRUE(Passed());
}

// Doing nothing: the first shot fells Bubba and the level is lost; reloaded, it can be won.
TEST_F(AgentBubba17Test, AgentBubba17UntouchedGunsFellBubba) {
    Open(17);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Guard1BulletFlash"); }, 4.0f));
    const engine::Vector3 hitAt = h.Get("Guard1BulletShot").transform()->position();
    h.Advance(0.05f);
    EXPECT_NEAR(engine::Vector3::Distance(h.Get("Guard1BulletShot").transform()->position(), hitAt), 0.0f, 0.5f)
        << "the hit stops the bullet";
    ASSERT_TRUE(h.RunUntil([&] { return BubbaDown(); }, 4.0f));
    EXPECT_FALSE(Guard1().dead);
    EXPECT_TRUE(Lost(0.5f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Only the guards turned: both live guards miss Bubba but the robot's volleys still find him.
// Only the robot turned: the first guard's shot fells Bubba first.
TEST_F(AgentBubba17Test, AgentBubba17EveryGunMustBeTurned) {
    Open(17);
    AimGuards();
    ASSERT_TRUE(h.RunUntil([&] { return BubbaDown(); }, 9.5f));
    EXPECT_TRUE(Guard2().dead);
    EXPECT_FALSE(Robot().dead);
    EXPECT_TRUE(Lost(0.5f));
    ASSERT_TRUE(Restarted());
    AimRobot();
    ASSERT_TRUE(h.RunUntil([&] { return BubbaDown(); }, 5.0f));
    EXPECT_FALSE(Robot().dead);
    EXPECT_TRUE(Lost(0.5f));
}

// The robot's deadline: with its guns turned away from everything it still catches Bubba 2 s
// after its second volley; a dead robot cancels it.
TEST_F(AgentBubba17Test, AgentBubba17TheRobotStandingAfterItsVolleysLoses) {
    Open(17);
    AimGuards();
    Play("drag 540,1090 660,1210 0.4\n");  // a quarter turn: the lasers go off to the right wall
    ASSERT_TRUE(h.RunUntil([&] { return Shown("RobotLaserAShot"); }, 6.5f));
    EXPECT_FALSE(BubbaDown());
    EXPECT_TRUE(StillUndecided(7.5f)) << "the second volley at 12 s, the deadline at 14 s";
    EXPECT_TRUE(Lost(1.0f));
    EXPECT_FALSE(BubbaDown());
}

// What a hit does goes by the target's name: a digit first (1, then 2), then "Bubba", then
// "Weight". The left guard's untouched shot hits Bubba's object, renamed for each case.
TEST_F(AgentBubba17Test, AgentBubba17TheHitTargetsNameSaysWhoFalls) {
    const struct {
        const char* name;
        bool guard1, guard2, bubba, weight;
    } cases[] = {
        {"Bubba", false, false, true, false},        {"Weight", false, false, false, true},
        {"Guard1Bubba", true, false, false, false},  {"Bubba2", false, true, false, false},
        {"12", true, false, false, false},           {"BubbaWeight", false, false, true, false},
        {"2Weight", false, true, false, false},      {"Crate", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(17);
        engine::Transform* bubba = LevelOf<game::AgentBubba17_BubbaActor>().transform();
        bubba->gameObject()->SetName(c.name);
        ASSERT_TRUE(h.RunUntil([&] { return Shown("Guard1BulletShot"); }, 3.5f));
        h.Advance(1.0f);
        EXPECT_EQ(Guard1().dead, c.guard1);
        EXPECT_EQ(Guard2().dead, c.guard2);
        EXPECT_EQ(std::abs(game::agentbubba::SignedZ(bubba) - 90.0f) < 1.0f, c.bubba);
        EXPECT_EQ(!Shown("Rope"), c.weight);
    }
}

// A shooter that is down fires no more: a guard felled before his shot, the robot broken before
// a volley; a robot broken just before its deadline cancels it and the level is won.
TEST_F(AgentBubba17Test, AgentBubba17ADeadShooterFiresNoMore) {
    const struct {
        const char* name;
        float downAt;  // seconds after the start
        std::function<void()> fell;
        const char* shot;  // the bullet that must stay in its gun
        float watchUntil;
    } cases[] = {
        {"guard 1 before his shot", 2.0f, [&] { Guard1().Die(); }, "Guard1BulletShot", 4.0f},
        {"guard 2 before his shot", 4.0f, [&] { Guard2().Die(); }, "Guard2BulletShot", 6.0f},
        {"robot before its first volley", 5.2f, [&] { LevelOf<game::AgentBubba17_WeightActor>().Fall(); },
         "RobotLaserAShot", 6.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(17);
        const float start = engine::Time::time();
        AimGuards();
        Play("drag 540,1090 660,1210 0.4\n");  // the lasers go off to the right wall
        h.Advance(c.downAt - (engine::Time::time() - start));
        c.fell();
        bool fired = false;
        h.RunUntil([&] { return fired = fired || Shown(c.shot); }, c.watchUntil - c.downAt);
        EXPECT_FALSE(fired);
    }
    // Broken at 13.5 s, half a second before the deadline: won 1.5 s later all the same.
    Open(17);
    const float start = engine::Time::time();
    AimGuards();
    Play("drag 540,1090 660,1210 0.4\n");
    ASSERT_TRUE(StillUndecided(13.5f - (engine::Time::time() - start)));
    LevelOf<game::AgentBubba17_WeightActor>().Fall();
    EXPECT_FALSE(Lost(1.0f)) << "no deadline for a broken robot";
    EXPECT_TRUE(Passed(6.0f));
}

// A bullet waiting in its gun hits nothing, even lying on a target: only a fired bullet counts.
TEST_F(AgentBubba17Test, AgentBubba17ABulletHitsOnlyAfterItIsFired) {
    Open(17);
    AimGuards();
    AimRobot();
    // The right guard's bullet, still in his gun, is laid on the weight before his shot is due.
    engine::Transform* shot = h.Get("Guard2BulletShot").transform();
    shot->SetPosition(h.Get("Weight").transform()->position());
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("Rope"));
    EXPECT_FALSE(Robot().dead);
    EXPECT_TRUE(Passed(12.0f));
}

// The flight goes where the target point was at the shot: turning the gun mid-flight does not
// bend it.
TEST_F(AgentBubba17Test, AgentBubba17TurningAGunMidFlightDoesNotBendTheShot) {
    Open(17);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Guard1BulletShot"); }, 3.5f));
    AimGuards();  // too late for this shot
    ASSERT_TRUE(h.RunUntil([&] { return BubbaDown(); }, 1.0f));
    EXPECT_FALSE(Guard2().dead);
}

}  // namespace

namespace {

class AgentBubba18Test : public AgentBubbaLevelTest {
protected:
    game::AgentBubba18_PhoneActor& Phone() { return LevelOf<game::AgentBubba18_PhoneActor>(); }
    float BarAlpha(int i) { return h.Get("SignalBar" + std::to_string(i)).GetComponent<engine::Image>()->color().a; }
    // One source of signal, played until its bar is added.
    void Fix(const std::string& source) {
        int before = Phone().signalLevel;
        if (source == "window") {
            Play("tap Vent\n");
            ASSERT_TRUE(h.RunUntil([&] { return Object("Hammer").interactable; }, 0.5f));
            Play("drag Hammer Window\n");
        } else if (source == "antenna") {
            Play("drag Antenna AntennaSocket\n");
        } else {
            Play("drag EyeBrow EyeBrowTarget\n");
        }
        ASSERT_TRUE(h.RunUntil([&] { return Phone().signalLevel == before + 1; }, 1.0f));
        h.Advance(0.35f);
    }
};

TEST_F(AgentBubba18Test, AgentBubba18EveryActorHasItsReferences) {
    Open(18);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba18_AntennaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba18_EyeBrowActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba18_VentActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba18_HammerActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba18_PhoneActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba18_WindowActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba18_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("signalGood"));
}

// The three fixes in every order: the bars light 1, 2, 3 whatever the source, and the third wins.
TEST_F(AgentBubba18Test, AgentBubba18AnyOrderOfTheThreeFixesRaisesThreeBars) {
    std::vector<std::string> order = {"antenna", "eyebrow", "window"};
    std::sort(order.begin(), order.end());
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        Open(18);
        EXPECT_LT(BarAlpha(1), 0.5f);
        for (size_t k = 0; k < order.size(); ++k) {
            Fix(order[k]);
            EXPECT_EQ(Phone().signalLevel, static_cast<int>(k) + 1);
            for (int bar = 1; bar <= 3; ++bar) EXPECT_EQ(BarAlpha(bar) > 0.99f, bar <= static_cast<int>(k) + 1) << bar;
            if (k < 2) {
                EXPECT_TRUE(Shown("BubbaMouthWorried"));
            }
        }
        EXPECT_TRUE(Shown("BubbaMouthSmile"));
        EXPECT_TRUE(Passed());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(AgentBubba18Test, AgentBubba18TheRegisteredSolutionWins) {
    Open(18);
    Solve();
    EXPECT_TRUE(Passed());
}

// The hammer hangs behind the vent: a drag of it before the vent has moved does nothing; two bars
// are not enough.
TEST_F(AgentBubba18Test, AgentBubba18TheHammerWaitsForTheVent) {
    Open(18);
    Fix("antenna");
    Fix("eyebrow");
    float hammerX = h.Get("Hammer").transform()->position().x;
    Play("drag 300,1380 Window\n");  // the hammer's place, under the vent
    h.Advance(0.6f);
    EXPECT_FALSE(Shown("WindowBroken"));
    EXPECT_NEAR(h.Get("Hammer").transform()->position().x, hammerX, 0.5f);
    EXPECT_FALSE(Object("Hammer").interactable);
    EXPECT_TRUE(StillUndecided(1.0f));
    Fix("window");
    EXPECT_TRUE(Passed());
}

// The window's bar comes with the blow, before the glass lands; the pieces fly inside their area
// and land on its floor, each its own way.
TEST_F(AgentBubba18Test, AgentBubba18TheBlowAddsTheBarAndTheGlassFlies) {
    Open(18);
    Play("tap Vent\n");
    EXPECT_FALSE(Object("Hammer").interactable) << "not until the vent is aside";
    ASSERT_TRUE(h.RunUntil([&] { return Object("Hammer").interactable; }, 0.5f));
    EXPECT_NEAR(h.Get("Vent").transform()->position().x, h.Get("VentMovedRef").transform()->position().x, 0.5f);
    Play("drag Hammer Window\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("WindowBroken"); }, 1.0f));
    EXPECT_EQ(Phone().signalLevel, 1);
    EXPECT_EQ(Played("agentbubba18_glass_break"), 1);
    EXPECT_TRUE(Shown("GlassPiece0"));
    float top = h.Get("GlassTopRef").transform()->position().y;
    float highest = -1e9f;
    for (int k = 0; k < 10; ++k) {
        h.Advance(0.02f);
        highest = std::max(highest, h.Get("GlassPiece2").transform()->position().y);
    }
    EXPECT_LE(highest, top + 0.5f);
    h.Advance(1.0f);
    float left = h.Get("GlassLeftRef").transform()->position().x, right = h.Get("GlassRightRef").transform()->position().x;
    float bottom = h.Get("GlassBottomRef").transform()->position().y;
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        engine::Vector3 at = h.Get("GlassPiece" + std::to_string(i)).transform()->position();
        EXPECT_NEAR(at.y, bottom, 0.5f) << i;
        EXPECT_GE(at.x, left - 0.5f);
        EXPECT_LE(at.x, right + 0.5f);
        xs.push_back(at.x);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_NE(xs.front(), xs.back()) << "each piece its own way";
}

// The antenna's and the eyebrow's bars come when the piece has settled in its place, not at the
// drop.
TEST_F(AgentBubba18Test, AgentBubba18ABarComesWhenThePieceHasSettled) {
    const struct {
        const char* drag;
        const char* piece;
        const char* place;
    } cases[] = {{"drag Antenna AntennaSocket\n", "Antenna", "AntennaSocket"},
                 {"drag EyeBrow EyeBrowTarget\n", "EyeBrow", "EyeBrowTarget"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        Open(18);
        Play(c.drag);
        EXPECT_EQ(Phone().signalLevel, 0) << "still on its way";
        h.Advance(0.1f);
        EXPECT_EQ(Phone().signalLevel, 0);
        ASSERT_TRUE(h.RunUntil([&] { return Phone().signalLevel == 1; }, 0.2f));
        if (std::string(c.piece) == "Antenna")
            EXPECT_NEAR(h.Get(c.piece).transform()->position().x, h.Get(c.place).transform()->position().x, 0.5f);
        else
            EXPECT_FALSE(Shown(c.piece)) << "the eyebrow is used up";
    }
}

// A phone with only three bars: the third fix has no bar to light and still wins.
TEST_F(AgentBubba18Test, AgentBubba18APhoneWithoutAFourthBarStillWins) {
    Open(18);
    ASSERT_GE(Phone().signalLevels.size(), 4u);
    Phone().signalLevels.resize(3);
    Fix("antenna");
    Fix("eyebrow");
    Fix("window");
    EXPECT_LT(BarAlpha(3), 0.5f) << "no longer one of the phone's bars";
    EXPECT_TRUE(Shown("BubbaMouthSmile"));
    EXPECT_TRUE(Passed());
}

// Without a start jitter every glass piece leaves at the blow; each rises at least a third of the
// way from where it was to the top of its area.
TEST_F(AgentBubba18Test, AgentBubba18TheGlassPiecesRiseTogether) {
    Open(18);
    LevelOf<game::AgentBubba18_WindowActor>().maxStartJitter = 0.0f;
    std::vector<float> from, highest;
    for (int i = 0; i < 6; ++i) from.push_back(h.Get("GlassPiece" + std::to_string(i)).transform()->position().y);
    highest = from;
    const float top = h.Get("GlassTopRef").transform()->position().y;
    Play("tap Vent\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Hammer").interactable; }, 0.5f));
    Play("drag Hammer Window\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("WindowBroken"); }, 1.0f));
    h.Advance(0.02f);
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(h.Get("GlassPiece" + std::to_string(i)).transform()->position().y, from[i] + 1.0f) << i << " left at once";
    for (int k = 0; k < 12; ++k) {
        h.Advance(0.02f);
        for (int i = 0; i < 6; ++i)
            highest[i] = std::max(highest[i], h.Get("GlassPiece" + std::to_string(i)).transform()->position().y);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(highest[i], from[i] + 0.35f * (top - from[i]) - 1.0f) << i;
        EXPECT_LE(highest[i], top + 0.5f) << i;
    }
}

}  // namespace

namespace {

class AgentBubba19Test : public AgentBubbaLevelTest {
protected:
    float Y(const char* name) { return h.Get(name).transform()->position().y; }
    float CanHeight() { return h.Get("SodaSquashed").transform()->localScale().y; }
    int BarSegments() {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += Shown("BombBarSegment" + std::to_string(i)) ? 1 : 0;
        return n;
    }
    void DropTheCan() {
        Play("tap Shelf\n");
        ASSERT_TRUE(h.RunUntil([&] { return Shown("Soda"); }, 1.5f));
        h.Step();  // its start
    }
};

TEST_F(AgentBubba19Test, AgentBubba19EveryActorHasItsReferences) {
    Open(19);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba19_ComputerActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba19_ShelfActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba19_BallActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba19_GuardActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba19_SodaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba19_Soda2Actor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba19_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba19_BigZorbelActor>());
    EXPECT_THAT(TaskList(), ElementsAre("bombDiffused"));
}

TEST_F(AgentBubba19Test, AgentBubba19TheChainFromShelfToBurpDefusesTheBomb) {
    Open(19);
    EXPECT_EQ(BarSegments(), 1);
    EXPECT_EQ(Played("agentbubba19_evil_laugh"), 1);
    Play("tap Shelf\n");
    h.Advance(0.2f);  // the shelf tips (0.2 s), then the ball drops (0.225 s) onto the guard
    EXPECT_TRUE(Shown("GuardFaceCalm"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("GuardFaceHit"); }, 0.3f));
    EXPECT_NEAR(h.Get("Ball").transform()->position().x, h.Get("BallHitRef").transform()->position().x, 2.0f);
    EXPECT_TRUE(Shown("BallHitFlash"));
    EXPECT_FALSE(Shown("GuardHand"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Soda"); }, 0.3f));
    EXPECT_TRUE(Shown("GuardFaceOut"));
    EXPECT_FALSE(Shown("GuardSoda"));
    h.Advance(0.7f);
    EXPECT_NEAR(Y("Ball"), Y("BallRestRef"), 0.5f) << "the ball rests after its last hop";
    EXPECT_NEAR(h.Get("Ball").transform()->position().x, h.Get("BallRestRef").transform()->position().x, 0.5f);

    Play("pinch Soda 100 500 0.5\n");
    EXPECT_FALSE(Shown("Soda"));
    EXPECT_TRUE(Shown("FullSoda"));
    EXPECT_EQ(Played("agentbubba19_can_pop"), 1);
    Play("drag FullSoda Bubba\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("SodaPouring"));
    h.Advance(1.15f);  // a second of drinking, then the burp
    EXPECT_TRUE(Shown("BubbaHeadBurping"));
    EXPECT_EQ(Played("agentbubba19_burp"), 1);
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("BubbaHeadBlowing"));
    EXPECT_TRUE(Shown("ComputerBroken"));
    EXPECT_FALSE(Shown("BombBar"));
    EXPECT_THAT(TaskList(), ElementsAre("bombDiffused"));
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("BubbaHead"));
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba19Test, AgentBubba19TheRegisteredSolutionWins) {
    Open(19);
    Solve();
    EXPECT_TRUE(Passed());
}

// The can stretches with the pinch below the threshold, both ways; from the threshold it snaps to
// full once.
TEST_F(AgentBubba19Test, AgentBubba19ThePinchStretchesTheCanUntilItSnaps) {
    Open(19);
    DropTheCan();
    auto& can = LevelOf<game::AgentBubba19_SodaActor>();
    const struct {
        float size;
        float height;
    } cases[] = {{-0.5f, 0.3f}, {0.0f, 0.3f}, {0.25f, 0.475f}, {0.5f, 0.65f}, {0.69f, 0.783f}, {0.2f, 0.44f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        can.PinchProcess(c.size);
        EXPECT_NEAR(CanHeight(), c.height, 0.01f);
        EXPECT_FALSE(can.pinchLocked);
    }
    EXPECT_FALSE(Shown("FullSoda"));
    can.PinchProcess(0.7f);
    EXPECT_TRUE(can.pinchLocked);
    EXPECT_NEAR(CanHeight(), 1.0f, 0.001f);
    EXPECT_TRUE(Shown("FullSoda"));
    can.PinchProcess(0.3f);
    EXPECT_NEAR(CanHeight(), 1.0f, 0.001f);
    EXPECT_EQ(Played("agentbubba19_can_pop"), 1);
}

// The hasty player goes for the can and Bubba before the chain: nothing takes input until its
// turn, a small pinch does not pop the can, and the full bomb bar decides nothing.
TEST_F(AgentBubba19Test, AgentBubba19NothingSkipsTheChainAndTheBarDecidesNothing) {
    Open(19);
    EXPECT_FALSE(Shown("Soda"));
    EXPECT_FALSE(Object("Soda").interactable);
    EXPECT_FALSE(Object("FullSoda").interactable);
    DropTheCan();
    EXPECT_FALSE(Object("FullSoda").interactable);
    Play("pinch Soda 100 300 0.5\n");  // half the stretch
    EXPECT_TRUE(Shown("Soda"));
    EXPECT_FALSE(Shown("FullSoda"));
    EXPECT_TRUE(StillUndecided(12.0f)) << "the bar fills up and nothing happens";
    EXPECT_EQ(BarSegments(), 8);
    Play("pinch Soda 100 500 0.5\n");
    Play("drag FullSoda Bubba\n");
    EXPECT_TRUE(Passed());
}

// The ball's path with the shelf's timings: after the guard it rises to a peak above both points
// (15 % of the way across) and, after the peak, the fall to the resting point sets its height.
// The x moves are linear, so they tell how far each stretch has gone.
TEST_F(AgentBubba19Test, AgentBubba19TheBallBouncesOverThePeakToItsRest) {
    Open(19);
    const engine::Vector3 p1 = h.Get("BallHitRef").transform()->position();
    const engine::Vector3 p2 = h.Get("BallBounceRef").transform()->position();
    const engine::Vector3 p3 = h.Get("BallRestRef").transform()->position();
    const float peak = std::max(p1.y, p2.y) + 0.15f * std::abs(p2.x - p1.x);
    const float start = engine::Time::time();
    ASSERT_TRUE(LevelOf<game::AgentBubba19_BallActor>().PlayBallFallSequence(0.225f, 0.11f, 0.225f, 0.06f, 0.06f));
    int rising = 0, falling = 0;
    while (engine::Time::time() - start < 0.7f) {
        h.Step();
        const float at = engine::Time::time() - start;
        const engine::Vector3 ball = h.Get("Ball").transform()->position();
        if (at > 0.3f && at < 0.37f) {  // on its way up from the guard
            float u = (p1.x - ball.x) / (p1.x - p2.x) * 2.0f;
            EXPECT_NEAR(ball.y, p1.y + (peak - p1.y) * u * (2.0f - u), 1.0f) << at;
            ++rising;
        } else if (at > 0.51f && at < 0.59f) {  // falling from the peak to its rest
            float u = (ball.x - p2.x) / (p3.x - p2.x);
            EXPECT_NEAR(ball.y, peak + (p3.y - peak) * u * u, 1.0f) << at;
            ++falling;
        }
    }
    EXPECT_GE(rising, 2);
    EXPECT_GE(falling, 2);
    h.Advance(0.3f);
    EXPECT_NEAR(h.Get("Ball").transform()->position().y, p3.y, 0.5f);
}

// The bomb bar adds a segment every 1.5 s from the start, up to its last.
TEST_F(AgentBubba19Test, AgentBubba19TheBombBarFillsEveryOneAndAHalfSeconds) {
    Open(19);
    const float start = engine::Time::time();
    const struct {
        float at;
        int segments;
    } cases[] = {{0.2f, 1}, {1.4f, 1}, {1.6f, 2}, {2.9f, 2}, {3.1f, 3}, {10.4f, 7}, {10.6f, 8}, {14.0f, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        h.Advance(c.at - (engine::Time::time() - start));
        EXPECT_EQ(BarSegments(), c.segments);
    }
}

}  // namespace

namespace {

class AgentBubba20Test : public AgentBubbaLevelTest {
protected:
    engine::Vector3 At3(const char* name) { return h.Get(name).transform()->position(); }
    float Distance(const char* a, const char* b) { return engine::Vector3::Distance(At3(a), At3(b)); }
    float Width(const char* name) { return Rect(name).sizeDelta().x; }
    game::AgentBubba20_BarrelActor& Barrel() { return LevelOf<game::AgentBubba20_BarrelActor>(); }
    // Bubba is held up and the barrel and the hammer take input.
    void Grabbed() { ASSERT_TRUE(h.RunUntil([&] { return Object("Hammer").interactable; }, 2.0f)); }
    void FreeSmith() {
        Play("drag Hammer Wall\n");
        ASSERT_TRUE(h.RunUntil([&] { return Object("Smith").interactable; }, 1.0f));
    }
    // Taps Smith and returns the game time of the tap.
    float TapSmith() {
        testkit::InputDriver drive(h);
        int finger = drive.Press("Smith");
        const float at = engine::Time::time();
        drive.Release(finger);
        return at;
    }
    // Drops the barrel on its place about `after` seconds after `tapAt`; returns when it was
    // dropped, counted from `tapAt`.
    float DropBarrel(float tapAt, float after) {
        testkit::InputDriver drive(h);
        while (engine::Time::time() < tapAt + after - 2.0f * testkit::kFrame) h.Step();
        int finger = drive.Press("Barrel");
        drive.MoveTo(finger, drive.ScreenPositionOf("BarrelPlace"));
        drive.Release(finger);
        return engine::Time::time() - tapAt;
    }
};

TEST_F(AgentBubba20Test, AgentBubba20EveryActorHasItsReferences) {
    Open(20);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba20_BigZorbelActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba20_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba20_BarrelActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba20_HammerActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba20_SmithActor>());
    EXPECT_THAT(TaskList(), ElementsAre("BigZorbelEliminated"));
}

TEST_F(AgentBubba20Test, AgentBubba20TheBarrelBreaksBubbasFallAndBeatsTheZorbel) {
    const float opened = engine::Time::time();
    Open(20);
    EXPECT_EQ(Played("agentbubba20_zorbel_angry"), 1);
    const engine::Vector3 bubbaStart = At3("Bubba");
    h.Advance(0.9f);
    EXPECT_TRUE(Shown("ZorbelArm"));
    EXPECT_FALSE(Shown("ZorbelGrabArm"));
    h.Advance(0.2f);  // the arm reaches out
    EXPECT_FALSE(Shown("ZorbelArm"));
    EXPECT_TRUE(Shown("ZorbelGrabArm"));
    EXPECT_GT(Width("ZorbelGrabArmStretch"), 150.0f);
    EXPECT_NEAR(engine::Vector3::Distance(At3("Bubba"), bubbaStart), 0.0f, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("ZorbelGrip"); }, 0.7f));
    EXPECT_NEAR(engine::Time::time() - opened, 1.6f, 0.05f);
    EXPECT_LT(Distance("Bubba", "ZorbelGrip"), 0.5f);
    EXPECT_NEAR(Width("ZorbelGrabArmStretch"), Width("ZorbelGrabArmHoldWidth"), 0.5f);
    EXPECT_EQ(Played("agentbubba20_grab_crash"), 1);
    EXPECT_EQ(Played("agentbubba20_bubba_scared"), 1);
    EXPECT_TRUE(Object("Barrel").interactable);
    EXPECT_TRUE(Object("Hammer").interactable);
    EXPECT_FALSE(Object("Smith").interactable);
    const float kick = Z("BubbaArmFront");
    h.Advance(0.15f);
    EXPECT_NE(Z("BubbaArmFront"), kick) << "he kicks in the air";

    Play("drag Barrel BarrelPlace\n");
    EXPECT_TRUE(Barrel().placed);
    h.Advance(0.2f);
    EXPECT_LT(Distance("Barrel", "BarrelPlace"), 0.5f);
    Play("drag Hammer Wall\n");
    EXPECT_FALSE(Shown("WallHole"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("WallHole"); }, 0.8f));
    EXPECT_EQ(Played("agentbubba20_wall_break"), 1);
    EXPECT_FALSE(Shown("WallHitBurst"));
    EXPECT_TRUE(Object("Smith").interactable);
    h.Advance(0.25f);
    EXPECT_LT(Distance("Hammer", "HammerRestRef"), 0.5f);

    TapSmith();
    EXPECT_TRUE(Shown("SmithShooting"));
    EXPECT_FALSE(Shown("SmithAiming"));
    EXPECT_TRUE(Shown("SmithBullet"));
    EXPECT_EQ(Played("agentbubba20_gun_shot"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BulletHitFlash"); }, 0.3f));
    EXPECT_LT(Distance("SmithBullet", "BulletHitRef"), 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("PunchBurst"); }, 0.8f));
    EXPECT_NEAR(Width("ZorbelPunchArm"), Width("ZorbelPunchArmHitWidth"), 1.0f);
    EXPECT_EQ(Played("agentbubba20_punch"), 1);
    EXPECT_EQ(h.Get("Smith").transform()->parent(), h.Get("SmithDownRef").transform());
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BigZorbelBeaten"); }, 0.8f));
    EXPECT_EQ(Played("agentbubba20_barrel_hit"), 1);
    EXPECT_FALSE(Shown("BigZorbelWhole"));
    EXPECT_TRUE(Shown("BubbaHeadHappy"));
    EXPECT_FALSE(Shown("BubbaHeadScared"));
    EXPECT_TRUE(Shown("SmithHappy"));
    EXPECT_FALSE(Shown("SmithPictures"));
    EXPECT_EQ(Played("agentbubba20_zorbel_cry"), 1);
    EXPECT_THAT(TaskList(), IsEmpty());
    h.Advance(0.7f);
    EXPECT_LT(Distance("Bubba", "BubbaBounceRef"), 0.5f);
    EXPECT_LT(Distance("Barrel", "BarrelGoneRef"), 0.5f);
    EXPECT_LT(Distance("Smith", "SmithDownRef"), 0.5f);
    EXPECT_LT(Distance("SmithHappy", "SmithHappyRef"), 0.5f);
    EXPECT_TRUE(Shown("ZorbelArm2")) << "the punching arm is back at rest";
    EXPECT_TRUE(Shown("ZorbelArm"));
    // The tears come and go; the kicking has stopped.
    const float still = Z("BubbaArmFront");
    int wet = 0, dry = 0;
    for (int i = 0; i < 30; ++i) {
        h.Step();
        (Shown("BigZorbelTears") ? wet : dry)++;
    }
    EXPECT_GT(wet, 0);
    EXPECT_GT(dry, 0);
    EXPECT_EQ(Z("BubbaArmFront"), still);
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba20Test, AgentBubba20TheRegisteredSolutionWins) {
    Open(20);
    Solve();
    EXPECT_TRUE(Passed());
}

// The careless player swings the hammer at the Zorbel: its laser breaks the hammer and the level
// is lost; reloaded, it can be won.
TEST_F(AgentBubba20Test, AgentBubba20TheHammerOnTheZorbelIsLasered) {
    Open(20);
    Grabbed();
    Play("drag Hammer BigZorbel\n");
    EXPECT_EQ(Played("agentbubba20_laser"), 0);
    h.Advance(0.2f);
    EXPECT_LT(Distance("Hammer", "HammerAtZorbelRef"), 0.5f);
    EXPECT_EQ(Played("agentbubba20_laser"), 1);
    int flashes = 0;
    bool was = false;
    while (!Shown("HammerBroken") && flashes < 10) {
        h.Step();
        if (Shown("BigZorbelLaser") && !was) ++flashes;
        was = Shown("BigZorbelLaser");
    }
    EXPECT_EQ(flashes, 2);
    EXPECT_FALSE(Shown("Hammer"));
    EXPECT_FALSE(Shown("BigZorbelLaser"));
    EXPECT_FALSE(Shown("WallHole"));
    EXPECT_TRUE(LostWithCrossAfter(0.1f, 0.1f));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Smith freed and tapped with no barrel below Bubba: he hits the floor and the level is lost;
// reloaded, it can be won.
TEST_F(AgentBubba20Test, AgentBubba20WithoutTheBarrelBubbaHitsTheFloor) {
    Open(20);
    Grabbed();
    FreeSmith();
    TapSmith();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("PunchBurst"); }, 1.2f));
    EXPECT_TRUE(LostWithCrossAfter(0.1f, 0.3f));
    EXPECT_LT(Distance("Bubba", "BubbaOnFloorRef"), 0.5f);
    EXPECT_TRUE(Shown("BigZorbelWhole"));
    EXPECT_TRUE(Shown("BubbaHeadScared"));
    const float still = Z("BubbaArmFront");
    h.Advance(0.2f);
    EXPECT_EQ(Z("BubbaArmFront"), still) << "no kicking on the floor";
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The barrel is looked at only when the punch lets Bubba go, 0.95 s after Smith's tap: placed
// before, it saves him; after, it is too late.
TEST_F(AgentBubba20Test, AgentBubba20TheBarrelCountsUntilThePunch) {
    const struct {
        float after;
        bool saved;
    } cases[] = {{0.3f, true}, {0.9f, true}, {1.0f, false}, {1.4f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        Open(20);
        Grabbed();
        FreeSmith();
        const float tapAt = TapSmith();
        EXPECT_NEAR(DropBarrel(tapAt, c.after), c.after, 0.04f);
        EXPECT_TRUE(Barrel().placed);
        if (c.saved) {
            EXPECT_TRUE(Passed());
        } else {
            EXPECT_TRUE(Lost(1.0f));
            EXPECT_TRUE(Shown("BigZorbelWhole"));
        }
    }
}

// The punch comes 0.95 s after the tap, not before.
TEST_F(AgentBubba20Test, AgentBubba20ThePunchComesAfterTheShot) {
    Open(20);
    Grabbed();
    FreeSmith();
    const float tapAt = TapSmith();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("PunchBurst"); }, 1.5f));
    EXPECT_NEAR(engine::Time::time() - tapAt, 0.95f, 0.03f);
}

// Too early for everything: barrel and hammer before Bubba is held, Smith behind the intact wall.
// Nothing moves; the level can then be won.
TEST_F(AgentBubba20Test, AgentBubba20NothingTakesInputBeforeItsTurn) {
    Open(20);
    const engine::Vector3 barrel = At3("Barrel"), hammer = At3("Hammer");
    Play("drag Barrel BarrelPlace 0.3\ndrag Hammer Wall 0.3\n");
    EXPECT_FALSE(Shown("ZorbelGrip")) << "still in the first 1.6 s";
    h.Advance(0.3f);
    EXPECT_FALSE(Barrel().placed);
    EXPECT_LT(engine::Vector3::Distance(At3("Barrel"), barrel), 0.5f);
    EXPECT_LT(engine::Vector3::Distance(At3("Hammer"), hammer), 0.5f);
    EXPECT_FALSE(Shown("WallHole"));
    Grabbed();
    Play("tap Smith\n");
    h.Advance(1.5f);
    EXPECT_FALSE(Shown("SmithShooting"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Solve();
    EXPECT_TRUE(Passed());
}

// The hammer tells its targets apart by name: one holding "Zorbel" is the Zorbel, any other the
// wall.
TEST_F(AgentBubba20Test, AgentBubba20AZorbelInTheTargetsNameMeansTheZorbel) {
    const struct {
        const char* target;
        const char* renamedTo;
        bool lasered;
    } cases[] = {{"BigZorbel", "BigZorbel", true}, {"BigZorbel", "Boss", false}, {"Wall", "ZorbelWall", true},
                 {"Wall", "WallOfzorbels", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renamedTo);
        Open(20);
        Grabbed();
        engine::GameObject& target = h.Get(c.target);
        target.SetName(c.renamedTo);
        Play("drag Hammer " + std::string(c.renamedTo) + "\n");
        h.Advance(1.0f);
        EXPECT_EQ(Shown("HammerBroken"), c.lasered);
        EXPECT_EQ(Shown("WallHole"), !c.lasered);
        EXPECT_EQ(Object("Smith").interactable, !c.lasered);
    }
}

}  // namespace

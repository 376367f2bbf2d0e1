#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubba11_BananaActor.h"
#include "stories/AgentBubba/AgentBubba11_BananaTrashActor.h"
#include "stories/AgentBubba/AgentBubba11_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba11_GuardActor.h"
#include "stories/AgentBubba/AgentBubba12_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba12_Guard1Actor.h"
#include "stories/AgentBubba/AgentBubba12_Guard2Actor.h"
#include "stories/AgentBubba/AgentBubba12_Guard3Actor.h"
#include "stories/AgentBubba/AgentBubba12_WatermelonActor.h"
#include "stories/AgentBubba/AgentBubba13_BatteryActor.h"
#include "stories/AgentBubba/AgentBubba13_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba13_GlassActor.h"
#include "stories/AgentBubba/AgentBubba13_GuardActor.h"
#include "stories/AgentBubba/AgentBubba13_RobotActor.h"
#include "stories/AgentBubba/AgentBubba14_DoorActor.h"
#include "stories/AgentBubba/AgentBubba14_HingeActor.h"
#include "stories/AgentBubba/AgentBubba14_ScreenActor.h"
#include "stories/AgentBubba/AgentBubba15_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba15_ButtonActor.h"
#include "stories/AgentBubba/AgentBubba15_ComputerActor.h"
#include "stories/AgentBubba/AgentBubba15_FabricActor.h"
#include "stories/AgentBubba/AgentBubba15_SprayActor.h"
#include "stories/AgentBubba/AgentBubba15_SwitchActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AgentBubba/AgentBubbaLevelTest.h"

namespace {

using agentbubbatest::AgentBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

class AgentBubba11Test : public AgentBubbaLevelTest {
protected:
    float X(const char* name) { return h.Get(name).transform()->position().x; }
    // The banana eaten and its peel ready to be picked up.
    void EatTheBanana() {
        Play("tap Banana\n");
        ASSERT_TRUE(h.RunUntil([&] { return Object("BananaPeel").interactable; }, 1.5f));
    }
};

TEST_F(AgentBubba11Test, AgentBubba11EveryActorHasItsReferences) {
    Open(11);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba11_BananaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba11_BananaTrashActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba11_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba11_GuardActor>());
    EXPECT_THAT(TaskList(), ElementsAre("runAway"));
    EXPECT_FALSE(Shown("BananaPeel"));
}

TEST_F(AgentBubba11Test, AgentBubba11TheGuardSlipsOnThePeelAndBubbaTiptoesAway) {
    Open(11);
    Play("tap Banana\n");
    EXPECT_FALSE(Shown("BananaOnCrate"));
    EXPECT_TRUE(Shown("BananaInHand"));
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("BubbaFaceEating"));
    EXPECT_EQ(Played("agentbubba11_eat"), 1);
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("BananaPeel")) << "still chewing";
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("BananaPeel"));
    EXPECT_FALSE(Shown("BananaInHand"));
    EXPECT_TRUE(Shown("BubbaFaceSerious"));
    EXPECT_TRUE(Object("BananaPeel").interactable);
    Play("drag BananaPeel PeelPlace 0.8\n");
    EXPECT_NEAR(X("BananaPeel"), X("PeelPlace"), 0.5f);
    EXPECT_TRUE(LevelOf<game::AgentBubba11_GuardActor>().eliminated);
    float bubbaX = X("Bubba");
    Play("tap Bubba\n");
    EXPECT_FALSE(Object("Bubba").interactable);
    h.Advance(1.2f);  // the charge (1 s), the fall (0.1 s), the bat on its way
    EXPECT_NEAR(X("Bubba"), bubbaX, 0.5f) << "Bubba waits until the guard is down";
    EXPECT_TRUE(Shown("GuardFaceDizzy"));
    EXPECT_NEAR(Z("Guard"), 90.0f, 0.5f);
    EXPECT_EQ(Played("agentbubba11_slip"), 1);
    EXPECT_EQ(Played("agentbubba11_bat_hit"), 0);
    ASSERT_TRUE(h.RunUntil([&] { return Played("agentbubba11_tiptoe") == 1; }, 0.2f));
    EXPECT_NEAR(X("GuardBat"), X("BatFallRef"), 0.5f);
    h.Advance(0.6f);
    EXPECT_NEAR(X("Bubba"), X("BubbaRunRef1"), 12.0f);
    h.Advance(1.0f);
    EXPECT_NEAR(X("Bubba"), X("BubbaRunRef2"), 8.0f);
    EXPECT_THAT(TaskList(), ElementsAre("runAway"));
    h.Advance(1.05f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba11Test, AgentBubba11TheRegisteredSolutionWins) {
    Open(11);
    Solve();
    EXPECT_TRUE(Passed());
}

// Every way of running before the peel lies on the path: the guard charges and hits Bubba, the
// level is lost and, reloaded, can still be won.
TEST_F(AgentBubba11Test, AgentBubba11RunningWithoutThePeelInPlaceIsLost) {
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"nothing eaten", [] {}},
        {"peel left by the crate", [&] { EatTheBanana(); }},
        {"peel dropped beside its place",
         [&] {
             EatTheBanana();
             Play("drag BananaPeel 700,500 0.5\n");
             h.Advance(0.3f);
         }},
        {"peel still sliding into place",
         [&] {
             EatTheBanana();
             int pointer = h.input().Press("BananaPeel");
             h.input().MoveTo(pointer, h.input().ScreenPositionOf("PeelPlace"), 0.2f);
             ASSERT_FALSE(Object("BananaPeel").interactable) << "taken on the way";
             h.input().Release(pointer);
             ASSERT_FALSE(LevelOf<game::AgentBubba11_GuardActor>().eliminated);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(11);
        int hits = Played("agentbubba11_bat_hit");
        c.before();
        Play("tap Bubba\n");
        EXPECT_FALSE(Object("Banana").interactable) << "no more eating once he runs";
        ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadKnockedOut"); }, 2.0f));
        EXPECT_EQ(Played("agentbubba11_bat_hit"), hits + 1);
        EXPECT_FALSE(Shown("GuardFaceDizzy"));
        EXPECT_NEAR(Z("Bubba"), 90.0f, 0.5f);
        EXPECT_TRUE(Lost(0.5f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

}  // namespace

namespace {

class AgentBubba12Test : public AgentBubbaLevelTest {
protected:
    game::AgentBubba12_BubbaActor& Bubba() { return LevelOf<game::AgentBubba12_BubbaActor>(); }
    // Taps Bubba and waits until his head has turned and he takes taps again.
    void Aim() {
        Play("tap Bubba\n");
        ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 0.5f));
    }
    // Eats the watermelon and waits until the burst's last seed has landed.
    void Burst(int melon) {
        int before = Bubba().shootCounter;
        Play("tap Watermelon" + std::to_string(melon) + "\n");
        ASSERT_TRUE(h.RunUntil([&] { return Bubba().shootCounter == before + 1; }, 3.0f));
        h.Advance(0.15f);  // the fall
    }
    int Down() {
        return int(Shown("Guard1FaceDown")) + int(Shown("Guard2FaceDown")) + int(Shown("Guard3FaceDown"));
    }
};

TEST_F(AgentBubba12Test, AgentBubba12EveryActorHasItsReferences) {
    Open(12);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba12_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba12_WatermelonActor>(3));
    EXPECT_TRUE(ReferencesSet<game::AgentBubba12_Guard1Actor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba12_Guard2Actor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba12_Guard3Actor>());
    EXPECT_THAT(TaskList(), ElementsAre("allDead"));
}

TEST_F(AgentBubba12Test, AgentBubba12ThreeBurstsInThreeDirectionsDownEveryGuard) {
    Open(12);
    Play("tap Watermelon1\n");
    EXPECT_FALSE(Shown("Watermelon1"));
    EXPECT_FALSE(Object("Bubba").interactable) << "no aiming while he eats";
    EXPECT_EQ(Played("agentbubba12_eat_and_spit"), 1);
    h.Advance(0.05f);
    EXPECT_TRUE(Shown("BubbaMouthChewing"));
    EXPECT_FALSE(Shown("BubbaMouthClosed"));
    h.Advance(0.45f);
    EXPECT_FALSE(Shown("Seed1")) << "three chews first (0.6 s)";
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("Watermelon1"));
    EXPECT_TRUE(Shown("Watermelon1Rind"));
    EXPECT_FALSE(Shown("Watermelon1Whole"));
    EXPECT_TRUE(Shown("BubbaMouthSpitting"));
    EXPECT_TRUE(Shown("Seed1"));
    h.Advance(0.2f);
    EXPECT_NEAR(h.Get("Watermelon1").transform()->position().x, h.Get("RindPlace0").transform()->position().x, 0.5f);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Guard3FaceDown"); }, 1.5f));
    EXPECT_EQ(Bubba().shootCounter, 1);
    EXPECT_EQ(Down(), 1);
    EXPECT_EQ(Played("agentbubba12_guard3_crash"), 1);
    h.Advance(0.15f);
    EXPECT_NEAR(Z("Guard3"), 270.0f, 0.5f);
    EXPECT_TRUE(Object("Bubba").interactable);

    Aim();
    EXPECT_NEAR(h.Get("BubbaHead").transform()->eulerAngles().z, 0.0f, 0.5f);
    Burst(2);
    EXPECT_TRUE(Shown("Guard2FaceDown"));
    EXPECT_TRUE(Shown("Guard2BodyBent"));
    EXPECT_NEAR(h.Get("Watermelon2").transform()->position().x, h.Get("RindPlace1").transform()->position().x, 0.5f);
    Aim();
    Burst(3);
    EXPECT_EQ(Down(), 3);
    EXPECT_NEAR(h.Get("Watermelon3").transform()->position().x, h.Get("RindPlace2").transform()->position().x, 0.5f);
    EXPECT_THAT(Bubba().downTargets, ElementsAre(0, 1, 2));
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba12Test, AgentBubba12TheRegisteredSolutionWins) {
    Open(12);
    Solve();
    EXPECT_TRUE(Passed());
}

// The number of taps on Bubba picks the guard: 0 the right one, then middle, left, right again.
TEST_F(AgentBubba12Test, AgentBubba12TheTapsOnBubbaChooseTheGuard) {
    const struct {
        int taps;
        const char* guard;
    } cases[] = {{0, "Guard3FaceDown"}, {1, "Guard2FaceDown"}, {2, "Guard1FaceDown"},
                 {3, "Guard3FaceDown"}, {4, "Guard2FaceDown"}, {5, "Guard1FaceDown"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        Open(12);
        for (int i = 0; i < c.taps; ++i) Aim();
        Burst(1);
        EXPECT_TRUE(Shown(c.guard));
        EXPECT_EQ(Down(), 1);
    }
}

// The first thing to try is to eat every watermelon without aiming: the right-hand guard falls
// three times, and the third burst that leaves two guards standing loses; the reloaded level can
// still be won.
TEST_F(AgentBubba12Test, AgentBubba12ThreeBurstsWithoutAimingLose) {
    Open(12);
    int crashes = Played("agentbubba12_guard3_crash");
    Burst(1);
    Burst(2);
    EXPECT_TRUE(StillUndecided(0.5f)) << "two bursts leave a chance";
    Burst(3);
    EXPECT_EQ(Played("agentbubba12_guard3_crash"), crashes + 3) << "his fall replays";
    EXPECT_EQ(Down(), 1);
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The third burst that downs the last guard wins, even after a wasted one.
TEST_F(AgentBubba12Test, AgentBubba12AWastedBurstLeavesNoRoomForAnother) {
    Open(12);
    Burst(1);
    Aim();
    Burst(2);
    Aim();
    Aim();
    Aim();  // back to the middle: already down
    Burst(3);
    EXPECT_EQ(Down(), 2);
    EXPECT_TRUE(Lost(0.2f));
}

// A tap on Bubba while the last seed is still flying turns his head, but the guard that falls is
// the one the burst was shot at.
TEST_F(AgentBubba12Test, AgentBubba12TheGuardHitIsTheOneTheSeedsWereShotAt) {
    Open(12);
    Play("tap Watermelon1\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 2.0f));
    ASSERT_EQ(Bubba().shootCounter, 0) << "the last seed is still in the air";
    Play("tap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return Bubba().shootCounter == 1; }, 2.0f));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("Guard3FaceDown"));
    EXPECT_FALSE(Shown("Guard2FaceDown"));
    EXPECT_THAT(Bubba().downTargets, ElementsAre(0));
}

// A second watermelon eaten while a burst is on its way cuts that burst short: its last seed is
// never shot and it is never counted.
TEST_F(AgentBubba12Test, AgentBubba12ASecondWatermelonCutsTheRunningBurstShort) {
    Open(12);
    int crashes = Played("agentbubba12_guard3_crash");
    Play("tap Watermelon1\n");
    h.Advance(0.3f);
    Play("tap Watermelon2\n");
    h.Advance(0.75f);  // the second burst has started, the first would be on its last seed
    EXPECT_FALSE(Shown("Seed5")) << "the cut burst shoots no more seeds";
    h.Advance(0.1f);  // the first burst would be over, the second is not
    EXPECT_FALSE(Object("Bubba").interactable) << "he waits for the burst that runs";
    h.Advance(2.15f);
    EXPECT_EQ(Bubba().shootCounter, 1);
    EXPECT_EQ(Played("agentbubba12_guard3_crash"), crashes + 1);
    EXPECT_TRUE(Object("Bubba").interactable);
    EXPECT_FALSE(Shown("Seed1") || Shown("Seed2") || Shown("Seed3") || Shown("Seed4") || Shown("Seed5"));
}

}  // namespace

namespace {

class AgentBubba13Test : public AgentBubbaLevelTest {
protected:
    float X(const char* name) { return h.Get(name).transform()->position().x; }
    float Y(const char* name) { return h.Get(name).transform()->position().y; }
};

TEST_F(AgentBubba13Test, AgentBubba13EveryActorHasItsReferences) {
    Open(13);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba13_GlassActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba13_BatteryActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba13_RobotActor>(2));
    EXPECT_TRUE(ReferencesSet<game::AgentBubba13_GuardActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba13_BubbaActor>());
    EXPECT_THAT(TaskList(), ElementsAre("reachedDoor"));
    EXPECT_FALSE(Shown("Battery"));
}

// The coffee on either robot: that one falls and drops the battery, the other strikes the guard
// down, and the battery fries the one still standing; then Bubba reaches the door.
TEST_F(AgentBubba13Test, AgentBubba13EitherRobotCanTakeTheCoffee) {
    const struct {
        const char* first;
        const char* second;
    } cases[] = {{"RobotLeft", "RobotRight"}, {"RobotRight", "RobotLeft"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Open(13);
        const std::string first = c.first, second = c.second;
        float secondX = X(c.second);
        Play(std::string("drag Glass ") + c.first + "\n");
        EXPECT_FALSE(Object("Glass").interactable);
        h.Advance(0.25f);
        EXPECT_TRUE(Shown("CoffeePouring"));
        EXPECT_FALSE(Shown("Battery"));
        h.Advance(0.4f);  // poured: the robot falls and its battery drops out
        EXPECT_FALSE(Shown("CoffeePouring"));
        EXPECT_TRUE(Shown("Battery"));
        h.Advance(0.2f);
        EXPECT_NEAR(X("Battery"), X("BatteryFallRef"), 0.5f);
        EXPECT_NEAR(X(c.first), X((first + "FallRef").c_str()), 0.5f);
        EXPECT_NEAR(X("Glass"), X("GlassRestRef"), 0.5f);
        EXPECT_EQ(LevelOf<game::AgentBubba13_BatteryActor>().relatedInteractableActor->targetObject.get(),
                  &h.Get(c.second));
        EXPECT_NEAR(X(c.second), secondX, 0.5f) << "the other robot waits 0.5 s";
        // The other robot walks up (0.7 s), swings and strikes.
        ASSERT_TRUE(h.RunUntil([&] { return Shown("GuardFaceDown"); }, 2.5f));
        EXPECT_NEAR(X(c.second), X((second + "AttackRef").c_str()), 0.5f);
        EXPECT_FALSE(Object("Battery").interactable) << "until the guard lies on the floor";
        ASSERT_TRUE(h.RunUntil([&] { return Object("Battery").interactable; }, 0.3f));
        EXPECT_NEAR(Y("Guard"), Y("GuardFallRef"), 0.5f);
        Play(std::string("drag Battery ") + c.second + "\n");
        EXPECT_FALSE(Object("Battery").interactable);
        h.Advance(0.25f);
        EXPECT_TRUE(Shown("RobotShock"));
        EXPECT_TRUE(Shown("BatteryBolts"));
        // Into the robot (0.2 s), ten flashes of 0.15 s, back to rest (0.2 s), then the robot
        // falls (0.1 s); 0.5 s later Bubba runs.
        h.Advance(1.45f);
        EXPECT_NEAR(X(c.second), X((second + "AttackRef").c_str()), 0.5f) << "still standing while it fries";
        h.Advance(0.35f);
        EXPECT_FALSE(Shown("RobotShock"));
        EXPECT_NEAR(X("Battery"), X("BatteryRestRef"), 0.5f);
        EXPECT_NEAR(X(c.second), X((second + "FallRef").c_str()), 0.5f);
        EXPECT_TRUE(Shown("BubbaCrouching"));
        ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaTiptoe"); }, 0.7f));
        h.Advance(1.45f);
        EXPECT_NEAR(X("Bubba"), X("BubbaRunRef2"), 0.5f);
        EXPECT_THAT(TaskList(), ElementsAre("reachedDoor"));
        h.Advance(0.1f);
        EXPECT_LT(h.Get("Bubba").transform()->localScale().x, 0.0f) << "turned to the door";
        EXPECT_THAT(TaskList(), IsEmpty());
        EXPECT_TRUE(Passed());
    }
}

TEST_F(AgentBubba13Test, AgentBubba13TheRegisteredSolutionWins) {
    Open(13);
    Solve();
    EXPECT_TRUE(Passed());
}

// What a hasty player tries: the coffee on the guard or on Bubba does nothing; the battery
// pushed back into the robot it fell from, or grabbed while the other robot is still on its
// way, does nothing either; the level waits and can then be won.
TEST_F(AgentBubba13Test, AgentBubba13TheWrongTargetsDoNothing) {
    Open(13);
    Play("drag Glass Guard\ndrag Glass Bubba\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Object("Glass").interactable);
    EXPECT_NEAR(X("Glass"), X("GlassRestRef"), 0.5f);
    EXPECT_FALSE(Shown("Battery"));
    Play("drag Glass RobotLeft\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Battery"); }, 1.0f));
    h.Advance(0.3f);
    Play("drag Battery RobotRight\n");  // the robot is on its way to the guard
    EXPECT_FALSE(Shown("RobotShock"));
    ASSERT_TRUE(h.RunUntil([&] { return Object("Battery").interactable; }, 2.5f));
    Play("drag Battery RobotLeft\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Object("Battery").interactable);
    EXPECT_FALSE(Shown("RobotShock"));
    EXPECT_TRUE(StillUndecided(2.0f));
    Play("drag Battery RobotRight\n");
    EXPECT_TRUE(Passed());
}

// The battery keeps flashing on the floor until it is used.
TEST_F(AgentBubba13Test, AgentBubba13TheDroppedBatteryKeepsFlashing) {
    Open(13);
    Play("drag Glass RobotRight\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Battery"); }, 1.0f));
    int changes = 0;
    bool was = Shown("BatterySpark");
    for (int i = 0; i < 60; ++i) {
        h.Advance(0.05f);
        if (Shown("BatterySpark") != was) ++changes;
        was = Shown("BatterySpark");
    }
    EXPECT_GE(changes, 15) << "on and off every 0.15 s for 3 s";
}

// Once the battery is on its way into the robot its idle flashing stops and the shock plays its
// own ten steps of 0.15 s: the battery's spark and the bolts at the middle of each step.
TEST_F(AgentBubba13Test, AgentBubba13TheShockFlashesInTenSteps) {
    Open(13);
    Play("drag Glass RobotLeft\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("Battery").interactable; }, 4.0f));
    h.Advance(0.07f);  // out of step with the idle flashing
    Play("drag Battery RobotRight\n");
    const struct {
        float at;
        bool spark, bolts;
    } steps[] = {{0.275f, true, true},   {0.425f, false, true}, {0.575f, true, true},  {0.725f, false, false},
                 {0.875f, true, false},  {1.025f, false, false}, {1.175f, true, true}, {1.325f, false, true},
                 {1.475f, true, true},   {1.625f, false, false}, {1.8f, false, false},  {2.2f, false, false}};
    float now = 0.0f;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        h.Advance(s.at - now);
        now = s.at;
        EXPECT_EQ(Shown("BatterySpark"), s.spark);
        EXPECT_EQ(Shown("BatteryBolts"), s.bolts);
        EXPECT_EQ(Shown("RobotShock"), s.bolts);
    }
}

}  // namespace

namespace {

class AgentBubba14Test : public AgentBubbaLevelTest {
protected:
    game::AgentBubba14_DoorActor& Door() { return LevelOf<game::AgentBubba14_DoorActor>(); }
    // Opens the level with another secret order (set before the level's first frame).
    void OpenWithOrder(std::vector<int> order) {
        LevelTest::Open(14);
        Door().correctOrder = std::move(order);
        h.Step();
    }
    void TapHinge(int i) { Play("tap Hinge" + std::to_string(i) + "\n"); }
    bool HingeTakesTaps(int i) { return Object(("Hinge" + std::to_string(i)).c_str()).interactable; }
    bool AnyHingeTakesTaps() { return HingeTakesTaps(0) || HingeTakesTaps(1) || HingeTakesTaps(2) || HingeTakesTaps(3); }
    float LockAlpha() { return h.Get("LockTop").GetComponent<engine::Image>()->color().a; }
    // The LEDs the screen lights, one a tap.
    std::vector<int> LedsShown(int taps) {
        std::vector<int> leds;
        for (int t = 0; t < taps; ++t) {
            Play("tap Screen\n");
            int lit = -1;
            for (int i = 0; i < 4; ++i)
                if (Shown("Led" + std::to_string(i))) lit = i;
            leds.push_back(lit);
            h.RunUntil([&] { return Object("Screen").interactable; }, 1.0f);
        }
        return leds;
    }
};

TEST_F(AgentBubba14Test, AgentBubba14EveryActorHasItsReferences) {
    Open(14);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba14_DoorActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba14_HingeActor>(4));
    EXPECT_TRUE(ReferencesSet<game::AgentBubba14_ScreenActor>());
    EXPECT_THAT(TaskList(), ElementsAre("DoorOpened"));
}

TEST_F(AgentBubba14Test, AgentBubba14TheHingesInTheScreensOrderOpenTheDoor) {
    Open(14);
    EXPECT_THAT(LedsShown(5), ElementsAre(1, 3, 0, 2, 1)) << "the order, then again from its start";
    for (int i : {1, 3, 0}) {
        TapHinge(i);
        EXPECT_GT(LockAlpha(), 0.5f) << "the lock flashes";
        h.Advance(0.35f);
        EXPECT_NEAR(LockAlpha(), 0.0f, 0.05f);
        EXPECT_TRUE(StillUndecided(0.1f));
    }
    EXPECT_EQ(Door().touchCounter, 3);
    TapHinge(2);
    EXPECT_FALSE(AnyHingeTakesTaps()) << "the lock is open";
    EXPECT_EQ(Played("agentbubba14_door_open"), 1);
    EXPECT_THAT(TaskList(), ElementsAre("DoorOpened"));
    h.Advance(0.42f);
    EXPECT_NEAR(h.Get("DoorRight").transform()->position().x, h.Get("DoorRightOpenRef").transform()->position().x, 0.5f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_NEAR(h.Get("DoorLeft").transform()->position().x, h.Get("DoorLeftOpenRef").transform()->position().x, 0.5f);
    EXPECT_FALSE(AnyHingeTakesTaps()) << "the short block after a tap does not wake them";
    Door().HingeTouches(1);  // a touch that was already on its way when the lock opened
    h.Advance(0.5f);
    EXPECT_EQ(Door().touchCounter, 4);
    EXPECT_EQ(Played("agentbubba14_explosion"), 0);
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba14Test, AgentBubba14TheRegisteredSolutionWins) {
    Open(14);
    Solve();
    EXPECT_TRUE(Passed());
}

// A wrong hinge at any step of the order blows the door up: no hinge takes another tap, the
// screen still lights its LEDs, and the level is lost; the reloaded level can still be won.
TEST_F(AgentBubba14Test, AgentBubba14AWrongHingeAtAnyStepBlowsTheDoorUp) {
    const struct {
        std::vector<int> taps;
    } cases[] = {{{0}}, {{2}}, {{3}}, {{1, 1}}, {{1, 0}}, {{1, 3, 2}}, {{1, 3, 0, 0}}, {{1, 3, 0, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.taps));
        Open(14);
        int blasts = Played("agentbubba14_explosion");
        for (size_t i = 0; i < c.taps.size(); ++i) {
            TapHinge(c.taps[i]);
            if (i + 1 < c.taps.size()) h.Advance(0.15f);
        }
        EXPECT_EQ(Played("agentbubba14_explosion"), blasts + 1);
        EXPECT_FALSE(AnyHingeTakesTaps());
        h.Advance(0.2f);
        EXPECT_TRUE(Shown("DoorExploded"));
        EXPECT_FALSE(Shown("DoorIntact"));
        EXPECT_FALSE(AnyHingeTakesTaps());
        EXPECT_THAT(LedsShown(1), ElementsAre(1));
        EXPECT_TRUE(Lost(1.0f));
        EXPECT_TRUE(Restarted());
        Solve();
        EXPECT_TRUE(Passed());
    }
}

// The screen is one tap at a time: a second tap while its LED is lit does nothing.
TEST_F(AgentBubba14Test, AgentBubba14TheScreenWaitsForItsLed) {
    Open(14);
    Play("tap Screen\n");
    h.Advance(0.4f);
    Play("tap Screen\n");
    EXPECT_EQ(LevelOf<game::AgentBubba14_ScreenActor>().touchCounter, 0);
    h.Advance(0.45f);
    EXPECT_FALSE(Shown("Led1"));
    EXPECT_EQ(LevelOf<game::AgentBubba14_ScreenActor>().touchCounter, 1);
    EXPECT_THAT(LedsShown(1), ElementsAre(3));
}

// An order that repeats a hinge takes it again once its short block is over.
TEST_F(AgentBubba14Test, AgentBubba14ARepeatedHingeIsTakenAfterItsBlock) {
    OpenWithOrder({2, 2, 0});
    TapHinge(2);
    EXPECT_FALSE(HingeTakesTaps(2));
    h.Advance(0.12f);
    EXPECT_TRUE(HingeTakesTaps(2));
    TapHinge(2);
    h.Advance(0.12f);
    TapHinge(0);
    EXPECT_EQ(Played("agentbubba14_explosion"), 0);
    EXPECT_TRUE(Passed());
}

// A door without an order is refused when the level starts: the hinges stay locked (no read
// past the order) and the screen lights nothing.
TEST_F(AgentBubba14Test, AgentBubba14AnEmptyOrderLocksTheHinges) {
    OpenWithOrder({});
    EXPECT_FALSE(AnyHingeTakesTaps());
    TapHinge(0);
    h.Advance(0.2f);
    EXPECT_EQ(Played("agentbubba14_explosion"), 0);
    EXPECT_FALSE(Shown("DoorExploded"));
    EXPECT_THAT(LedsShown(2), ElementsAre(-1, -1));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// An order naming a hinge without its LED lights nothing for it, and the screen goes on.
TEST_F(AgentBubba14Test, AgentBubba14AHingeWithoutItsLedLightsNothing) {
    OpenWithOrder({0, 9, 2});
    EXPECT_THAT(LedsShown(4), ElementsAre(0, -1, 2, 0));
}

}  // namespace

namespace {

class AgentBubba15Test : public AgentBubbaLevelTest {
protected:
    float FoamAlpha(int i) { return h.Get("Foam" + std::to_string(i)).GetComponent<engine::Image>()->color().a; }
    game::AgentBubba15_SprayActor& Spray() { return LevelOf<game::AgentBubba15_SprayActor>(); }
    game::AgentBubba15_FabricActor& Cloth() { return LevelOf<game::AgentBubba15_FabricActor>(); }
    void SprayOn(int i) {
        int before = Spray().sprayCounter;
        Play("drag Spray Spot" + std::to_string(i) + "\n");
        ASSERT_TRUE(h.RunUntil([&] { return Spray().sprayCounter == before + 1; }, 1.5f));
    }
    void Wipe(int i) {
        int before = Cloth().cleanedCounter;
        Play("drag Cloth Spot" + std::to_string(i) + "\n");
        ASSERT_TRUE(h.RunUntil([&] { return Cloth().cleanedCounter == before + 1; }, 1.5f));
        h.Advance(0.25f);  // back to its rest
    }
};

TEST_F(AgentBubba15Test, AgentBubba15EveryActorHasItsReferences) {
    Open(15);
    EXPECT_TRUE(ReferencesSet<game::AgentBubba15_SprayActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba15_FabricActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba15_ComputerActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba15_BubbaActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba15_ButtonActor>());
    EXPECT_TRUE(ReferencesSet<game::AgentBubba15_SwitchActor>());
    EXPECT_THAT(TaskList(), ElementsAre("shocked"));
}

TEST_F(AgentBubba15Test, AgentBubba15SprayedAndWipedTheScreenShowsTheMap) {
    Open(15);
    Play("drag Cloth Spot0\n");
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Dirt0")) << "nothing to wipe before the spray";
    Play("drag Spray Spot0\n");
    EXPECT_FALSE(Object("Spray").interactable);
    EXPECT_TRUE(Object("Cloth").interactable) << "the cloth may go for the spot at once";
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("SprayCloud"));
    EXPECT_EQ(Played("agentbubba15_spray"), 1);
    ASSERT_TRUE(h.RunUntil([&] { return Spray().sprayCounter == 1; }, 1.0f));
    EXPECT_NEAR(FoamAlpha(0), 1.0f, 0.01f);
    EXPECT_FALSE(Shown("SprayCloud"));
    EXPECT_TRUE(Object("Spray").interactable);
    EXPECT_NEAR(h.Get("Spray").transform()->position().x, h.Get("Spot0SprayRef").transform()->position().x, 0.5f)
        << "it waits by the spot";
    Play("drag Cloth Spot0\n");
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("Dirt0"));
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Dirt0"); }, 0.6f));
    EXPECT_NEAR(FoamAlpha(0), 0.0f, 0.01f);
    EXPECT_TRUE(Shown("Dirt1"));
    h.Advance(0.4f);
    EXPECT_EQ(Cloth().cleanedCounter, 1);
    EXPECT_TRUE(Shown("ClothFolded"));
    for (int i : {3, 1, 2}) {
        SprayOn(i);
        Wipe(i);
        EXPECT_FALSE(Shown("Dirt" + std::to_string(i)));
    }
    EXPECT_NEAR(h.Get("Cloth").transform()->position().x, h.Get("ClothRestRef").transform()->position().x, 0.5f);
    EXPECT_NEAR(h.Get("Spray").transform()->position().x, h.Get("SprayRestRef").transform()->position().x, 0.5f);
    EXPECT_TRUE(Passed());
}

// The map blinks three times and stays; Bubba jumps with its last showing, 0.6 s in.
TEST_F(AgentBubba15Test, AgentBubba15TheMapBlinksThenBubbaJumps) {
    Open(15);
    for (int i = 0; i < 3; ++i) {
        SprayOn(i);
        Wipe(i);
    }
    SprayOn(3);
    Play("drag Cloth Spot3\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SecretMap"); }, 1.5f));
    std::vector<bool> shown;
    for (int step = 0; step < 6; ++step) {
        EXPECT_FALSE(Shown("BubbaHeadStartled"));
        h.Advance(0.1f);
        shown.push_back(Shown("SecretMap"));
    }
    EXPECT_THAT(shown, ElementsAre(false, true, false, true, false, true));
    EXPECT_TRUE(Shown("BubbaHeadStartled"));
    EXPECT_EQ(Played("agentbubba15_scared"), 1);
    EXPECT_TRUE(Passed());
}

TEST_F(AgentBubba15Test, AgentBubba15TheRegisteredSolutionWins) {
    Open(15);
    Solve();
    EXPECT_TRUE(Passed());
}

// What a hasty player does: spray every spot and skip the cloth, or wipe all but one; a spot is
// sprayed once and wiped once. Nothing is decided until the last spot is clean.
TEST_F(AgentBubba15Test, AgentBubba15EverySpotMustBeSprayedAndWiped) {
    Open(15);
    for (int i = 0; i < 4; ++i) SprayOn(i);
    h.Advance(0.25f);
    EXPECT_NEAR(h.Get("Spray").transform()->position().x, h.Get("SprayRestRef").transform()->position().x, 0.5f);
    Play("drag Spray Spot1\n");  // sprayed already
    h.Advance(1.0f);
    EXPECT_EQ(Spray().sprayCounter, 4);
    EXPECT_TRUE(StillUndecided(1.0f));
    for (int i = 0; i < 3; ++i) Wipe(i);
    Play("drag Cloth Spot0\n");  // wiped already
    h.Advance(1.2f);
    EXPECT_EQ(Cloth().cleanedCounter, 3);
    EXPECT_FALSE(Shown("SecretMap"));
    EXPECT_TRUE(StillUndecided(1.0f));
    Wipe(3);
    EXPECT_TRUE(Passed());
}

// The button and the switch flip between their two states, whatever state they started in, and
// take no part in the task.
TEST_F(AgentBubba15Test, AgentBubba15TheButtonAndTheSwitchOnlyFlip) {
    Open(15);
    auto& button = LevelOf<game::AgentBubba15_ButtonActor>();
    auto& toggle = LevelOf<game::AgentBubba15_SwitchActor>();
    EXPECT_GE(button.colorCounter, 0);
    EXPECT_LT(button.colorCounter, 20);
    h.Advance(0.05f);
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        int colour = button.colorCounter + 1;
        Play("tap Button\n");
        h.Advance(0.3f);
        EXPECT_FALSE(Object("Button").interactable) << "not until it is released";
        h.Advance(0.15f);
        EXPECT_EQ(button.colorCounter, colour);
        engine::Color expected = button.colors[static_cast<size_t>(colour % 2)];
        EXPECT_NEAR(h.Get("ButtonTop").GetComponent<engine::Image>()->color().r, expected.r, 0.01f);
        EXPECT_TRUE(Object("Button").interactable);
        int state = toggle.switchStateCounter + 1;
        Play("tap Switch\n");
        h.Advance(0.1f);
        EXPECT_FALSE(Object("Switch").interactable) << "not while it turns";
        h.Advance(0.15f);
        float z = game::agentbubba::SignedZ(h.Get("SwitchLever").transform());
        EXPECT_NEAR(z, state % 2 == 0 ? 30.0f : -30.0f, 0.5f);
        EXPECT_TRUE(Object("Switch").interactable);
    }
    EXPECT_TRUE(StillUndecided(1.0f));
}

// A spot's foam and dirt are picked by the first of the digits 0 to 3 (in that order) found in
// its name.
TEST_F(AgentBubba15Test, AgentBubba15TheFirstDigitInOrderPicksTheSpotsPictures) {
    Open(15);
    engine::GameObject* container = engine::GameObject::Create("Pictures");
    for (int i = 0; i < 4; ++i) engine::GameObject::Create("P" + std::to_string(i), container->transform());
    const struct {
        const char* spot;
        int picture;
    } cases[] = {{"Spot0", 0}, {"Spot3", 3}, {"Spot31", 1}, {"Spot12", 1}, {"3-2", 2}, {"Spot9", -1}, {"Spot", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spot);
        engine::GameObject* spot = engine::GameObject::Create(c.spot);
        engine::Transform* picture = game::agentbubba::SpotPicture(container->transform(), spot);
        if (c.picture < 0) EXPECT_EQ(picture, nullptr);
        else EXPECT_EQ(picture, container->transform()->GetChild(c.picture));
    }
}

}  // namespace

#include <algorithm>
#include <cmath>
#include <string>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/BoxerBubbaActor.h"
#include "stories/FitnessWithBubba/BubbaFlexArmActor.h"

namespace {

namespace fwb = game::fitnesswithbubba;

using testing::ElementsAre;
using testing::IsEmpty;

class FitnessWithBubba11Test : public fitnesswithbubbatest::FitnessWithBubbaLevelTest {
protected:
    fwb::BoxerBubbaActor& Boxer() { return LevelOf<fwb::BoxerBubbaActor>(); }
    // The signed turn of an object about the screen axis.
    float SignedZ(const char* name) {
        float z = Z(name);
        return z > 180.0f ? z - 360.0f : z;
    }
    void CindyOnTheBag() {
        Play("drag Cindy SandBagBody\n");
        ASSERT_TRUE(h.RunUntil([&] { return Shown("CindyHoldingArm"); }, 1.0f));
        h.Steps(2);
    }
};

TEST_F(FitnessWithBubba11Test, FitnessWithBubba11TheRegisteredSolutionWins) {
    Open(11);
    Solve();
    EXPECT_TRUE(Passed());
}

// Cindy holds the bag, the glue goes where she holds it, and the bag only shakes under three
// punches half a second apart; then both jump for joy.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11GluedBagTakesThreePunches) {
    Open(11);
    CindyOnTheBag();
    EXPECT_EQ(h.Get("Cindy").transform()->parent(), h.Get("CindyFallAnchor").transform());
    EXPECT_NEAR(Apart("Cindy", "CindyFallAnchor"), 0.0f, 0.5f);
    EXPECT_NEAR(h.Get("Cindy").transform()->localScale().x, -1.0f, 1e-4f);
    EXPECT_FALSE(Shown("CindyArm"));
    EXPECT_EQ(Object("Glue").targetObject.get(), &h.Get("GlueTargetPos")) << "the glue's new place";
    EXPECT_THAT(TaskList(), ElementsAre("Glue", "Bubba"));

    Play("drag Glue GlueTargetPos\n");
    EXPECT_THAT(TaskList(), ElementsAre("Bubba")) << "the glue reports at once";
    EXPECT_EQ(Played("fitness11_glue"), 1);
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("GluePuddle"));
    EXPECT_TRUE(Shown("CindyGlueDirt1"));
    h.Advance(0.8f);
    EXPECT_NEAR(Apart("Glue", "GlueShelfRef"), 0.0f, 0.5f) << "the bottle is put back";

    Play("tap Bubba\n");
    EXPECT_EQ(Boxer().punchCounter, 1);
    EXPECT_FALSE(Object("Bubba").interactable);
    float most = 0.0f;
    float punch2 = -1, punch3 = -1, t = 0;
    while (t < 2.5f && !Shown("BubbaHeadHappy")) {
        h.Step();
        t += 1.0f / 60.0f;
        most = std::max(most, std::fabs(SignedZ("SandBag")));
        if (Boxer().punchCounter == 2 && punch2 < 0) punch2 = t;
        if (Boxer().punchCounter == 3 && punch3 < 0) punch3 = t;
    }
    EXPECT_LE(most, 5.01f) << "a glued bag only shakes";
    EXPECT_NEAR(punch3 - punch2, 0.8f, 0.05f) << "each punch starts 0.5 s after the previous hit";
    EXPECT_EQ(Boxer().punchCounter, 3);
    EXPECT_TRUE(Shown("BubbaHeadHappy"));
    EXPECT_TRUE(Shown("CindyArmCheering"));
    EXPECT_EQ(Played("fitness11_punch"), 3);
    EXPECT_EQ(Played("fitness11_bubba_happy"), 1);
    EXPECT_THAT(TaskList(), IsEmpty());
    float low = h.Get("Bubba").transform()->position().y, high = low;
    for (int i = 0; i < 30; ++i) {
        h.Step();
        high = std::max(high, h.Get("Bubba").transform()->position().y);
    }
    EXPECT_GT(high, low + 60.0f) << "he jumps";
    EXPECT_TRUE(Passed());
}

// At the victory Bubba and Cindy both jump between their low and high points, her cheering arm and
// head going up with her.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11BothJumpForJoy) {
    Open(11);
    CindyOnTheBag();
    Play("drag Glue GlueTargetPos\nwait 1.2\ntap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHeadHappy"); }, 2.5f));
    EXPECT_EQ(h.Get("CindyArmCheering").transform()->parent(), h.Get("Cindy").transform());
    const struct {
        const char* who;
        const char* low;
        const char* high;
    } jumpers[] = {{"Bubba", "BubbaJumpLowRef", "BubbaJumpHighRef"}, {"Cindy", "CindyJumpLowRef", "CindyJumpHighRef"}};
    float nearLow[2] = {1e9f, 1e9f}, nearHigh[2] = {1e9f, 1e9f};
    for (int frame = 0; frame < 30; ++frame) {
        h.Step();
        for (int i = 0; i < 2; ++i) {
            nearLow[i] = std::min(nearLow[i], Apart(jumpers[i].who, jumpers[i].low));
            nearHigh[i] = std::min(nearHigh[i], Apart(jumpers[i].who, jumpers[i].high));
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(jumpers[i].who);
        EXPECT_LT(nearLow[i], 1.0f);
        EXPECT_LT(nearHigh[i], 1.0f);
    }
}

// Dropped on the bag, Cindy steps to its side in 0.4 s before she holds it and counts.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11CindyTakesHoldOfTheBag) {
    Open(11);
    Play("drag Cindy SandBagBody\n");
    h.Advance(0.3f);
    EXPECT_GT(Apart("Cindy", "CindyFallAnchor"), 0.5f) << "still stepping over";
    EXPECT_FALSE(Shown("CindyHoldingArm"));
    EXPECT_THAT(TaskList(), ElementsAre("Cindy", "Glue", "Bubba"));
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("CindyHoldingArm"));
    EXPECT_THAT(TaskList(), ElementsAre("Glue", "Bubba"));
}

// A punch flashes on the bag for a tenth of a second.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11EachHitFlashesBriefly) {
    Open(11);
    Play("tap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("PunchHitEffect"); }, 0.5f));
    h.Advance(0.05f);
    EXPECT_TRUE(Shown("PunchHitEffect"));
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("PunchHitEffect"));
}

// Holding the bag, Cindy leans into it: her head on the bag's side, her back leg bent back.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11CindyLeansIntoTheBag) {
    Open(11);
    CindyOnTheBag();
    EXPECT_LT(Apart("CindyHead", "CindyHeadOnBagRef"), 0.5f);
    EXPECT_NEAR(std::remainder(Z("CindyHead") - Z("CindyHeadOnBagRef"), 360.0f), 0.0f, 0.5f);
    EXPECT_NEAR(std::remainder(h.Get("CindyBackLeg").transform()->localEulerAngles().z + 13.0f, 360.0f), 0.0f, 0.5f);
}

// The first thing to try, a punch at once: the loose bag swings back, Bubba falls and the level
// is lost; played again it can be won.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11ALooseBagKnocksBubbaDown) {
    Open(11);
    Play("tap Bubba\n");
    EXPECT_TRUE(h.RunUntil([&] { return SignedZ("SandBag") > 60.0f; }, 0.8f)) << "the bag swings";
    EXPECT_TRUE(LostWithCrossAfter(1.0f, 0.6f));
    EXPECT_TRUE(Shown("BubbaHeadDizzy"));
    EXPECT_TRUE(Shown("CindyHeadFront"));
    EXPECT_NEAR(SignedZ("BubbaFallAnchor"), 96.0f, 0.5f);
    EXPECT_EQ(Boxer().punchCounter, 1) << "one punch only";
    EXPECT_FALSE(Shown("CindyHoldingArm"));
    EXPECT_NEAR(SignedZ("CindyFallAnchor"), 0.0f, 0.01f) << "Cindy was not on the bag";
    EXPECT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// Cindy on the bag but no glue: she falls with the swing, and the level is lost.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11CindyFallsWithAnUngluedBag) {
    Open(11);
    CindyOnTheBag();
    Play("tap Bubba\n");
    h.Advance(0.5f);
    EXPECT_NEAR(SignedZ("CindyFallAnchor"), -90.0f, 0.5f);
    EXPECT_TRUE(h.Get("CindyMouthStruggle").activeSelf()) << "her face, by now turned to the front";
    EXPECT_FALSE(Shown("CindyHoldingArm"));
    EXPECT_TRUE(LostWithCrossAfter(1.0f, 1.0f));
    EXPECT_TRUE(Shown("BubbaHeadDizzy"));
}

// Before Cindy holds the bag the glue has nowhere to go: dropped on the bag it comes back.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11TheGlueWaitsForCindy) {
    Open(11);
    Play("drag Glue GlueTargetPos\n");
    h.Advance(0.5f);
    EXPECT_FALSE(Shown("GluePuddle"));
    EXPECT_NEAR(Apart("Glue", "GlueShelfRef"), 0.0f, 0.5f);
    EXPECT_THAT(TaskList(), ElementsAre("Cindy", "Glue", "Bubba"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// Swing or shake is chosen when a punch starts; the hit check looks again, so glue that comes
// meanwhile still lets the bag swing but counts as Bubba's success.
TEST_F(FitnessWithBubba11Test, FitnessWithBubba11GlueDuringTheSwingStillCounts) {
    Open(11);
    CindyOnTheBag();
    Play("tap Bubba\n");
    LevelOf<game::LevelTaskOfficer>().TaskIsCompleted("Glue");
    h.Advance(0.6f);
    EXPECT_FALSE(Shown("BubbaHeadDizzy"));
    EXPECT_NEAR(SignedZ("CindyFallAnchor"), 0.0f, 0.01f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_EQ(Boxer().punchCounter, 1);
    EXPECT_TRUE(Passed());
}

class FitnessWithBubba12Test : public fitnesswithbubbatest::FitnessWithBubbaLevelTest {
protected:
    fwb::BubbaFlexArmActor& Arm() { return LevelOf<fwb::BubbaFlexArmActor>(); }
    void LegUp() {
        h.Advance(1.35f);
        Play("tap BubbaLeg\n");
        ASSERT_TRUE(h.RunUntil([&] { return Object("Broom").interactable; }, 1.0f));
    }
};

TEST_F(FitnessWithBubba12Test, FitnessWithBubba12TheRegisteredSolutionWins) {
    Open(12);
    Solve();
    EXPECT_TRUE(Passed());
}

// Cindy lifts her leg first; the leg, the arm and the broom become ready in that order.
TEST_F(FitnessWithBubba12Test, FitnessWithBubba12EachPartIsReadyInTurn) {
    Open(12);
    h.Advance(1.2f);
    EXPECT_FALSE(Object("BubbaLeg").interactable);
    Play("tap BubbaLeg\n");
    EXPECT_FALSE(Shown("BubbaHeadStraining")) << "too early";
    ASSERT_TRUE(h.RunUntil([&] { return Object("BubbaLeg").interactable; }, 0.3f));
    EXPECT_NEAR(h.Get("CindyLeg").transform()->localEulerAngles().z, 305.0f, 0.5f);
    Play("tap BubbaLeg\n");
    EXPECT_FALSE(Object("BubbaLeg").interactable);
    EXPECT_EQ(Played("fitness12_leg_rise"), 1);
    EXPECT_FALSE(Object("BubbaArm").interactable);
    h.Advance(0.32f);
    EXPECT_TRUE(Object("BubbaArm").interactable);
    EXPECT_TRUE(Shown("BubbaHeadStraining"));
    EXPECT_EQ(Played("fitness12_sweating"), 1);
    EXPECT_THAT(TaskList(), ElementsAre("Broom", "Arm"));
    EXPECT_FALSE(Object("Broom").interactable);
    h.Advance(0.6f);
    EXPECT_TRUE(Object("Broom").interactable);
    EXPECT_TRUE(Shown("CindyArmStraight"));
    EXPECT_FALSE(Shown("CindyArmBottom"));

    Play("drag Broom BroomHoldPoint\n");
    EXPECT_TRUE(Shown("BubbaHeadLeaning"));
    h.Advance(0.5f);
    EXPECT_EQ(h.Get("Broom").transform()->parent(), h.Get("BroomHoldPoint").transform());
    EXPECT_THAT(TaskList(), ElementsAre("Arm"));
    Play("drag BubbaArm ArmFlexRef\n");
    EXPECT_TRUE(Arm().armRotated);
    EXPECT_NEAR(Z("BubbaArm"), 75.0f, 4.0f);
    EXPECT_TRUE(Passed());
}

// Bubba sweats with the leg up: one drop more every 0.15 s until all three show.
TEST_F(FitnessWithBubba12Test, FitnessWithBubba12TheSweatRunsDropByDrop) {
    Open(12);
    h.Advance(1.35f);
    Play("tap BubbaLeg\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("SweatDrop0"); }, 0.5f));
    EXPECT_FALSE(Shown("SweatDrop1"));
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("SweatDrop1"));
    h.Advance(0.1f);
    EXPECT_TRUE(Shown("SweatDrop1"));
    EXPECT_FALSE(Shown("SweatDrop2"));
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("SweatDrop2"));
}

// Once Bubba's leg is up Cindy raises her arm and turns her head, ready for the broom.
TEST_F(FitnessWithBubba12Test, FitnessWithBubba12CindyRaisesHerArmAndTurnsHerHead) {
    Open(12);
    LegUp();
    for (const auto& part : {std::pair{"CindyHead", "CindyHeadTurnRef"}, std::pair{"CindyArmTop", "CindyArmTopUpRef"}}) {
        SCOPED_TRACE(part.first);
        EXPECT_NEAR(std::remainder(Z(part.first) - Z(part.second), 360.0f), 0.0f, 0.5f);
    }
}

// Flexing before the broom is there: Bubba falls over and the level is lost; it can then be won.
TEST_F(FitnessWithBubba12Test, FitnessWithBubba12FlexingWithoutTheBroomFails) {
    Open(12);
    LegUp();
    // Up by 10 pixels a frame: the arm is at its pose after 13 frames.
    const engine::Vector3 shoulder = Position("BubbaArm");
    Slide({shoulder.x + 100, shoulder.y + 36}, {0, 10}, 20);
    EXPECT_TRUE(Shown("BubbaFrontArmFalling"));
    EXPECT_FALSE(Shown("BubbaFrontArm"));
    EXPECT_TRUE(LostWithCrossAfter(1.0f, 0.5f));
    EXPECT_NEAR(Z("BubbaFallAnchor"), 80.0f, 0.5f);
    EXPECT_EQ(Played("fitness12_bubba_fall"), 1);
    EXPECT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// The broom counts only once Bubba's arm rests on it, 0.45 s after the drop: flexed before that he
// still falls; flexed after it he holds.
TEST_F(FitnessWithBubba12Test, FitnessWithBubba12TheBroomHoldsOnceBubbaLeansOnIt) {
    const struct {
        float wait;
        bool holds;
    } cases[] = {{0.0f, false}, {0.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        Open(12);
        LegUp();
        Play("drag Broom BroomHoldPoint\n");
        if (c.wait > 0) {
            h.Advance(0.4f);
            EXPECT_THAT(TaskList(), ElementsAre("Broom", "Arm")) << "his arm is still on its way";
            h.Advance(c.wait - 0.4f);
            EXPECT_THAT(TaskList(), ElementsAre("Arm"));
        }
        const engine::Vector3 shoulder = Position("BubbaArm");
        Slide({shoulder.x + 100, shoulder.y + 36}, {0, 10}, 20);
        EXPECT_TRUE(Arm().armRotated);
        EXPECT_EQ(Shown("BubbaFrontArmFalling"), !c.holds);
        if (c.holds) EXPECT_TRUE(Passed());
        else EXPECT_TRUE(LostWithCrossAfter(1.0f, 0.5f));
    }
}

// Flexed without the broom, Bubba topples over in 0.3 s and the level is lost as he lands.
TEST_F(FitnessWithBubba12Test, FitnessWithBubba12BubbaTopplesInAThirdOfASecond) {
    Open(12);
    LegUp();
    const engine::Vector3 shoulder = Position("BubbaArm");
    // Up by 10 pixels a frame: the arm is at its pose on the 13th frame, the finger still down.
    Slide({shoulder.x + 100, shoulder.y + 36}, {0, 10}, 13, false);
    ASSERT_TRUE(Shown("BubbaFrontArmFalling"));
    h.Advance(0.2f);
    EXPECT_GT(TurnOff("BubbaFallAnchor", Z("BubbaFallenRef")), 1.0f);
    EXPECT_FALSE(Lost(0.0f));
    h.Advance(0.15f);
    EXPECT_LT(TurnOff("BubbaFallAnchor", Z("BubbaFallenRef")), 0.5f);
    EXPECT_TRUE(Lost(0.0f));
    engine::InputSystem::Current().ReleaseTouch(0);
    h.Steps(2);
}

// The arm turns by the finger within 20 to 80 degrees and holds once within the tolerance
// (strictly) of its target.
TEST_F(FitnessWithBubba12Test, FitnessWithBubba12TheArmStaysInItsRange) {
    struct Case {
        float from, dy, expect;
        bool holds;
    };
    // rotationSpeed is -0.4: a finger moving up (dy < 0) raises the arm.
    const Case cases[] = {{20, 50, 20, false},   {20, -50, 40, false},  {60, -500, 80, false},
                          {30, 100, 20, false},  {50, -42.5f, 67, false}, {50, -52.5f, 71, false},
                          {50, -55, 72, true},   {70, -12.5f, 75, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.dy);
        Open(12);
        fwb::BubbaFlexArmActor& arm = Arm();
        arm.arm->SetEulerAngles({0, 0, c.from});
        arm.RotateTheArm(c.dy);
        EXPECT_NEAR(Z("BubbaArm"), c.expect, 0.01f);
        EXPECT_EQ(arm.armRotated, c.holds);
        if (!c.holds) continue;
        arm.RotateTheArm(-20.0f);
        EXPECT_NEAR(Z("BubbaArm"), c.expect, 0.01f) << "held";
    }
}

}  // namespace

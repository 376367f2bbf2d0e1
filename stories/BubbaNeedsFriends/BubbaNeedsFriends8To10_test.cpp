#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"
#include "stories/BubbaNeedsFriends/NF10SkeletonActor.h"
#include "stories/BubbaNeedsFriends/NF8BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF8CannonBallActor.h"
#include "stories/BubbaNeedsFriends/NF8CrewActor.h"
#include "stories/BubbaNeedsFriends/NF9CannonBallActor.h"
#include "stories/BubbaNeedsFriends/NF9ClothActor.h"

namespace {

using nftest::BubbaNeedsFriendsLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// ---- level 8

class BubbaNeedsFriends8Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(8); }
    void FellTheCrewMember() { Play("tap CrewWithEyeBand\nwait 0.5\ntap CrewWithEyeBand\nwait 0.7\n"); }
    void Fire() { Play("tap Cannon\nwait 0.3\ndrag CannonBall CannonLoad\nwait 1.6\n"); }
    game::NF8CrewActor& Crew() {
        for (auto* crew : engine::FindObjectsOfType<game::NF8CrewActor>())
            if (!crew->cannonCrew) return *crew;
        throw std::logic_error("no crew member");
    }
};

TEST_F(BubbaNeedsFriends8Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("PirateBubba"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The first tap is a wobble and back; the second a fall, and the eye band drops; a third does
// nothing. The gunner takes no taps.
TEST_F(BubbaNeedsFriends8Test, TheSecondTapFellsTheCrewMember) {
    const float upright = Z("CrewWithEyeBand");
    auto near = [&](const char* pose) {
        return std::fabs(std::remainder(Z("CrewWithEyeBand") - Z(pose), 360.0f)) < 1.0f;
    };
    Play("tap CrewWithEyeBand\n");
    EXPECT_TRUE(h.RunUntil([&] { return near("CrewAlmostFallRef"); }, 0.25f)) << "a wobble";
    h.Advance(0.25f);
    EXPECT_NEAR(std::remainder(Z("CrewWithEyeBand") - upright, 360.0f), 0.0f, 0.5f);
    EXPECT_FALSE(Object("EyeBand").interactable);
    Play("tap CrewWithEyeBand\nwait 0.7\n");
    EXPECT_LT(Apart("CrewWithEyeBand", "CrewFallRef"), 0.5f);
    EXPECT_LT(Apart("EyeBand", "EyeBandRef"), 0.5f);
    EXPECT_TRUE(Object("EyeBand").interactable);
    // Dropped short of Bubba, the band stays; a third tap does not drop it again.
    Play("drag EyeBand 540,700\nwait 0.2\n");
    const engine::Vector2 dropped = At("EyeBand");
    Play("tap CrewWithEyeBand\nwait 0.5\ntap CannonCrew\nwait 0.5\n");
    EXPECT_LT(Apart("CrewWithEyeBand", "CrewFallRef"), 0.5f);
    EXPECT_EQ(At("EyeBand"), dropped);
    EXPECT_EQ(Crew().crewFallCounter, 3);
}

// A tap on the cannon turns it to its aim.
TEST_F(BubbaNeedsFriends8Test, ATapAimsTheCannon) {
    EXPECT_GT(std::fabs(std::remainder(Z("CannonAnchor") - Z("CannonShootRef"), 360.0f)), 5.0f);
    Play("tap Cannon\nwait 0.3\n");
    EXPECT_NEAR(std::remainder(Z("CannonAnchor") - Z("CannonShootRef"), 360.0f), 0.0f, 0.5f);
    EXPECT_TRUE(Object("CannonBall").interactable);
}

// The ball cannot be loaded before the cannon is aimed; fired, it carries off one crew member
// and drops his hat; a second shot carries off no second one.
TEST_F(BubbaNeedsFriends8Test, TheShotCarriesOffTheCrewMemberInItsPath) {
    const engine::Vector2 start = At("CannonBall");
    Play("drag CannonBall CannonLoad\nwait 0.3\n");
    EXPECT_EQ(At("CannonBall"), start);
    Fire();
    auto& ball = LevelOf<game::NF8CannonBallActor>();
    EXPECT_TRUE(ball.fired);
    EXPECT_TRUE(ball.crewFlies);
    EXPECT_EQ(h.Get("CrewInTheWay").transform()->parent(), h.Get("CannonBall").transform());
    EXPECT_LT(Apart("CrewHat", "CrewHatRef"), 0.5f);
    EXPECT_TRUE(Object("CrewHat").interactable);
    Play("tap Cannon\nwait 0.3\n");
    EXPECT_TRUE(Object("CannonBall").interactable) << "the ball can be loaded again";
}

// The hat falls to its place first and only then can be taken.
TEST_F(BubbaNeedsFriends8Test, TheHatCanBeTakenOnlyOnceItHasLanded) {
    Play("tap Cannon\nwait 0.3\ndrag CannonBall CannonLoad\n");
    auto& ball = LevelOf<game::NF8CannonBallActor>();
    ASSERT_TRUE(h.RunUntil([&] { return ball.crewFlies; }, 2.0f));
    EXPECT_FALSE(Object("CrewHat").interactable);
    h.Advance(0.1f);
    EXPECT_FALSE(Object("CrewHat").interactable) << "still falling";
    EXPECT_TRUE(h.RunUntil([&] { return Object("CrewHat").interactable; }, 0.2f));
    EXPECT_LT(Apart("CrewHat", "CrewHatRef"), 0.5f);
}

// The items may come in either order; the code comes with the second.
TEST_F(BubbaNeedsFriends8Test, TheItemsMayComeInEitherOrder) {
    for (bool hatFirst : {true, false}) {
        SCOPED_TRACE(hatFirst);
        Open(8);
        FellTheCrewMember();
        Fire();
        const char* first = hatFirst ? "CrewHat" : "EyeBand";
        const char* second = hatFirst ? "EyeBand" : "CrewHat";
        Play(std::string("drag ") + first + " Bubba\nwait 0.2\n");
        EXPECT_THAT(TaskList(), ElementsAre("PirateBubba"));
        EXPECT_TRUE(Shown("SadBubbaFace"));
        EXPECT_EQ(LevelOf<game::NF8BubbaActor>().collectedItems, 1);
        Play(std::string("drag ") + second + " Bubba\nwait 0.2\n");
        EXPECT_THAT(TaskList(), IsEmpty());
        for (const char* shown : {"BubbaEyeBand", "BubbaCrewHat", "HappyBubbaFace", "HappyMaryFace"})
            EXPECT_TRUE(Shown(shown)) << shown;
        EXPECT_FALSE(Shown("SadMaryFace"));
        EXPECT_TRUE(Passed());
    }
}

// An item that dresses Bubba leaves the deck: once dropped on him it is gone, and only his own
// shows.
TEST_F(BubbaNeedsFriends8Test, AnItemGivenToBubbaLeavesTheDeck) {
    FellTheCrewMember();
    Fire();
    struct Case {
        const char* item;
        const char* worn;
    };
    for (const Case& c : {Case{"EyeBand", "BubbaEyeBand"}, Case{"CrewHat", "BubbaCrewHat"}}) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(Shown(c.item));
        Play(std::string("drag ") + c.item + " Bubba\nwait 0.2\n");
        EXPECT_FALSE(Shown(c.item));
        EXPECT_TRUE(Shown(c.worn));
    }
    EXPECT_TRUE(Passed());
}

// ---- level 9

class BubbaNeedsFriends9Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(9); }
    void Spit(const char* n) {
        Play(std::string("drag CannonBall") + n + " BubbaMouth\nwaitfor Wet" + n + "\nwait 0.35\n");
    }
    void Rub(const char* n) { Play(std::string("drag Cloth CannonBall") + n + "\nwait 0.9\n"); }
};

TEST_F(BubbaNeedsFriends9Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("BallOne", "BallTwo", "BallThree"));
    Solve();
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_TRUE(Passed());
}

// A ball at Bubba's mouth is spat on and goes back to its rack, wet.
TEST_F(BubbaNeedsFriends9Test, ABallAtTheMouthComesBackWet) {
    Play("drag CannonBall2 BubbaMouth\nwait 0.25\n");
    EXPECT_LT(Apart("CannonBall2", "BubbaMouth"), 0.5f);
    EXPECT_TRUE(h.RunUntil([&] { return Shown("BubbaHead2"); }, 0.1f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Wet2"); }, 1.0f));
    EXPECT_TRUE(Shown("BubbaHead1"));
    h.Advance(0.35f);
    EXPECT_LT(Apart("CannonBall2", "BallRack2"), 0.5f);
    EXPECT_TRUE(LevelOf<game::NF9ClothActor>().relatedInteractableActor->interactable);
    EXPECT_FALSE(Object("CannonBall2").interactable) << "spat on once";
}

// The careless try: the cloth on a dry ball. It cleans nothing and is usable again at once.
TEST_F(BubbaNeedsFriends9Test, TheClothLeavesADryBall) {
    Rub("1");
    EXPECT_THAT(TaskList(), ElementsAre("BallOne", "BallTwo", "BallThree"));
    EXPECT_TRUE(Shown("Dirt1"));
    EXPECT_TRUE(Object("Cloth").interactable);
    EXPECT_TRUE(StillUndecided(1.0f));
}

// A ball is wet only once the spit is over: the cloth brought to it while Bubba spits cleans
// nothing and is usable again at once; the ball can be cleaned afterwards.
TEST_F(BubbaNeedsFriends9Test, TheClothDuringTheSpitCleansNothing) {
    Play("drag CannonBall1 BubbaMouth\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHead2"); }, 0.5f));
    Play("drag Cloth CannonBall1 0.1\n");
    EXPECT_FALSE(Shown("Wet1")) << "still spitting";
    EXPECT_TRUE(Object("Cloth").interactable);
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("Wet1"));
    EXPECT_THAT(TaskList(), ElementsAre("BallOne", "BallTwo", "BallThree"));
    Rub("1");
    EXPECT_THAT(TaskList(), ElementsAre("BallTwo", "BallThree"));
}

// The cloth goes twice round the ball's points (0.8 s) before the ball shines.
TEST_F(BubbaNeedsFriends9Test, TheClothRubsTwiceRound) {
    Spit("1");
    Play("drag Cloth CannonBall1\n");
    h.Advance(0.6f);
    EXPECT_THAT(TaskList(), ElementsAre("BallOne", "BallTwo", "BallThree")) << "still rubbing";
    EXPECT_TRUE(Shown("Dirt1"));
    EXPECT_TRUE(h.RunUntil([&] { return TaskList().size() == 2; }, 0.4f));
    EXPECT_FALSE(Shown("Dirt1"));
}

// All balls spat on first and cleaned in another order: each shines and reports its own code;
// Bubba turns happy at the third.
TEST_F(BubbaNeedsFriends9Test, BallsAreCleanedInAnyOrder) {
    Spit("3");
    Spit("1");
    Spit("2");
    Rub("2");
    EXPECT_THAT(TaskList(), ElementsAre("BallOne", "BallThree"));
    EXPECT_FALSE(Shown("Dirt2"));
    EXPECT_FALSE(Shown("Wet2"));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("Sparkle2_1"); }, 0.7f));
    Rub("3");
    EXPECT_FALSE(Shown("BubbaHead3"));
    Rub("1");
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_EQ(LevelOf<game::NF9ClothActor>().cleanedBallCounter, 3);
    EXPECT_TRUE(Passed());
}

// A shining ball is off the cloth's list: rubbing it again cleans nothing, so two balls, one of
// them rubbed twice, leave Bubba unhappy and the third ball still to clean.
TEST_F(BubbaNeedsFriends9Test, AShiningBallIsNotCleanedAgain) {
    Spit("1");
    Rub("1");
    Rub("1");
    EXPECT_EQ(LevelOf<game::NF9ClothActor>().cleanedBallCounter, 1);
    Spit("2");
    Rub("2");
    EXPECT_EQ(LevelOf<game::NF9ClothActor>().cleanedBallCounter, 2);
    EXPECT_FALSE(Shown("BubbaHead3"));
    EXPECT_THAT(TaskList(), ElementsAre("BallThree"));
    EXPECT_TRUE(StillUndecided(1.0f));
}

// A shining ball keeps sparkling.
TEST_F(BubbaNeedsFriends9Test, AShiningBallKeepsSparkling) {
    Spit("2");
    Rub("2");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(h.RunUntil([&] { return Shown("Sparkle2_3"); }, 0.7f));
        EXPECT_TRUE(h.RunUntil([&] { return !Shown("Sparkle2_3"); }, 0.7f));
    }
}

// ---- level 10

class BubbaNeedsFriends10Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(10); }
    void Lay(const char* bone) { Play(std::string("drag ") + bone + " " + bone + "Place\nwait 0.5\n"); }
    // Four bones laid, the fifth dropped on its place: the skeleton is about to wake.
    void DropTheFifthBone() {
        for (const char* bone : {"Spine", "Pelvis", "LegBones", "RightArmBone"}) Lay(bone);
        Play("drag LeftArmBone LeftArmBonePlace\n");
    }
};

TEST_F(BubbaNeedsFriends10Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("SkeletonRan"));
    Solve();
    EXPECT_TRUE(Passed(8.0f));
}

// Small bones cannot be taken before a bone is laid; the first laid frees them.
TEST_F(BubbaNeedsFriends10Test, TheFirstBoneFreesTheSmallBones) {
    const engine::Vector2 start = At("LeftArmBone");
    Play("drag LeftArmBone LeftArmBonePlace\nwait 0.5\n");
    EXPECT_EQ(At("LeftArmBone"), start);
    Lay("Pelvis");
    EXPECT_EQ(h.Get("Pelvis").transform()->parent(), h.Get("PelvisPlace").transform());
    for (const char* bone : {"LeftArmBone", "RightArmBone", "LegBones"}) EXPECT_TRUE(Object(bone).interactable) << bone;
    Lay("LeftArmBone");
    EXPECT_EQ(LevelOf<game::NF10SkeletonActor>().boneCounter, 2);
}

// The fifth bone, whichever it is, brings the skeleton to life: the skull drops in, Mary flees
// with her gun, Bubba is sad, surprised and throws off his things; the code comes at the end of
// the run, about 3.4 s after the bone settled.
TEST_F(BubbaNeedsFriends10Test, TheFifthBoneBringsTheSkeletonToLife) {
    Lay("Spine");
    Lay("LegBones");
    Lay("RightArmBone");
    Lay("Pelvis");
    EXPECT_FALSE(h.Get("Skeleton").GetComponent<engine::Image>()->enabled());
    Play("drag LeftArmBone LeftArmBonePlace\nwait 0.4\n");
    EXPECT_TRUE(h.RunUntil([&] { return !Shown("Skull"); }, 0.3f));
    h.Steps(2);
    EXPECT_TRUE(h.Get("Skeleton").GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Shown("MaryFace2"));
    EXPECT_EQ(h.Get("MaryGun").transform()->parent(), h.Get("MaryGunRef").transform());
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_THAT(TaskList(), ElementsAre("SkeletonRan"));
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 3.5f));
    EXPECT_LT(Apart("Skeleton", "ChaseTargetPoint"), 0.5f);
    EXPECT_LT(Apart("BubbaEyeBand", "EyeBandRef"), 0.5f);
    EXPECT_LT(Apart("BubbaCrewHat", "CrewHatRef"), 0.5f);
    EXPECT_LT(Apart("Mary", "MaryMoveTarget"), 0.5f);
    EXPECT_TRUE(Passed());
}

// Bubba holds his arms in a pirate's pose until the skeleton wakes; then, sad, he drops them
// back to where they were, the front one no longer mirrored.
TEST_F(BubbaNeedsFriends10Test, BubbaDropsThePiratePoseWhenTheSkeletonWakes) {
    EXPECT_FLOAT_EQ(Scale("BubbaFrontArm").x, -1.0f);
    EXPECT_LT(Apart("BubbaFrontArm", "FrontArmRefStart"), 0.5f);
    EXPECT_LT(Apart("BubbaBackArm", "BackArmRefStart"), 0.5f);
    DropTheFifthBone();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHead3"); }, 1.0f));
    EXPECT_FLOAT_EQ(Scale("BubbaFrontArm").x, 1.0f);
    EXPECT_GT(Apart("BubbaFrontArm", "FrontArmRefStart"), 10.0f);
    EXPECT_GT(Apart("BubbaBackArm", "BackArmRefStart"), 10.0f);
}

// The fifth bone settled, the skull drops onto the skeleton for 0.3 s before it wakes.
TEST_F(BubbaNeedsFriends10Test, TheSkullDropsInBeforeTheSkeletonWakes) {
    const float from = Apart("Skull", "SkullLandingRef");
    DropTheFifthBone();
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("Skull")) << "still dropping";
    EXPECT_LT(Apart("Skull", "SkullLandingRef"), from - 10.0f);
    EXPECT_FALSE(h.Get("Skeleton").GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(h.RunUntil([&] { return !Shown("Skull"); }, 0.3f));
    h.Step();
    EXPECT_TRUE(h.Get("Skeleton").GetComponent<engine::Image>()->enabled());
}

// From Bubba's surprise on, each thing in its turn: for half a second nothing moves; then the
// skeleton runs for 2.6 s while Bubba holds his items on for another second before he throws
// them off; the code comes at the end of the run.
TEST_F(BubbaNeedsFriends10Test, AfterTheSurpriseEachThingComesInTurn) {
    DropTheFifthBone();
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHead3"); }, 1.0f));
    const engine::Vector3 skeleton = Position("Skeleton");
    const engine::Vector3 band = Position("BubbaEyeBand");
    auto moved = [&](const char* name, engine::Vector3 from) {
        return engine::Vector3::Distance(Position(name), from) > 0.5f;
    };
    h.Advance(0.4f);
    EXPECT_FALSE(moved("Skeleton", skeleton)) << "still";
    EXPECT_TRUE(h.RunUntil([&] { return moved("Skeleton", skeleton); }, 0.2f)) << "runs after half a second";
    h.Advance(0.8f);
    EXPECT_FALSE(moved("BubbaEyeBand", band)) << "still worn";
    EXPECT_TRUE(h.RunUntil([&] { return Apart("BubbaEyeBand", "EyeBandRef") < 0.5f; }, 1.2f));
    EXPECT_THAT(TaskList(), ElementsAre("SkeletonRan"));
    EXPECT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    EXPECT_LT(Apart("Skeleton", "ChaseTargetPoint"), 0.5f);
}

// A laid bone stays laid: later bones do not make it movable again, so laying one bone twice
// counts once and three bones never bring the skeleton to life.
TEST_F(BubbaNeedsFriends10Test, ALaidBoneCountsOnce) {
    Lay("Pelvis");
    Lay("LeftArmBone");
    Lay("Spine");
    EXPECT_FALSE(Object("LeftArmBone").interactable);
    Lay("LeftArmBone");
    Lay("LeftArmBone");
    EXPECT_EQ(LevelOf<game::NF10SkeletonActor>().boneCounter, 3);
    EXPECT_TRUE(Shown("Skull"));
    EXPECT_FALSE(h.Get("Skeleton").GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(StillUndecided(4.0f));
}

}  // namespace

#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"
#include "stories/BubbaNeedsFriends/NF4BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF5BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF6LighterActor.h"
#include "stories/BubbaNeedsFriends/NF7RockActor.h"
#include "stories/BubbaNeedsFriends/NF7ShipActor.h"

namespace {

using nftest::BubbaNeedsFriendsLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// ---- level 4

class BubbaNeedsFriends4Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(4); }
    game::NF4BubbaActor& Bubba() { return LevelOf<game::NF4BubbaActor>(); }
    // A tap, and the step it starts played to its end.
    void Step() {
        Play("tap Bubba\n");
        ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 1.0f));
    }
    // The five steps before the last, the sweat of the third waited out.
    void FiveSafeSteps() {
        Step();
        Step();
        Step();
        h.Advance(2.0f);
        Step();
        Step();
    }
};

TEST_F(BubbaNeedsFriends4Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("BubbaInTheSewer"));
    Solve();
    EXPECT_EQ(Bubba().currentPosIndex, 6);
    EXPECT_TRUE(Passed());
}

// The sixth step opens the sewer and reports the code at once, before he lands; then he takes
// no further steps.
TEST_F(BubbaNeedsFriends4Test, TheSixthStepDropsBubbaIntoTheSewer) {
    FiveSafeSteps();
    EXPECT_EQ(Bubba().currentPosIndex, 5);
    EXPECT_LT(Apart("Bubba", "BubbaNextPos5"), 0.5f);
    Play("tap Bubba\n");
    EXPECT_THAT(TaskList(), IsEmpty()) << "reported with the sixth tap";
    EXPECT_GT(Apart("Bubba", "FallHoleRef"), 10.0f) << "not landed yet";
    h.Advance(0.5f);
    EXPECT_LT(Apart("Bubba", "FallHoleRef"), 0.5f);
    EXPECT_LT(Apart("SewerLid", "SewerLidRef"), 0.5f);
    EXPECT_TRUE(Shown("RatSittingFinish"));
    EXPECT_FALSE(Shown("RatRun"));
    EXPECT_FALSE(Object("Bubba").interactable) << "no step past the sixth";
    EXPECT_TRUE(Passed());
}

// The careless try: tapping on at once. The third step makes him sweat for 2 s; the tap that
// comes then makes him collapse, the rat sits down and the cross comes 2.3 s after the tap.
TEST_F(BubbaNeedsFriends4Test, ATapWhileHeSweatsMakesHimCollapse) {
    Step();
    Step();
    Step();
    EXPECT_TRUE(Bubba().sweating);
    Play("tap Bubba\n");
    EXPECT_EQ(Bubba().currentPosIndex, 3) << "no step";
    EXPECT_FALSE(Object("Bubba").interactable);
    EXPECT_FALSE(Lost(0.2f));
    EXPECT_TRUE(LostWithCrossAfter(2.0f, 0.2f));
    EXPECT_TRUE(Shown("RatSitting"));
    EXPECT_FALSE(Shown("RatRun"));
    for (const char* drop : {"SweatDrop1", "SweatDrop2", "SweatDrop3", "SweatDrop4"}) EXPECT_FALSE(Shown(drop));
    EXPECT_EQ(h.Get("Bubba").transform()->parent(), h.Get("FallAnchor").transform());
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// The sixth step opens the sewer: its hole and its lid move to their open places.
TEST_F(BubbaNeedsFriends4Test, TheSixthStepOpensTheSewer) {
    FiveSafeSteps();
    for (const char* part : {"SewerHole", "SewerLid"}) {
        const std::string open = std::string(part) + "Ref";
        EXPECT_GT(Apart(part, open.c_str()), 5.0f) << part << " closed";
    }
    Play("tap Bubba\nwait 0.3\n");
    for (const char* part : {"SewerHole", "SewerLid"}) {
        const std::string open = std::string(part) + "Ref";
        EXPECT_LT(Apart(part, open.c_str()), 0.5f) << part << " open";
    }
}

// At the sixth step the rat runs on to its finish and sits down only once it is there.
TEST_F(BubbaNeedsFriends4Test, TheRatSitsDownAtItsFinish) {
    FiveSafeSteps();
    Play("tap Bubba\n");
    EXPECT_TRUE(Shown("RatRun")) << "still running";
    EXPECT_FALSE(Shown("RatSittingFinish"));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("RatSittingFinish"); }, 0.5f));
    EXPECT_FALSE(Shown("RatRun"));
}

// A collapse stops the street: neither piece scrolls on, the second not even in its first pass.
TEST_F(BubbaNeedsFriends4Test, TheStreetStopsWhenHeCollapses) {
    Step();
    Step();
    Step();
    Play("tap Bubba\n");
    const float first = Position("Building1").x;
    const float second = Position("Building2").x;
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(Position("Building1").x, first);
    EXPECT_FLOAT_EQ(Position("Building2").x, second);
}

// The sweat lasts 2 s from the start of the third step: a tap just before its end collapses
// him, one just after moves him on; the fourth and fifth steps carry no risk.
TEST_F(BubbaNeedsFriends4Test, TheSweatLastsTwoSecondsFromTheThirdStep) {
    struct Case {
        float after;  // seconds after the third tap
        bool collapses;
    };
    for (const Case& c : {Case{1.9f, true}, Case{2.1f, false}}) {
        SCOPED_TRACE(c.after);
        Open(4);
        Step();
        Step();
        Play("tap Bubba\n");
        EXPECT_TRUE(Shown("SweatDrop1") || h.RunUntil([&] { return Shown("SweatDrop1"); }, 0.1f));
        h.Advance(c.after - 0.05f);
        Play("tap Bubba\n");
        EXPECT_EQ(Lost(0.5f), c.collapses);
        if (c.collapses) continue;
        EXPECT_EQ(Bubba().currentPosIndex, 4);
        ASSERT_TRUE(h.RunUntil([&] { return Object("Bubba").interactable; }, 1.0f));
        Play("tap Bubba\n");
        EXPECT_EQ(Bubba().currentPosIndex, 5);
        EXPECT_FALSE(Lost(0.5f));
    }
}

// The sweat stops with its 2 s: no drop shows after them.
TEST_F(BubbaNeedsFriends4Test, TheSweatStopsAfterItsTwoSeconds) {
    Step();
    Step();
    Step();
    ASSERT_TRUE(h.RunUntil([&] { return !Bubba().sweating; }, 2.2f));
    for (int frame = 0; frame < 30; ++frame) {
        h.Step();
        for (const char* drop : {"SweatDrop1", "SweatDrop2", "SweatDrop3", "SweatDrop4"})
            EXPECT_FALSE(Shown(drop)) << drop << " at frame " << frame;
    }
}

// Taps during a step are not taken; the street and the rat keep running meanwhile.
TEST_F(BubbaNeedsFriends4Test, TapsDuringAStepAreNotTaken) {
    const float building = Position("Building2").x;
    Play("tap Bubba\nwait 0.1\ntap Bubba\n");
    EXPECT_EQ(Bubba().currentPosIndex, 1);
    h.Advance(0.5f);
    EXPECT_LT(Apart("Bubba", "BubbaNextPos1"), 0.5f);
    EXPECT_LT(Position("Building2").x, building) << "the street scrolls";
}

// He collapses where he stands: the pivot he falls about drops to its reference's height but
// keeps his x, wherever that reference is.
TEST_F(BubbaNeedsFriends4Test, HeCollapsesWhereHeStands) {
    engine::Transform* ref = h.Get("FallAnchorRef").transform();
    ref->SetPosition(ref->position() + engine::Vector3{300, 0, 0});
    Step();
    Step();
    Step();
    const float x = Position("Bubba").x;
    Play("tap Bubba\nwait 0.4\n");
    EXPECT_NEAR(Position("FallAnchor").x, x, 0.5f);
    EXPECT_NEAR(Position("FallAnchor").y, Position("FallAnchorRef").y, 0.5f);
    EXPECT_TRUE(Lost(2.5f));
}

// The two street pieces scroll half a pass apart, so there is never a gap between them: one
// piece's width apart at any time away from their jumps back.
TEST_F(BubbaNeedsFriends4Test, TheStreetPiecesScrollHalfAPassApart) {
    auto x = [&](const char* name) { return h.Get(name).transform()->localPosition().x; };
    const float width = (x("BuildingStartPoint") - x("BuildingEndPoint")) / 2.0f;
    // A pass is 6 s: the second piece jumps back at 3 s, 6 s, 9 s and the first at 6 s.
    float t = 0.0f;
    for (float wait : {1.0f, 1.0f, 2.0f, 1.0f, 2.0f, 1.0f}) {
        h.Advance(wait);
        t += wait;
        SCOPED_TRACE(t);
        EXPECT_NEAR(std::fabs(x("Building1") - x("Building2")), width, 2.0f);
    }
}

// ---- level 5

class BubbaNeedsFriends5Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(5); }
    void BreakAllPipes() {
        for (const char* n : {"1", "2", "3"})
            Play(std::string("drag Hammer Pipe") + n + "StrikePoint\nwaitfor Pipe" + n + "Broken\n");
        h.Advance(0.7f);
    }
};

TEST_F(BubbaNeedsFriends5Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("ZorbelOne", "ZorbelTwo", "ZorbelThree"));
    Solve();
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_TRUE(Passed());
}

// Bubba lands within the first second; the drips fall from the pipes all along.
TEST_F(BubbaNeedsFriends5Test, BubbaLandsAndTheWaterDrips) {
    EXPECT_TRUE(Shown("BubbaHead1"));
    h.Advance(1.0f);
    EXPECT_LT(Apart("Bubba", "BubbaRef1"), 0.5f);
    EXPECT_TRUE(Shown("BubbaHead2"));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("DripsDrop2"); }, 3.0f));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("Drips2Drop1"); }, 3.0f));
}

// The second group of drips starts half a second after the first.
TEST_F(BubbaNeedsFriends5Test, TheSecondDripsStartHalfASecondLater) {
    EXPECT_TRUE(Shown("DripsDrop1"));
    EXPECT_FALSE(Shown("Drips2Drop1"));
    h.Advance(0.4f);
    EXPECT_FALSE(Shown("Drips2Drop1"));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("Drips2Drop1"); }, 0.2f));
}

// A zorbel is out of reach until its pipe breaks; the hammer frees the one in the pipe it hits.
TEST_F(BubbaNeedsFriends5Test, TheHammerFreesTheZorbelOfThePipeItBreaks) {
    EXPECT_EQ(Scale("Zorbel2"), (engine::Vector3{0, 0, 1})) << "out of reach in its pipe";
    Play("drag Hammer Pipe2StrikePoint\nwaitfor Pipe2Broken\nwait 0.7\n");
    EXPECT_EQ(Scale("Zorbel2"), engine::Vector3::one());
    EXPECT_EQ(Scale("Zorbel1"), (engine::Vector3{0, 0, 1}));
    EXPECT_LT(Apart("Zorbel2", "ZorbelSpot2"), 0.5f);
    EXPECT_TRUE(Object("Hammer").interactable);
    EXPECT_EQ(Object("Hammer").multipleTargetObjects.size(), 2u);
    Play("drag Zorbel2 Zombie1\nwait 0.2\n");
    EXPECT_THAT(TaskList(), ElementsAre("ZorbelOne", "ZorbelThree"));
    EXPECT_TRUE(Shown("Zombie1Fed"));
}

// The swing: the hammer is raised, strikes, and turns back to its start rotation, which it keeps
// for the next pipe.
TEST_F(BubbaNeedsFriends5Test, TheHammerSwingsBackToItsStartRotation) {
    auto turnedTo = [&](float z) { return std::fabs(std::remainder(Z("Hammer") - z, 360.0f)) < 1.0f; };
    const float upright = Z("Hammer");
    Play("drag Hammer Pipe1StrikePoint\n");
    EXPECT_TRUE(h.RunUntil([&] { return turnedTo(Z("SwingRef1")); }, 1.2f)) << "raised";
    EXPECT_TRUE(h.RunUntil([&] { return turnedTo(Z("SwingRef2")); }, 0.3f)) << "struck";
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Pipe1Broken"); }, 0.3f));
    EXPECT_TRUE(turnedTo(upright)) << Z("Hammer");
    h.Advance(0.5f);
    EXPECT_TRUE(turnedTo(upright)) << Z("Hammer");
}

// Feeding order does not matter; each zombie takes one zorbel, Bubba cheers at the third; after
// the last pipe the hammer takes no input.
TEST_F(BubbaNeedsFriends5Test, EachZombieTakesOneZorbelInAnyOrder) {
    BreakAllPipes();
    EXPECT_FALSE(Object("Hammer").interactable);
    Play("drag Zorbel3 Zombie1\nwait 0.2\n");
    EXPECT_FALSE(h.Get("Zorbel3").GetComponent<engine::Image>()->enabled());
    const engine::Vector2 start = At("Zorbel1");
    Play("drag Zorbel1 Zombie1\nwait 0.3\n");
    EXPECT_EQ(At("Zorbel1"), start) << "a fed zombie takes no second zorbel";
    EXPECT_THAT(TaskList(), ElementsAre("ZorbelOne", "ZorbelTwo"));
    Play("drag Zorbel1 Zombie3\nwait 0.2\n");
    EXPECT_TRUE(Shown("BubbaHead2"));
    EXPECT_FALSE(Shown("BubbaHead3"));
    Play("drag Zorbel2 Zombie2\nwait 0.2\n");
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

// A fed zombie swaps its hungry picture for the fed one; the others stay hungry.
TEST_F(BubbaNeedsFriends5Test, AFedZombieIsNoLongerHungry) {
    BreakAllPipes();
    Play("drag Zorbel2 Zombie3\nwait 0.2\n");
    for (int zombie = 1; zombie <= 3; ++zombie) {
        SCOPED_TRACE(zombie);
        const std::string n = "Zombie" + std::to_string(zombie);
        EXPECT_EQ(Shown(n + "Hungry"), zombie != 3);
        EXPECT_EQ(Shown(n + "Fed"), zombie == 3);
    }
}

// Bubba shows one face at a time: landed through the first two feedings, happy from the third.
TEST_F(BubbaNeedsFriends5Test, BubbaCheersUpAtTheThirdFeeding) {
    BreakAllPipes();
    struct Case {
        const char* zorbel;
        const char* zombie;
        const char* face;
    };
    for (const Case& c : {Case{"Zorbel1", "Zombie2", "BubbaHead2"}, Case{"Zorbel3", "Zombie3", "BubbaHead2"},
                          Case{"Zorbel2", "Zombie1", "BubbaHead3"}}) {
        SCOPED_TRACE(c.zorbel);
        Play(std::string("drag ") + c.zorbel + " " + c.zombie + "\nwait 0.2\n");
        for (const char* face : {"BubbaHead1", "BubbaHead2", "BubbaHead3"})
            EXPECT_EQ(Shown(face), std::string(face) == c.face) << face;
    }
    EXPECT_TRUE(Passed());
}

// A fed zombie turns from side to side every second.
TEST_F(BubbaNeedsFriends5Test, AFedZombieDances) {
    BreakAllPipes();
    const float x = Scale("Zombie2").x;
    Play("drag Zorbel1 Zombie2\n");
    h.Advance(0.5f);
    EXPECT_FLOAT_EQ(Scale("Zombie2").x, -x) << "it faced about at once";
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(Scale("Zombie2").x, x);
}

// ---- level 6

class BubbaNeedsFriends6Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(6); }
    void PutOutTheFire() {
        Play("drag Bucket FillingPlace\nwaitfor BucketFull\ndrag Bucket(Clone) FireTargetPos1\n");
    }
};

TEST_F(BubbaNeedsFriends6Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("ZombiesBurned"));
    Solve();
    EXPECT_EQ(LevelOf<game::NF6LighterActor>().burnedZombieAmount, 4);
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("BubbaHappy"));
    EXPECT_FALSE(Shown("Bubba"));
    EXPECT_TRUE(Passed());
}

// The filled bucket is a copy made where the empty one reached the tap; the empty one goes.
TEST_F(BubbaNeedsFriends6Test, TheFilledBucketStartsWhereTheEmptyOneWasDropped) {
    Play("drag Bucket FillingPlace\nwaitfor BucketFull\n");
    EXPECT_LT(Apart("Bucket(Clone)", "FillingPlace"), 100.0f);
    h.Advance(0.3f);
    EXPECT_FALSE(Shown("Bucket"));
    const engine::Vector2 place = At("Bucket(Clone)");
    Play("drag Bucket(Clone) Zombie2\nwait 0.3\n");
    EXPECT_EQ(At("Bucket(Clone)"), place) << "sent back to where it was filled";
    EXPECT_TRUE(Shown("Fire"));
}

// Once the fire is out the filled bucket is gone as well.
TEST_F(BubbaNeedsFriends6Test, TheBucketIsGoneOnceTheFireIsOut) {
    PutOutTheFire();
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Fire"); }, 4.0f));
    EXPECT_TRUE(h.RunUntil([&] { return !Shown("Bucket(Clone)"); }, 0.2f));
    EXPECT_FALSE(Shown("Bucket"));
}

// The filled bucket puts the fire out from any of the fire's four points.
TEST_F(BubbaNeedsFriends6Test, AnyOfTheFiresPointsTakesTheWater) {
    for (const char* point : {"FireTargetPos1", "FireTargetPos2", "FireTargetPos3", "FireTargetPos4"}) {
        SCOPED_TRACE(point);
        Open(6);
        Play(std::string("drag Bucket FillingPlace\nwaitfor BucketFull\ndrag Bucket(Clone) ") + point + "\n");
        EXPECT_TRUE(h.RunUntil([&] { return !Shown("Fire"); }, 4.0f));
    }
}

// The careless try: the empty bucket on the fire. It is no target of the empty bucket.
TEST_F(BubbaNeedsFriends6Test, TheEmptyBucketDoesNotPutOutTheFire) {
    const engine::Vector2 start = At("Bucket");
    Play("drag Bucket FireTargetPos1\nwait 0.5\n");
    EXPECT_EQ(At("Bucket"), start);
    EXPECT_TRUE(Shown("BucketEmpty"));
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_TRUE(Shown("Fire"));
}

// The lighter can be used only once the fetching zombie is back, about 6 s after the last
// splash; zombies then burn to bones in any order, each once.
TEST_F(BubbaNeedsFriends6Test, TheLighterComesBackWithTheZombie) {
    PutOutTheFire();
    ASSERT_TRUE(h.RunUntil([&] { return !Shown("Fire"); }, 4.0f));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("WarningSign"); }, 0.1f));
    EXPECT_FALSE(Object("Lighter").interactable);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("LighterPicture"); }, 5.0f));
    EXPECT_FALSE(Shown("WarningSign"));
    h.Advance(1.9f);
    EXPECT_FALSE(Object("Lighter").interactable);
    h.Advance(0.2f);
    EXPECT_TRUE(Object("Lighter").interactable);
    EXPECT_LT(Apart("Zombie1", "ZombieRef1"), 0.5f);
    Play("drag Lighter Zombie4\nwait 1.3\n");
    EXPECT_TRUE(Shown("Zombie4Bones"));
    EXPECT_FALSE(Shown("Zombie4Body"));
    EXPECT_TRUE(Object("Lighter").interactable);
    Play("drag Lighter Zombie4\nwait 0.3\n");
    EXPECT_EQ(LevelOf<game::NF6LighterActor>().burnedZombieAmount, 1) << "a burned zombie takes no second burn";
    Play("drag Lighter Zombie1\ndrag Lighter Zombie3\nwait 0.2\n");
    EXPECT_THAT(TaskList(), ElementsAre("ZombiesBurned"));
    Play("drag Lighter Zombie2\nwait 0.2\n");
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

// A burn takes a second: the flame grows over the zombie, which turns to bones only after it,
// and then the flame dies down.
TEST_F(BubbaNeedsFriends6Test, AZombieBurnsForASecondBeforeTheBones) {
    PutOutTheFire();
    ASSERT_TRUE(h.RunUntil([&] { return Object("Lighter").interactable; }, 12.0f));
    Play("drag Lighter Zombie3\n");
    h.Advance(0.6f);
    EXPECT_TRUE(Shown("Zombie3Body"));
    EXPECT_FALSE(Shown("Zombie3Bones"));
    EXPECT_NEAR(Scale("Zombie3Flame").x, 1.3f, 0.01f);
    EXPECT_TRUE(h.RunUntil([&] { return Shown("Zombie3Bones"); }, 0.6f));
    EXPECT_FALSE(Shown("Zombie3Body"));
    h.Advance(0.3f);
    EXPECT_NEAR(Scale("Zombie3Flame").x, 0.0f, 0.01f);
}

// A burned zombie stops dancing: its bones lie still while the others dance on.
TEST_F(BubbaNeedsFriends6Test, ABurnedZombieStopsDancing) {
    PutOutTheFire();
    ASSERT_TRUE(h.RunUntil([&] { return Object("Lighter").interactable; }, 12.0f));
    Play("drag Lighter Zombie3\nwait 1.3\n");
    const float burned = Scale("Zombie3").x;
    const float dancing = Scale("Zombie2").x;
    EXPECT_TRUE(h.RunUntil([&] { return Scale("Zombie2").x == -dancing; }, 1.1f)) << "the others dance on";
    for (int i = 0; i < 4; ++i) {
        h.Advance(0.5f);
        EXPECT_FLOAT_EQ(Scale("Zombie3").x, burned);
    }
}

// ---- level 7

class BubbaNeedsFriends7Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(7); }
    game::NF7ShipActor& Ship() { return LevelOf<game::NF7ShipActor>(); }
    game::NF7RockActor& Rock() { return LevelOf<game::NF7RockActor>(); }
};

TEST_F(BubbaNeedsFriends7Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("ShipArrived"));
    Solve();
    EXPECT_TRUE(Ship().reachedSuccessfuly);
    h.Advance(1.0f);
    EXPECT_LT(Apart("Bubba", "RopeRef"), 0.5f);
    EXPECT_TRUE(Passed());
}

// The careless try: calling the ship and leaving the rock where it is. The ship sinks on it and
// the cross comes 2 s later; then the level can be won.
TEST_F(BubbaNeedsFriends7Test, AShipThatHitsTheRockSinks) {
    Play("tap HelpSign\n");
    ASSERT_TRUE(h.RunUntil([&] { return Rock().hitTheShip; }, 4.0f));
    EXPECT_TRUE(LostWithCrossAfter(2.0f, 0.1f));
    EXPECT_FALSE(Ship().reachedSuccessfuly);
    EXPECT_NEAR(Position("Ship").y, Position("SinkRef").y, 0.5f);
    EXPECT_TRUE(Shown("MouthSad"));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Left alone the rock springs back `snapBackDelay` after the last slide; a resting finger keeps
// it down.
TEST_F(BubbaNeedsFriends7Test, TheRockSpringsBackWhenLeftAlone) {
    const float top = Position("Rock").y;
    Slide(Flat("Rock"), {0, -40}, 20, false);
    EXPECT_FLOAT_EQ(Position("Rock").y, Position("RockBottomPoint").y);
    h.Advance(2.0f);
    EXPECT_FLOAT_EQ(Position("Rock").y, Position("RockBottomPoint").y) << "held down";
    engine::InputSystem::Current().ReleaseTouch(0);
    h.Advance(0.45f);
    EXPECT_FLOAT_EQ(Position("Rock").y, Position("RockBottomPoint").y);
    h.Advance(2.0f);
    EXPECT_NEAR(Position("Rock").y, top, 1.0f);
    Slide(Flat("Rock"), {0, 30}, 5);
    EXPECT_NEAR(Position("Rock").y, top, 1.0f) << "never above where it stood";
}

// The spring-back is a smooth rise, not a jump: a moment after it starts the rock is on its way up.
TEST_F(BubbaNeedsFriends7Test, TheRockRisesBackSmoothly) {
    const float top = Position("Rock").y;
    const float bottom = Position("RockBottomPoint").y;
    Slide(Flat("Rock"), {0, -40}, 20);
    ASSERT_FLOAT_EQ(Position("Rock").y, bottom);
    ASSERT_TRUE(h.RunUntil([&] { return Position("Rock").y > bottom + 0.5f; }, 1.0f));
    h.Advance(0.1f);
    EXPECT_LT(Position("Rock").y, top - 20.0f) << "still rising";
    EXPECT_GT(Position("Rock").y, bottom + 5.0f);
    h.Advance(2.0f);
    EXPECT_NEAR(Position("Rock").y, top, 1.0f);
}

// The spring-back smooths over about a third of a second: a quarter of the way up after 0.15 s,
// most of the way after half a second.
TEST_F(BubbaNeedsFriends7Test, TheRockRisesAtItsSmoothingPace) {
    const float top = Position("Rock").y;
    const float bottom = Position("RockBottomPoint").y;
    Slide(Flat("Rock"), {0, -40}, 20);
    ASSERT_TRUE(h.RunUntil([&] { return Position("Rock").y > bottom + 0.5f; }, 1.0f));
    auto risen = [&] { return (Position("Rock").y - bottom) / (top - bottom); };
    h.Advance(0.15f);
    EXPECT_LT(risen(), 0.5f);
    h.Advance(0.35f);
    EXPECT_GT(risen(), 0.75f);
}

// Two calls: a second move from where the ship is; the code is reported once.
TEST_F(BubbaNeedsFriends7Test, ASecondCallReportsOnce) {
    Play("tap HelpSign\nwait 0.2\ntap HelpSign\npress Rock RockBottomPoint\nwaitfor MouthHappy\nwait 0.5\nlift\n");
    EXPECT_TRUE(Ship().reachedSuccessfuly);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

// Once the ship has come the rock stays where it is: it takes no slide and no longer springs back.
TEST_F(BubbaNeedsFriends7Test, TheRockStaysPutOnceTheShipArrives) {
    Solve();
    ASSERT_TRUE(Ship().reachedSuccessfuly);
    EXPECT_FALSE(Object("Rock").interactable);
    const float y = Position("Rock").y;
    Slide(Flat("Rock"), {0, 30}, 5);
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(Position("Rock").y, y);
    EXPECT_TRUE(Passed());
}

// A second call does not hold the first back: the first move goes on, and the ship arrives when
// the first call's move ends.
TEST_F(BubbaNeedsFriends7Test, TheFirstCallsMoveGoesOn) {
    // The rock kept under as by a resting finger (one finger cannot hold it and tap the sign), so
    // that the calls can be far apart.
    engine::Transform* rock = h.Get("Rock").transform();
    rock->SetPosition(Position("RockBottomPoint"));
    Rock().nextSnapBack = 1e6f;
    const float start = engine::Time::time();
    Play("tap HelpSign\nwait 1.5\ntap HelpSign\nwaitfor MouthHappy\n");
    ASSERT_TRUE(Ship().reachedSuccessfuly);
    const float took = engine::Time::time() - start;
    EXPECT_GT(took, Ship().moveDuration);
    EXPECT_LT(took, Ship().moveDuration + 0.3f) << "not a whole move after the second call";
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Passed());
}

// Rescued, Bubba stops flailing: his back arm and his legs keep still while he climbs.
TEST_F(BubbaNeedsFriends7Test, RescuedBubbaStopsFlailing) {
    Solve();
    ASSERT_TRUE(Shown("MouthHappy"));
    h.Advance(0.3f);
    const float arm = Z("BubbaBackArm");
    const float leg = Z("BubbaFrontLeg");
    for (int i = 0; i < 5; ++i) {
        h.Steps(3);
        EXPECT_FLOAT_EQ(Z("BubbaBackArm"), arm);
        EXPECT_FLOAT_EQ(Z("BubbaFrontLeg"), leg);
    }
}

// A ship that has come through cannot be lost any more: an overlap of the two after the rescue
// (the ship rocking by the rock) neither sinks it nor loses the won level.
TEST_F(BubbaNeedsFriends7Test, AnOverlapAfterTheRescueLosesNothing) {
    Solve();
    ASSERT_TRUE(Ship().reachedSuccessfuly);
    engine::Transform* rock = h.Get("Rock").transform();
    rock->SetPosition(Position("Ship"));
    h.Steps(3);
    EXPECT_FALSE(Rock().hitTheShip);
    EXPECT_FALSE(Lost(0.5f));
    EXPECT_TRUE(Passed());
}

}  // namespace

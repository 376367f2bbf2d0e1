#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/core/Strings.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsLevelTest.h"
#include "stories/BubbaNeedsFriends/NF2CindyActor.h"
#include "stories/BubbaNeedsFriends/NF3BubbaActor.h"

namespace {

using nftest::BubbaNeedsFriendsLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;

// ---- level 1

class BubbaNeedsFriends1Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(1); }
};

TEST_F(BubbaNeedsFriends1Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("HeartOne", "HeartTwo"));
    EXPECT_EQ(h.Get("QuestionText").GetComponent<engine::Text>()->text(),
              game::Strings::Get("question_BubbaNeedsFriends1"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Either person may have the first heart; the second then goes only to the other one, and with
// it Bubba's face changes.
TEST_F(BubbaNeedsFriends1Test, TheHeartsGoToBothPeopleInEitherOrder) {
    struct Case {
        const char* first;
        const char* second;
        const char* firstAngry;
    };
    for (const Case& c : {Case{"TomNormal", "SecretaryNormal", "TomAngry"},
                          Case{"SecretaryNormal", "TomNormal", "SecretaryAngry"}}) {
        SCOPED_TRACE(c.first);
        Open(1);
        Play(std::string("tap Bubba\nwait 0.5\ndrag Heart1 ") + c.first + "\nwait 0.45\n");
        EXPECT_THAT(TaskList(), ElementsAre("HeartTwo"));
        EXPECT_TRUE(Shown(c.firstAngry));
        EXPECT_FALSE(Shown(c.first));
        EXPECT_TRUE(Shown("BubbaHead1"));
        EXPECT_EQ(Scale("Heart2"), (engine::Vector3{2, 2, 1})) << "the next heart has grown";
        const auto& next = Object("Heart2");
        EXPECT_EQ(next.multipleTargetObjects.size(), 1u);
        EXPECT_EQ(next.multipleTargetObjects[0]->name(), c.second);
        Play(std::string("drag Heart2 ") + c.second + "\nwait 0.3\n");
        EXPECT_THAT(TaskList(), IsEmpty());
        EXPECT_FALSE(Shown("BubbaHead1"));
        EXPECT_TRUE(Shown("BubbaHead2"));
        EXPECT_TRUE(Passed());
    }
}

// The careless try: the second heart for the one who already had a heart. It reaches nobody and
// goes back to Bubba.
TEST_F(BubbaNeedsFriends1Test, TheSecondHeartCannotGoToTheSamePerson) {
    Play("tap Bubba\nwait 0.5\ndrag Heart1 TomNormal\nwait 0.3\n");
    const engine::Vector2 start = At("Heart2");
    Play("drag Heart2 TomAngry\nwait 0.3\n");
    EXPECT_THAT(TaskList(), ElementsAre("HeartTwo"));
    EXPECT_EQ(At("Heart2"), start);
    EXPECT_TRUE(Object("Heart2").interactable);
    EXPECT_TRUE(Shown("SecretaryNormal"));
    EXPECT_TRUE(StillUndecided(2.0f));
}

// The hearts wait shrunk to nothing until their turn; Bubba takes one tap.
TEST_F(BubbaNeedsFriends1Test, AHeartGrowsOnlyWhenItsTurnComes) {
    EXPECT_EQ(Scale("Heart1"), (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(Scale("Heart2"), (engine::Vector3{0, 0, 1}));
    Play("tap Bubba\nwait 0.5\n");
    EXPECT_EQ(Scale("Heart1"), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(Scale("Heart2"), (engine::Vector3{0, 0, 1}));
    EXPECT_FALSE(Object("Bubba").interactable);
    Play("tap Bubba\nwait 0.5\n");
    EXPECT_EQ(Scale("Heart2"), (engine::Vector3{0, 0, 1})) << "one tap only";
}

// Each heart grows over its time, the first at Bubba's tap, the next when the first has broken.
TEST_F(BubbaNeedsFriends1Test, AHeartGrowsOverItsTime) {
    struct Case {
        const char* action;
        const char* heart;
    };
    for (const Case& c : {Case{"tap Bubba", "Heart1"}, Case{"drag Heart1 SecretaryNormal", "Heart2"}}) {
        SCOPED_TRACE(c.heart);
        Play(std::string(c.action) + "\n");
        EXPECT_GT(Scale(c.heart).x, 0.0f);
        EXPECT_LT(Scale(c.heart).x, 1.9f) << "still growing";
        h.Advance(0.5f);
        EXPECT_EQ(Scale(c.heart), (engine::Vector3{2, 2, 1}));
    }
}

// A broken heart: its picture goes, its two halves fly to their places beside it.
TEST_F(BubbaNeedsFriends1Test, TheHeartBreaksInTwo) {
    Play("tap Bubba\nwait 0.5\ndrag Heart1 SecretaryNormal\nwait 0.3\n");
    EXPECT_FALSE(h.Get("Heart1").GetComponent<engine::Image>()->enabled());
    EXPECT_FALSE(Object("Heart1").interactable);
    for (const char* piece : {"HeartPiece1_1", "HeartPiece2_1"}) EXPECT_TRUE(Shown(piece)) << piece;
    EXPECT_LT(Apart("HeartPiece1_1", "HeartPiece1Ref_1"), 0.5f);
    EXPECT_LT(Apart("HeartPiece2_1", "HeartPiece2Ref_1"), 0.5f);
    EXPECT_FALSE(Shown("HeartPiece1_2"));
}

// A heart dropped between the two reaches nobody and goes back.
TEST_F(BubbaNeedsFriends1Test, AHeartDroppedOnNobodyGoesBack) {
    Play("tap Bubba\nwait 0.5\n");
    const engine::Vector2 start = At("Heart1");
    Play("drag Heart1 0,0\nwait 0.3\n");
    Play("drag Heart1 540,1140\nwait 0.3\n");
    EXPECT_EQ(At("Heart1"), start);
    EXPECT_THAT(TaskList(), ElementsAre("HeartOne", "HeartTwo"));
    EXPECT_TRUE(Shown("TomNormal"));
    EXPECT_TRUE(Shown("SecretaryNormal"));
}

// ---- level 2

class BubbaNeedsFriends2Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(2); }
    game::NF2CindyActor& Cindy() { return LevelOf<game::NF2CindyActor>(); }
    void BothDumbbells() { Play("drag Dumbbell1 Cindy\nwait 0.2\ndrag Dumbbell2 Cindy\nwait 0.2\n"); }
    // A tap on an arm, and the lift it starts played to its end.
    void Lift(const char* trigger) {
        Play(std::string("tap ") + trigger + "\n");
        ASSERT_TRUE(h.RunUntil([&] { return !Cindy().working; }, 3.0f));
        h.Step();
    }
};

TEST_F(BubbaNeedsFriends2Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("CindyTrained"));
    Solve();
    EXPECT_EQ(Cindy().workAmount, 6);
    EXPECT_TRUE(Passed());
}

// Six lifts, back and front in turn: sleepy at the third, asleep after the sixth, and the code
// only once the sixth lift has ended.
TEST_F(BubbaNeedsFriends2Test, SixAlternatingLiftsSendBubbaToSleep) {
    BothDumbbells();
    EXPECT_EQ(Cindy().collectedDumbbels, 2);
    EXPECT_FALSE(Shown("Dumbbell1"));
    EXPECT_TRUE(Shown("FrontDumbArm"));
    EXPECT_TRUE(Shown("BackDumbArm"));
    EXPECT_TRUE(Object("FrontTrigger").interactable);
    EXPECT_FALSE(Object("Cindy").interactable);
    const char* sides[] = {"BackTrigger", "FrontTrigger", "BackTrigger", "FrontTrigger", "BackTrigger"};
    for (int lift = 0; lift < 5; ++lift) {
        SCOPED_TRACE(lift);
        Lift(sides[lift]);
        EXPECT_EQ(Shown("BubbaHead2"), lift >= 2) << "sleepy from the third lift";
    }
    Play("tap FrontTrigger\n");
    EXPECT_TRUE(Cindy().working);
    EXPECT_THAT(TaskList(), ElementsAre("CindyTrained")) << "not at the start of the sixth lift";
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 3.0f));
    EXPECT_FALSE(Object("FrontTrigger").interactable);
    EXPECT_FALSE(Object("BackTrigger").interactable);
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_TRUE(Shown("Zzz"));
    EXPECT_LT(Apart("Zzz", "ZzzRef"), 0.5f);
    EXPECT_TRUE(Passed());
}

// The careless try: the same arm twice. The lift still plays, Cindy ends it with her first face,
// no further lift is taken, the cross comes 2 s later; the level can then be won.
TEST_F(BubbaNeedsFriends2Test, TheSameArmTwiceLoses) {
    BothDumbbells();
    Lift("BackTrigger");
    Play("tap BackTrigger\n");
    EXPECT_TRUE(Cindy().failed);
    // The loss came with the press; the tap's lift is a few frames later.
    EXPECT_TRUE(LostWithCrossAfter(1.9f, 0.1f));
    ASSERT_TRUE(h.RunUntil([&] { return !Cindy().working; }, 3.0f));
    h.Step();
    EXPECT_TRUE(Shown("CindyHead1"));
    Play("tap FrontTrigger\n");
    EXPECT_EQ(Cindy().workAmount, 2) << "no lift after the loss";
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Bubba grows sleepy as the third lift starts, not when it ends.
TEST_F(BubbaNeedsFriends2Test, BubbaGrowsSleepyAsTheThirdLiftStarts) {
    BothDumbbells();
    Lift("BackTrigger");
    Lift("FrontTrigger");
    EXPECT_TRUE(Shown("BubbaHead1"));
    Play("tap BackTrigger\n");
    ASSERT_TRUE(Cindy().working);
    EXPECT_EQ(Cindy().workAmount, 3);
    EXPECT_TRUE(Shown("BubbaHead2"));
    EXPECT_FALSE(Shown("BubbaHead1"));
}

// A sixth lift on the same arm as the fifth loses the level: it lays Bubba down when it ends but
// reports no win on top of the loss.
TEST_F(BubbaNeedsFriends2Test, ALosingSixthLiftReportsNoWin) {
    BothDumbbells();
    for (const char* side : {"BackTrigger", "FrontTrigger", "BackTrigger", "FrontTrigger", "BackTrigger"}) Lift(side);
    Lift("BackTrigger");
    EXPECT_TRUE(Cindy().failed);
    EXPECT_EQ(Cindy().workAmount, 6);
    EXPECT_THAT(TaskList(), ElementsAre("CindyTrained"));
    EXPECT_TRUE(Lost(0.1f));
    ASSERT_TRUE(Restarted());
    EXPECT_FALSE(Passed(0.1f));
}

// A losing sixth lift still ends the training when it has played: Bubba falls asleep and the arms
// stop; only the win is not reported.
TEST_F(BubbaNeedsFriends2Test, ALosingSixthLiftStillEndsTheTraining) {
    BothDumbbells();
    for (const char* side : {"BackTrigger", "FrontTrigger", "BackTrigger", "FrontTrigger", "BackTrigger"}) Lift(side);
    Lift("BackTrigger");
    ASSERT_TRUE(Cindy().failed);
    EXPECT_FALSE(Object("FrontTrigger").interactable);
    EXPECT_FALSE(Object("BackTrigger").interactable);
    h.Advance(0.7f);
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_TRUE(Shown("Zzz"));
    EXPECT_THAT(TaskList(), ElementsAre("CindyTrained"));
}

// Once shown, the sleep sign drifts up from where it comes out, 3 s a drift, over and over.
TEST_F(BubbaNeedsFriends2Test, TheSleepSignDriftsOverAndOver) {
    h.Get("Zzz").SetActive(true);
    h.Step();
    const float drift = Apart("ZzzRef1", "ZzzRef2");
    EXPECT_LT(Apart("ZzzSign", "ZzzRef1"), drift * 0.05f) << "comes out at its start";
    h.Advance(2.9f);
    EXPECT_LT(Apart("ZzzSign", "ZzzRef2"), drift * 0.1f) << "at the top";
    h.Advance(0.6f);
    EXPECT_LT(Apart("ZzzSign", "ZzzRef1"), drift * 0.3f) << "drifting again";
    h.Advance(2.9f);
    EXPECT_LT(Apart("ZzzSign", "ZzzRef1"), drift * 0.3f) << "and again";
}

// With one dumbbell a tap on Cindy lifts the front arm, so the first lift by the arms must be
// the back one.
TEST_F(BubbaNeedsFriends2Test, ALiftWithOneDumbbellIsTheFront) {
    struct Case {
        const char* trigger;
        bool loses;
    };
    for (const Case& c : {Case{"FrontTrigger", true}, Case{"BackTrigger", false}}) {
        SCOPED_TRACE(c.trigger);
        Open(2);
        Play("drag Dumbbell1 Cindy\nwait 0.2\ntap Cindy\n");
        EXPECT_EQ(Cindy().previousSide, "front");
        EXPECT_EQ(Cindy().workAmount, 1);
        ASSERT_TRUE(h.RunUntil([&] { return !Cindy().working; }, 3.0f));
        Play("drag Dumbbell2 Cindy\nwait 0.2\n");
        Lift(c.trigger);
        EXPECT_EQ(Cindy().failed, c.loses);
        EXPECT_EQ(Lost(2.5f), c.loses);
    }
}

// A tap on Cindy before she holds a dumbbell is refused and takes her taps away; the arms still
// win the level once she holds both.
TEST_F(BubbaNeedsFriends2Test, ATapOnCindyWithoutADumbbellIsRefused) {
    Play("tap Cindy\nwait 0.2\n");
    EXPECT_EQ(Cindy().workAmount, 0);
    EXPECT_FALSE(Cindy().working);
    EXPECT_FALSE(Object("Cindy").interactable);
    Solve();
    EXPECT_TRUE(Passed());
}

// A lift takes 1.2 s: up in 0.3 s, held 0.3 s, down again in twice the time it went up.
TEST_F(BubbaNeedsFriends2Test, ALiftTakesItsTime) {
    BothDumbbells();
    Play("tap BackTrigger\n");
    ASSERT_TRUE(Cindy().working);
    h.Advance(1.0f);
    EXPECT_TRUE(Cindy().working) << "still on its way down";
    EXPECT_FALSE(Object("BackTrigger").interactable);
    EXPECT_TRUE(h.RunUntil([&] { return !Cindy().working; }, 0.35f));
}

// While a lift plays the arms take no lift; the tapped one stays blocked until the lift ends.
TEST_F(BubbaNeedsFriends2Test, NoLiftWhileALiftPlays) {
    BothDumbbells();
    Play("tap BackTrigger\nwait 0.1\ntap FrontTrigger\n");
    EXPECT_EQ(Cindy().workAmount, 1);
    EXPECT_FALSE(Object("FrontTrigger").interactable);
    EXPECT_TRUE(Shown("CindyHead3"));
    ASSERT_TRUE(h.RunUntil([&] { return !Cindy().working; }, 3.0f));
    h.Step();
    EXPECT_TRUE(Object("FrontTrigger").interactable);
    EXPECT_TRUE(Object("BackTrigger").interactable);
    EXPECT_TRUE(Shown("CindyHead2"));
    EXPECT_EQ(Cindy().previousSide, "back");
}

// Each arm lifts from its rest to its top and comes back to rest: the front from FrontRef1 to
// FrontRef2, the back the other way round, from BackRef2 to BackRef1.
TEST_F(BubbaNeedsFriends2Test, EachArmLiftsFromItsRestToItsTop) {
    auto turnedTo = [&](const char* arm, const char* pose) {
        return std::fabs(std::remainder(Z(arm) - Z(pose), 360.0f)) < 1.0f;
    };
    BothDumbbells();
    struct Case {
        const char* trigger;
        const char* arm;
        const char* top;
        const char* rest;
    };
    for (const Case& c : {Case{"BackTrigger", "BackDumbArm", "BackRef1", "BackRef2"},
                          Case{"FrontTrigger", "FrontDumbArm", "FrontRef2", "FrontRef1"}}) {
        SCOPED_TRACE(c.trigger);
        Play(std::string("tap ") + c.trigger + "\n");
        ASSERT_TRUE(Cindy().working);
        h.Advance(0.45f);  // up in 0.3 s, held for 0.3 s
        EXPECT_TRUE(turnedTo(c.arm, c.top)) << Z(c.arm);
        ASSERT_TRUE(h.RunUntil([&] { return !Cindy().working; }, 3.0f));
        h.Step();
        EXPECT_TRUE(turnedTo(c.arm, c.rest)) << Z(c.arm);
    }
    EXPECT_FALSE(Cindy().failed);
}

// Bubba slides along the bench between where he sat and its end, whichever way the finger goes.
TEST_F(BubbaNeedsFriends2Test, BubbaSlidesBetweenHisPlaceAndTheBenchEnd) {
    const float start = Position("Bubba").x;
    const float end = Position("BubbaSlideEnd").x;
    Slide(Flat("Bubba"), {-10, 0}, 10);
    EXPECT_FLOAT_EQ(Position("Bubba").x, start) << "not left of his place";
    Slide(Flat("Bubba"), {20, 0}, 5);
    EXPECT_NEAR(Position("Bubba").x, start + 100, 0.5f);
    Slide(Flat("Bubba"), {40, 0}, 20);
    EXPECT_FLOAT_EQ(Position("Bubba").x, end);
}

// ---- level 3

class BubbaNeedsFriends3Test : public BubbaNeedsFriendsLevelTest {
protected:
    void SetUp() override { Open(3); }
    game::NF3BubbaActor& Bubba() { return LevelOf<game::NF3BubbaActor>(); }
};

TEST_F(BubbaNeedsFriends3Test, TheRegisteredSolutionWins) {
    EXPECT_THAT(TaskList(), ElementsAre("FrameFell"));
    Solve();
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 6.0f));
    EXPECT_TRUE(Shown("CatTired"));
    EXPECT_FALSE(Shown("Cat"));
    EXPECT_TRUE(Shown("RatArrived"));
    EXPECT_FALSE(Shown("RatRun"));
    EXPECT_TRUE(Shown("BubbaHead4"));
    EXPECT_TRUE(Passed());
}

// The careless try: the jump with the picture where it hangs. It falls beside the cat, the cross
// comes 1 s after it lands; then the level can be won.
TEST_F(BubbaNeedsFriends3Test, APictureThatMissesTheCatLoses) {
    Play("tap Bubba\n");
    EXPECT_TRUE(LostWithCrossAfter(1.0f, 4.0f));
    EXPECT_TRUE(Shown("Cat"));
    EXPECT_FALSE(Shown("RatArrived"));
    EXPECT_THAT(TaskList(), ElementsAre("FrameFell"));
    ASSERT_TRUE(Restarted());
    Solve();
    EXPECT_TRUE(Passed());
}

// Only a picture strictly right of the threshold knocks the cat out.
TEST_F(BubbaNeedsFriends3Test, ThePictureMustComeDownRightOfTheThreshold) {
    for (float offset : {-1.0f, 0.0f, 1.0f}) {
        SCOPED_TRACE(offset);
        Open(3);
        engine::Transform* frame = h.Get("Frame").transform();
        engine::Vector3 p = frame->position();
        p.x = Position("ThresholdPoint").x + offset;
        frame->SetPosition(p);
        Play("tap Bubba\n");
        ASSERT_TRUE(h.RunUntil([&] { return Lost(0.0f) || Shown("CatTired"); }, 4.0f));
        EXPECT_EQ(Shown("CatTired"), offset > 0.0f);
    }
}

// The jump: up to the top and down again in about a second, the shadow sized by his height on
// the way; the picture falls 1.2 s after the landing. He jumps once.
TEST_F(BubbaNeedsFriends3Test, BubbaJumpsOnceAndThePictureFallsAfterTheShake) {
    const engine::Vector3 start = Position("Bubba");
    const float frameY = Position("Frame").y;
    Play("drag Frame FrameSlideEnd\ntap Bubba\n");
    EXPECT_TRUE(Bubba().jumping);
    EXPECT_TRUE(Shown("BubbaHead2"));
    h.Advance(0.7f);
    EXPECT_LT(Apart("Bubba", "JumpReference"), 2.0f);
    EXPECT_NEAR(Scale("BubbaShadow").x, 1.0f, 0.02f) << "his height over the top's";
    h.Advance(0.7f);
    EXPECT_LT(engine::Vector3::Distance(Position("Bubba"), start), 0.5f);
    EXPECT_TRUE(Shown("BubbaHead1"));
    EXPECT_NEAR(Position("Frame").y, frameY, 8.0f) << "the picture holds, shaken, until the shake ends";
    Play("tap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Bubba().jumping; }, 1.5f));
    EXPECT_TRUE(Shown("BubbaHead3"));
    h.Advance(0.75f);
    EXPECT_NEAR(Position("Frame").y, Position("Cat").y, 0.5f);
    EXPECT_FALSE(Object("Bubba").interactable);
    EXPECT_FALSE(Bubba().jumping);
}

// The fall keeps the x the picture had when it began: a slide while it falls is undone, so a
// picture pushed past the threshold only after the jump still misses the cat.
TEST_F(BubbaNeedsFriends3Test, ASlideDuringTheFallIsUndone) {
    const float hung = Position("Frame").x;
    Play("tap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Bubba().jumping; }, 3.0f));
    Play("drag Frame FrameSlideEnd 0.2\n");
    ASSERT_TRUE(h.RunUntil([&] { return Lost(0.0f) || Shown("CatTired"); }, 1.0f));
    EXPECT_FALSE(Shown("CatTired"));
    EXPECT_FLOAT_EQ(Position("Frame").x, hung);
    EXPECT_TRUE(Lost(0.1f));
    EXPECT_THAT(TaskList(), ElementsAre("FrameFell"));
}

// The rat sent to its arrival point runs there with its running swing.
TEST_F(BubbaNeedsFriends3Test, TheRatRunsToItsPlace) {
    Play("drag Frame FrameSlideEnd\ntap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CatTired"); }, 4.0f));
    float narrowest = 1.0f;
    for (int frame = 0; frame < 20; ++frame) {
        h.Step();
        narrowest = std::min(narrowest, Scale("RatBody").x);
    }
    EXPECT_TRUE(Shown("RatRun"));
    EXPECT_LT(narrowest, 0.95f) << "the body swings as it runs";
}

// On the landing the room shakes for about half a second, then stands where it stood.
TEST_F(BubbaNeedsFriends3Test, TheRoomShakesOnTheLanding) {
    const engine::Vector3 rest = Position("Room");
    Play("tap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHead2"); }, 0.5f));
    ASSERT_TRUE(h.RunUntil([&] { return Shown("BubbaHead1"); }, 2.0f)) << "landed";
    float most = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        h.Step();
        most = std::max(most, engine::Vector3::Distance(Position("Room"), rest));
    }
    EXPECT_GT(most, 1.0f) << "shaken";
    h.Advance(0.5f);
    EXPECT_LT(engine::Vector3::Distance(Position("Room"), rest), 0.01f);
}

// The picture takes 0.7 s to fall: the cat is hit only when it has come down.
TEST_F(BubbaNeedsFriends3Test, ThePictureTakesItsTimeToFall) {
    Play("drag Frame FrameSlideEnd\ntap Bubba\n");
    ASSERT_TRUE(h.RunUntil([&] { return !Bubba().jumping; }, 3.0f));
    h.Advance(0.5f);
    EXPECT_TRUE(Shown("Cat")) << "still falling";
    EXPECT_FALSE(Shown("CatTired"));
    EXPECT_TRUE(h.RunUntil([&] { return Shown("CatTired"); }, 0.3f));
}

// While he jumps his shadow is sized by his height over the top's, frame by frame: smaller low,
// full size at the top.
TEST_F(BubbaNeedsFriends3Test, TheShadowFollowsHisHeight) {
    Play("tap Bubba\n");
    ASSERT_TRUE(Bubba().jumping);
    const float top = Position("JumpReference").y;
    for (int frame = 0; frame < 30; frame += 3) {
        SCOPED_TRACE(frame);
        h.Steps(3);
        // The shadow is sized before the frame's move: a frame behind.
        const float r = Position("Bubba").y / top;
        EXPECT_NEAR(Scale("BubbaShadow").x, r, 0.05f);
        EXPECT_NEAR(Scale("BubbaShadow").y, r, 0.05f);
    }
}

// The picture slides between where it hung and its end point, and stays there.
TEST_F(BubbaNeedsFriends3Test, ThePictureSlidesBetweenItsEnds) {
    const float start = Position("Frame").x;
    Slide(Flat("Frame"), {-10, 0}, 5);
    EXPECT_FLOAT_EQ(Position("Frame").x, start);
    Slide(Flat("Frame"), {50, 0}, 30);
    EXPECT_FLOAT_EQ(Position("Frame").x, Position("FrameSlideEnd").x);
    EXPECT_TRUE(StillUndecided(1.0f));
}

}  // namespace

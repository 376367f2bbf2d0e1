#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BubbaTiredActor.h"
#include "stories/FitnessWithBubba/ClockActor.h"
#include "stories/FitnessWithBubba/EBikeActor.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaLevelTest.h"
#include "stories/FitnessWithBubba/GroundActor.h"
#include "stories/FitnessWithBubba/RollerActor.h"
#include "stories/FitnessWithBubba/TreadMillerSpeedButtonActor.h"

namespace {

using fitnesswithbubbatest::FitnessWithBubbaLevelTest;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fwb = game::fitnesswithbubba;

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba6TheRegisteredSolutionWins) {
    Open(6);
    EXPECT_THAT(TaskList(), ElementsAre("TiredWalk"));
    EXPECT_EQ(Played("fwb6_bubba_sad"), 1);
    Solve();
    EXPECT_TRUE(Passed());
}

// A tired Bubba takes a step per tap, but only once he has got his breath back: a tap within
// 1.4 s of a step is lost without counting. The third step ends in the salad.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba6EachStepNeedsABreathFirst) {
    Open(6);
    auto& bubba = LevelOf<fwb::BubbaTiredActor>();
    EXPECT_TRUE(bubba.bubbaHeadMovementSequence.IsPlaying());
    struct Tap {
        float after;  // seconds since the previous tap
        int steps;
        const char* at;
    };
    const Tap taps[] = {{0.0f, 1, "MovePose1"}, {0.5f, 1, "MovePose1"}, {0.7f, 1, "MovePose1"},
                        {0.3f, 2, "MovePose2"}, {1.2f, 2, "MovePose2"}, {0.3f, 3, "MovePose3"}};
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.steps);
        h.Advance(tap.after);
        Play("tap Bubba\n");
        EXPECT_EQ(bubba.moveCounter, tap.steps);
        EXPECT_FALSE(bubba.bubbaHeadMovementSequence.IsActive()) << "the nodding stops with the first step";
    }
    h.Advance(0.45f);
    EXPECT_LT(Apart("Bubba", "MovePose3"), 1.0f);
    EXPECT_TRUE(Shown("BubbaFall"));
    EXPECT_FALSE(Shown("BubbaBody"));
    EXPECT_THAT(TaskList(), ElementsAre("TiredWalk"));
    h.Advance(0.5f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("CindyHead2"));
    EXPECT_NEAR(Z("Salad"), Z("SaladRef"), 0.5f);
    Play("tap Bubba\n");
    EXPECT_LT(Apart("Bubba", "MovePose3"), 1.0f) << "no step beyond the third";
    EXPECT_TRUE(Passed());
}

// A step and its breath take 1.4 s: a tap just before that is lost, one just after is the next
// step, after the first step and after the second alike.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba6TheBreathLastsOnePointFourSeconds) {
    const struct {
        int done;
        float after;
        int steps;
    } cases[] = {{1, 1.3f, 1}, {1, 1.5f, 2}, {2, 1.3f, 2}, {2, 1.5f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.after << " s after step " << c.done);
        Open(6);
        auto& bubba = LevelOf<fwb::BubbaTiredActor>();
        Play("tap Bubba\n");
        if (c.done == 2) Play("wait 1.5\ntap Bubba\n");
        ASSERT_EQ(bubba.moveCounter, c.done);
        h.Advance(c.after);
        Play("tap Bubba\n");
        EXPECT_EQ(bubba.moveCounter, c.steps);
    }
}

// The third step is a stumble: Bubba is still on his feet on the way and falls at the salad.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba6BubbaFallsAtTheSalad) {
    Open(6);
    Play("tap Bubba\nwait 1.5\ntap Bubba\nwait 1.5\ntap Bubba\n");
    ASSERT_EQ(LevelOf<fwb::BubbaTiredActor>().moveCounter, 3);
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("BubbaBody"));
    EXPECT_FALSE(Shown("BubbaFall"));
    h.Advance(0.15f);
    EXPECT_TRUE(Shown("BubbaFall"));
    EXPECT_LT(Apart("Bubba", "MovePose3"), 1.0f);
}

// The first two steps play their sound as it comes (the game's sound group silences it); the
// third step's sounds ask the sound setting.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba6WithTheSoundOffOnlyTheFirstStepsPlay) {
    SoundOff();
    Open(6);
    Solve();
    EXPECT_EQ(Played("fwb6_moving"), 2);
    EXPECT_EQ(Played("fwb6_crash_plate"), 0);
    EXPECT_EQ(Played("fwb6_bubba_sad"), 0);
    EXPECT_TRUE(Passed());
}

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba7TheRegisteredSolutionWins) {
    Open(7);
    EXPECT_THAT(TaskList(), ElementsAre("Cap", "Jacket", "Belt", "Boots"));
    Solve();
    EXPECT_EQ(h.Get("ScaleDisplay").GetComponent<engine::Text>()->text(), "92");
    EXPECT_TRUE(Passed());
}

// Every piece thrown takes exactly one off the scales and lands on the next point of the pile; the
// belt under the jacket shows only once the jacket is off.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba7EachPieceTakesOneOffTheScales) {
    Open(7);
    EXPECT_FALSE(Shown("Belt"));
    struct Piece {
        const char* name;
        const char* weight;
        const char* landing;
    };
    for (const Piece& p : {Piece{"Cap", "95", "ClothThrowPoint1"}, Piece{"Jacket", "94", "ClothThrowPoint2"},
                           Piece{"Belt", "93", "ClothThrowPoint3"}}) {
        SCOPED_TRACE(p.name);
        Play(std::string("drag ") + p.name + " LaundrySpot\n");
        EXPECT_EQ(h.Get("ScaleDisplay").GetComponent<engine::Text>()->text(), p.weight);
        EXPECT_TRUE(Shown(std::string(p.name) + "Thrown"));
        EXPECT_FALSE(Shown(std::string(p.name) + "Carried"));
        EXPECT_FALSE(Shown(std::string(p.name) + "Worn")) << "what came off stays off";
        EXPECT_EQ(h.Get(p.name).transform()->parent(), h.Get(p.landing).transform());
        h.Advance(0.65f);
        EXPECT_LT(Apart(p.name, p.landing), 0.5f);
    }
    EXPECT_TRUE(Shown("Belt"));
    EXPECT_EQ(TaskList(), std::vector<std::string>{"Boots"});
    EXPECT_TRUE(Shown("BubbaHead1"));
    Play("drag Boots LaundrySpot\n");
    h.Advance(0.55f);
    EXPECT_THAT(TaskList(), ElementsAre("Boots"));
    h.Advance(0.1f);
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("BubbaHead2"));
    EXPECT_TRUE(Shown("CindyHead1"));
    h.Advance(0.85f);
    for (const char* now : {"CindyHead2", "CindyLeftArm2", "CindyRightArm2"}) EXPECT_TRUE(Shown(now)) << now;
    EXPECT_TRUE(Passed());
}

// The last piece: Bubba beams at once, Cindy cheers up 0.8 s later.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba7CindyCheersUpJustAfterBubba) {
    Open(7);
    for (const char* piece : {"Cap", "Jacket", "Belt"}) Play(std::string("drag ") + piece + " LaundrySpot\nwait 0.65\n");
    Play("drag Boots LaundrySpot\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.0f));
    h.Advance(0.05f);
    EXPECT_TRUE(Shown("BubbaHead2"));
    h.Advance(0.7f);
    for (const char* before : {"CindyHead1", "CindyLeftArm1", "CindyRightArm1"}) EXPECT_TRUE(Shown(before)) << before;
    h.Advance(0.1f);
    for (const char* now : {"CindyHead2", "CindyLeftArm2", "CindyRightArm2"}) EXPECT_TRUE(Shown(now)) << now;
}

// Every piece sounds as it comes off; only the last makes Bubba cheer aloud.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba7OnlyTheLastPieceMakesBubbaCheer) {
    Open(7);
    const char* pieces[] = {"Cap", "Jacket", "Belt", "Boots"};
    for (const char* piece : pieces) Play(std::string("drag ") + piece + " LaundrySpot\nwait 0.7\n");
    for (const char* piece : pieces) {
        SCOPED_TRACE(piece);
        EXPECT_EQ(Played((std::string("fwb7_dress_off_") + piece).c_str()), 1);
        EXPECT_EQ(Played((std::string("fwb7_bubba_happy_") + piece).c_str()), std::string(piece) == "Boots" ? 1 : 0);
    }
}

// While a piece is carried its worn look is off Bubba; dropped short, it goes back on.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba7APieceDroppedShortGoesBackOn) {
    Open(7);
    auto& in = engine::InputSystem::Current();
    const engine::Vector2 start = At("Cap");
    in.PressTouch(0, Flat("Cap"));
    h.Step();
    in.MoveTouch(0, Flat("Cap") + engine::Vector2{150, -40});
    h.Steps(2);
    EXPECT_FALSE(Shown("CapWorn"));
    in.ReleaseTouch(0);
    h.Advance(0.3f);
    EXPECT_EQ(At("Cap"), start);
    EXPECT_TRUE(Shown("CapWorn"));
    EXPECT_EQ(h.Get("ScaleDisplay").GetComponent<engine::Text>()->text(), "96");
    EXPECT_EQ(TaskList().size(), 4u);
}

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba8TheRegisteredSolutionWins) {
    Open(8);
    EXPECT_THAT(TaskList(), ElementsAre("CountDays"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Three days, a touch each; the clock takes no touch while Bubba draws (1.2 s). The task counts
// with the third day; Bubba is sad 0.3 s later and Cindy happy a second after that.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba8EveryTouchCrossesOneDay) {
    Open(8);
    auto& clock = LevelOf<fwb::ClockActor>();
    Play("tap Clock\n");
    EXPECT_TRUE(Shown("Pen"));
    EXPECT_TRUE(Shown("MouthLiked"));
    EXPECT_TRUE(Shown("CindyMouthSad"));
    EXPECT_TRUE(Shown("BubbaEye2"));
    Play("wait 0.5\ntap Clock\n");
    EXPECT_EQ(Played("fwb8_clock"), 1) << "the clock is busy while Bubba draws";
    h.Advance(0.75f);
    EXPECT_NEAR(std::remainder(Z("Hours"), 360.0f), 0.0f, 0.5f) << "a whole day went round";
    EXPECT_TRUE(Shown("Day1Cross"));
    EXPECT_TRUE(Shown("Day1Circle"));
    EXPECT_EQ(clock.calenderCount, 1);
    for (int day = 2; day <= 3; ++day) {
        SCOPED_TRACE(day);
        Play("tap Clock\n");
        h.Advance(1.1f);
        EXPECT_FALSE(Shown("Day" + std::to_string(day) + "Cross"));
        h.Advance(0.1f);
        EXPECT_TRUE(Shown("Day" + std::to_string(day) + "Cross"));
    }
    EXPECT_TRUE(Shown("Day2Circle"));
    EXPECT_THAT(TaskList(), IsEmpty());
    EXPECT_TRUE(Shown("MouthLiked"));
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("MouthSad"));
    EXPECT_TRUE(Shown("BubbaEye3"));
    EXPECT_TRUE(Shown("CindyMouthSad"));
    h.Advance(1.0f);
    EXPECT_TRUE(Shown("CindyHappyMouth"));
    EXPECT_TRUE(Shown("CindyEye2"));
    Play("tap Clock\n");
    EXPECT_EQ(Played("fwb8_clock"), 3) << "no day is left to cross";
    EXPECT_EQ(clock.calenderCount, 3);
    EXPECT_TRUE(Passed());
}

// The last day crossed: Bubba's sad face 0.3 s later, Cindy's happy one a full second after his.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba8CindyCheersASecondAfterBubbaSulks) {
    Open(8);
    Play("tap Clock\nwait 1.25\ntap Clock\nwait 1.25\ntap Clock\n");
    ASSERT_TRUE(h.RunUntil([&] { return TaskList().empty(); }, 1.3f));
    h.Advance(0.35f);
    EXPECT_TRUE(Shown("MouthSad"));
    h.Advance(0.85f);
    EXPECT_TRUE(Shown("CindyMouthSad"));
    EXPECT_FALSE(Shown("CindyHappyMouth"));
    h.Advance(0.2f);
    EXPECT_TRUE(Shown("CindyHappyMouth"));
    EXPECT_TRUE(Shown("CindyEye2"));
}

// The first touch changes both faces: Bubba looks pleased, brows up, and Cindy's mouth turns sad.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba8TheFirstTouchChangesBothFaces) {
    Open(8);
    Play("tap Clock\n");
    EXPECT_TRUE(Swapped({{"MouthSmile", "MouthLiked"}, {"EyeBrowStraight", "EyeBrowHill"}, {"BubbaEye1", "BubbaEye2"},
                         {"CindyMouth", "CindyMouthSad"}}));
    // Her sad mouth trembles, squeezed to 0.55 of its height.
    EXPECT_NEAR(LowestOver(30, [&] { return Scale("CindyMouthSad").y; }), 0.55f, 0.02f);
}

// While Bubba draws a day the hour hand goes round once, evenly (three times would look the same at
// the end of the day, not on the way).
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba8TheHourHandGoesRoundOnceADay) {
    Open(8);
    Play("tap Clock\n");
    h.Advance(0.2f);
    // Every quarter of the day the hour hand goes a quarter back, at an even pace.
    for (int quarter = 1; quarter <= 3; ++quarter) {
        SCOPED_TRACE(quarter);
        const float hours = Z("Hours");
        h.Advance(1.1f / 4);
        EXPECT_NEAR(std::remainder(Z("Hours") - hours + 90.0f, 360.0f), 0.0f, 12.0f);
    }
}

// The e-bike: 2.8 s from its drop to its task and the free ground. The second skyline's loop
// begins 4 s into the ride (half its 8 s pass).
constexpr float kBikeSettle = 2.8f;
constexpr float kSecondBuildingBegins = 4.0f;

class FitnessWithBubba9Test : public FitnessWithBubbaLevelTest {
protected:
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }
    fwb::EBikeActor& Bike() { return LevelOf<fwb::EBikeActor>(); }
    // Drops the bike under Bubba and waits until the ground takes the finger.
    void Ride() {
        Play("drag EBike EBikeTarget\n");
        ASSERT_TRUE(h.RunUntil([&] { return Object("Ground").interactable; }, kBikeSettle + 0.1f));
    }
    // A finger on the road left of Bubba, clear of the bike wherever it is, moved `dy` screen pixels up over ten frames.
    void Tilt(float dy) {
        const engine::Vector2 from{160, 320};
        Slide(from, {0, dy / 10}, 10);
    }
    float GroundZ() { return h.Get("Ground").transform()->eulerAngles().z; }
    static float Pace(const engine::Sequence& loop) { return loop.core() ? loop.core()->timeScale : -1.0f; }
};

// From the start both wheels turn evenly; the back one goes round in 0.8 of the front one's time.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9TheBackWheelTurnsFaster) {
    Open(9);
    h.Advance(0.5f);
    const float front = Z("FrontWheel"), back = Z("BackWheel");
    h.Advance(0.1f);
    const float frontTurn = std::remainder(Z("FrontWheel") - front, 360.0f);
    const float backTurn = std::remainder(Z("BackWheel") - back, 360.0f);
    EXPECT_NEAR(frontTurn, 72.0f, 6.0f) << "a turn in 0.5 s";
    EXPECT_NEAR(backTurn / frontTurn, 1.25f, 0.03f);
}

// Left alone, the ride keeps its pace when the second skyline rolls in: nothing slows it but the
// tilted road.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9TheRideKeepsItsPaceUntilTheRoadTilts) {
    Open(9);
    Ride();
    h.Advance(kSecondBuildingBegins - kBikeSettle + 1.0f);
    ASSERT_TRUE(Bike().building2Sequence);
    EXPECT_EQ(Logged("NormalizeTheTimeScale"), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    for (const engine::Sequence* loop : {&Bike().roadLineSequence, &Bike().roadLine2Sequence, &Bike().buildingSequence,
                                         &Bike().building2Sequence, &Bike().frontWheelSequence, &Bike().backWheelSequence})
        EXPECT_FLOAT_EQ(Pace(*loop), 1.0f);
}

// Standing, Bubba's legs rest; once he sits on the bike he pedals, each leg down and up in turn.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9BubbaPedalsOnceOnTheBike) {
    Open(9);
    h.Advance(1.0f);
    EXPECT_LT(Apart("BubbaBackLeg", "BackLegRef1"), 0.5f);
    EXPECT_LT(Apart("BubbaFrontLeg", "FrontLegRef1"), 0.5f);
    Ride();
    const char* points[] = {"BackLegRef1", "BackLegRef2", "FrontLegRef1", "FrontLegRef2"};
    float nearest[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    for (int frame = 0; frame < 60; ++frame) {
        h.Step();
        for (int i = 0; i < 4; ++i)
            nearest[i] = std::min(nearest[i], Apart(i < 2 ? "BubbaBackLeg" : "BubbaFrontLeg", points[i]));
    }
    for (int i = 0; i < 4; ++i) EXPECT_LT(nearest[i], 1.0f) << points[i];
}

// Dropped, the bike bounces onto its mark in 0.3 s, then rolls under Bubba in 1 s.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9TheBikeBouncesOntoItsMark) {
    Open(9);
    Play("drag EBike EBikeTarget\n");
    EXPECT_NEAR(LowestOver(20, [&] { return Apart("EBike", "EBikeLanding"); }), 0.0f, 1.0f) << "on its mark";
    h.Advance(1.0f);
    EXPECT_LT(Apart("EBike", "EBikeEndPoint"), 0.5f);
}

TEST_F(FitnessWithBubba9Test, FitnessWithBubba9TheRegisteredSolutionWins) {
    Open(9);
    Solve();
    EXPECT_TRUE(Passed());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FitnessWithBubba9Test, FitnessWithBubba9TheBikeSettlesUnderBubbaBeforeTheRoadTilts) {
    Open(9);
    Tilt(150);
    EXPECT_FLOAT_EQ(GroundZ(), 180.0f) << "the road is still while Bubba stands";
    Play("drag EBike EBikeTarget\n");
    EXPECT_TRUE(Shown("BubbaHead2"));
    h.Advance(kBikeSettle - 0.1f);
    EXPECT_THAT(TaskList(), ElementsAre("EBike", "Slope"));
    EXPECT_FALSE(Object("Ground").interactable);
    h.Advance(0.15f);
    EXPECT_THAT(TaskList(), ElementsAre("Slope"));
    EXPECT_TRUE(Object("Ground").interactable);
    EXPECT_LT(Apart("EBike", "EBikeEndPoint"), 1.0f);
    EXPECT_EQ(Played("fwb9_bubba_haah"), 1);
}

// The road keeps within 165 to 195 degrees whatever the finger does, and snaps only strictly
// within the tolerance of its target.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9TheRoadTiltsWithinItsRange) {
    Open(9);
    Ride();
    auto& ground = LevelOf<fwb::GroundActor>();
    Tilt(-400);
    EXPECT_NEAR(GroundZ(), 195.0f, 0.01f) << "a slide down tips it the other way, to its stop";
    // One long jump of the finger leaps over the slope to the other stop, and back.
    Slide({160, 320}, {0, 400}, 1);
    EXPECT_NEAR(GroundZ(), 165.0f, 0.01f);
    EXPECT_FALSE(ground.groundRotated);
    Slide({160, 400}, {0, -400}, 1);
    EXPECT_NEAR(GroundZ(), 195.0f, 0.01f);
    Tilt(225);
    EXPECT_NEAR(GroundZ(), 172.5f, 0.05f);
    EXPECT_FALSE(ground.groundRotated) << "2.5 degrees off is outside the tolerance";
    Tilt(10);
    EXPECT_TRUE(ground.groundRotated);
    EXPECT_THAT(TaskList(), IsEmpty());
    h.Advance(0.15f);
    EXPECT_NEAR(GroundZ(), 170.0f, 0.05f);
    Tilt(-300);
    EXPECT_NEAR(GroundZ(), 170.0f, 0.05f) << "a snapped road stays";
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_EQ(Played("fwb9_slide_whistle"), 1);
}

// Tipped once the second skyline rolls, the ride's own loops slow to 0.4; the game runs on.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9ALateSlopeSlowsOnlyTheRide) {
    Open(9);
    Ride();
    h.Advance(kSecondBuildingBegins - kBikeSettle);
    ASSERT_TRUE(Bike().building2Sequence);
    Tilt(140);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    for (const engine::Sequence* loop : {&Bike().roadLineSequence, &Bike().roadLine2Sequence, &Bike().buildingSequence,
                                         &Bike().building2Sequence, &Bike().frontWheelSequence, &Bike().backWheelSequence})
        EXPECT_FLOAT_EQ(Pace(*loop), 0.4f);
    EXPECT_TRUE(Passed());
}

// Tipped before, the whole game goes slow until the second skyline's first half pass ends; then
// the game is back to speed and the ride's loops alone stay slow.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9AnEarlySlopeSlowsTheGameUntilTheSkylineRolls) {
    Open(9);
    Ride();
    Tilt(140);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    EXPECT_FLOAT_EQ(Pace(Bike().roadLineSequence), 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return engine::Time::timeScale() == 1.0f; }, 3.0f));
    EXPECT_EQ(Logged("NormalizeTheTimeScale"), 1);
    EXPECT_FLOAT_EQ(Pace(Bike().roadLineSequence), 0.4f);
    EXPECT_FLOAT_EQ(Pace(Bike().building2Sequence), 0.4f);
    EXPECT_TRUE(Passed());
}

// Leaving the ride while it slows the whole game gives the game its speed back.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9LeavingTheRideGivesTheGameItsSpeedBack) {
    Open(9);
    Ride();
    Tilt(140);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    Open(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    h.Advance(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The bike put away while it slows the whole game, switched off or taken off the scene, gives the
// game its speed back at once; the rest of the level runs on.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9ARideTakenAwayGivesTheGameItsSpeedBack) {
    const struct {
        const char* how;
        void (*takeAway)(fwb::EBikeActor&);
    } ways[] = {
        {"switched off", [](fwb::EBikeActor& bike) { bike.gameObject()->SetActive(false); }},
        {"removed", [](fwb::EBikeActor& bike) { engine::Object::Destroy(&bike); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        Open(9);
        Ride();
        Tilt(140);
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
        way.takeAway(Bike());
        h.Step();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        h.Advance(2.0f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_TRUE(Passed()) << "the ground's task still won the level";
    }
}

// A slowed ride whose second road line has not begun yet (a scene with the road's half pass the
// longer): that loop starts slowed like the others.
TEST_F(FitnessWithBubba9Test, FitnessWithBubba9ALoopBegunAfterTheSlowDownIsSlowToo) {
    Open(9);
    using stories::agentbubba::Point;
    engine::Transform* root = LevelOf<game::LevelTaskOfficer>().levelObjectsContainer.get();
    auto* bike = engine::GameObject::Create("SecondBike", root)->AddComponent<fwb::EBikeActor>();
    bike->roadLine1 = Point(root, "L1", {});
    bike->roadLine2 = Point(root, "L2", {});
    bike->roadLineStartPoint = Point(root, "LS", {-100, 0});
    bike->roadLineEndPoint = Point(root, "LE", {100, 0});
    bike->building1 = Point(root, "B1", {});
    bike->building2 = Point(root, "B2", {});
    bike->buildingStartPoint = Point(root, "BS", {-100, 0});
    bike->buildingEndPoint = Point(root, "BE", {100, 0});
    bike->roadLineMoveDuration = 4.0f;
    bike->buildingMoveDuration = 1.0f;
    h.Step();
    h.Advance(0.6f);
    ASSERT_TRUE(bike->building2Sequence);
    ASSERT_FALSE(bike->roadLine2Sequence);
    bike->SlowDown();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return static_cast<bool>(bike->roadLine2Sequence); }, 2.0f));
    EXPECT_FLOAT_EQ(Pace(bike->roadLine2Sequence), 0.4f);
    EXPECT_FLOAT_EQ(Pace(bike->roadLineSequence), 0.4f);
}

TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba10TheRegisteredSolutionWins) {
    Open(10);
    EXPECT_THAT(TaskList(), ElementsAre("Anchor", "Roller", "Roller", "Speed"));
    Solve();
    EXPECT_TRUE(Passed());
}

// The lock pin only goes up, and snaps the moment it is near its place, the finger still down.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba10TheLockPinOnlyGoesUp) {
    Open(10);
    const engine::Vector2 start = At("TreadMillAnchor");
    const engine::Vector2 finger = Flat("TreadMillAnchor");
    Slide(finger, {0, -8}, 10);
    Slide(finger, {12, 0}, 10);
    EXPECT_EQ(At("TreadMillAnchor"), start);
    Slide(finger, {0, 20}, 7, false);
    EXPECT_LT(Apart("TreadMillAnchor", "AnchorTarget"), 30.0f);
    EXPECT_FALSE(Object("TreadMillAnchor").interactable);
    EXPECT_FALSE(Object("Roller1").interactable);
    h.Advance(0.12f);
    EXPECT_LT(Apart("TreadMillAnchor", "AnchorTarget"), 0.5f);
    EXPECT_THAT(TaskList(), ElementsAre("Roller", "Roller", "Speed"));
    EXPECT_TRUE(Object("Roller1").interactable);
    EXPECT_TRUE(Object("Roller2").interactable);
    engine::InputSystem::Current().ReleaseTouch(0);
    h.Steps(2);
}

// Short of its place the pin follows the finger upward one for one (its coefficient is 1).
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba10ThePinFollowsTheFinger) {
    Open(10);
    const engine::Vector3 start = Position("TreadMillAnchor");
    Slide(Flat("TreadMillAnchor"), {0, 5}, 4);
    EXPECT_NEAR(Position("TreadMillAnchor").y - start.y, 20.0f, 0.01f);
    EXPECT_FLOAT_EQ(Position("TreadMillAnchor").x, start.x);
    EXPECT_TRUE(Object("TreadMillAnchor").interactable) << "not there yet";
}

// From the start the belt's lines light one by one, a line every 0.15 s.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba10TheBeltFlickersAtItsPace) {
    Open(10);
    ASSERT_TRUE(Shown("BeltLine1"));
    EXPECT_FALSE(Shown("BeltLine2"));
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("BeltLine2"));
    h.Advance(0.1f);
    EXPECT_TRUE(Shown("BeltLine2"));
    EXPECT_FALSE(Shown("BeltLine3"));
}

// Bubba runs only once both rollers are off, whichever goes first; the button lights up then.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba10BubbaRunsOnceBothRollersAreOff) {
    for (const auto& order : {std::pair{"Roller1", "Roller2"}, std::pair{"Roller2", "Roller1"}}) {
        SCOPED_TRACE(order.first);
        Open(10);
        Play("drag TreadMillAnchor AnchorTarget\nwait 0.2\n");
        Play(std::string("drag ") + order.first + " RollerBox\nwait 0.3\n");
        EXPECT_THAT(TaskList(), ElementsAre("Roller", "Speed"));
        EXPECT_TRUE(Shown("BubbaHead1"));
        EXPECT_FALSE(h.Get("SpeedButton").GetComponent<engine::Image>()->enabled());
        EXPECT_TRUE(LevelOf<fwb::RollerActor>().rollerBodyMover->bubbaRollSequence.IsPlaying());
        Play(std::string("drag ") + order.second + " RollerBox\nwait 0.3\n");
        EXPECT_THAT(TaskList(), ElementsAre("Speed"));
        EXPECT_TRUE(Shown("BubbaHead2"));
        EXPECT_TRUE(Shown("CindyHead2"));
        EXPECT_TRUE(h.Get("SpeedButton").GetComponent<engine::Image>()->enabled());
        EXPECT_TRUE(Object("SpeedButton").interactable);
        auto* last = h.Get(order.second).GetComponent<fwb::RollerActor>();
        EXPECT_EQ(LevelOf<fwb::TreadMillerSpeedButtonActor>().relatedRollerActor.get(), last);
        EXPECT_FALSE(last->rollerBodyMover->bubbaRollSequence.IsActive());
        EXPECT_TRUE(last->bubbaRunSequence.IsPlaying());
        EXPECT_EQ(h.Get(order.second).transform()->parent()->parent(), h.Get("RollerBox").transform());
    }
}

// Every press stops the roller's belt loop before it starts the faster one: one loop of it runs.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba10EachPressReplacesTheBeltLoop) {
    Open(10);
    Play("drag TreadMillAnchor AnchorTarget\nwait 0.2\ndrag Roller1 RollerBox\nwait 0.3\ndrag Roller2 RollerBox\nwait 0.3\n");
    auto* roller = h.Get("Roller2").GetComponent<fwb::RollerActor>();
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        const engine::Sequence before = roller->treadMillMoveSequence;
        Play("tap SpeedButton\n");
        if (before) {
            EXPECT_FALSE(before.IsActive()) << "the slower loop still runs";
        }
        EXPECT_TRUE(roller->treadMillMoveSequence.IsPlaying());
        h.Advance(0.3f);
        if (before) {
            EXPECT_FALSE(before.IsActive());
        }
    }
}

// After the third press the light blinks: on for half a second, off for half a second.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba10TheLightBlinksEveryHalfSecond) {
    Open(10);
    Play("drag TreadMillAnchor AnchorTarget\nwait 0.2\ndrag Roller1 RollerBox\nwait 0.3\ndrag Roller2 RollerBox\nwait 0.3\n");
    Play("tap SpeedButton\ntap SpeedButton\ntap SpeedButton\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("LightOn"); }, 0.1f));
    // Looked at in the middle of each half second.
    h.Advance(0.25f);
    for (bool on : {true, false, true, false, true}) {
        SCOPED_TRACE(on);
        EXPECT_EQ(Shown("LightOn"), on);
        EXPECT_EQ(Shown("LightOff"), !on);
        h.Advance(0.5f);
    }
}

// Each press lights one more segment, halves the belt's step and makes the run 1.2 times as fast;
// the third is the end.
TEST_F(FitnessWithBubbaLevelTest, FitnessWithBubba10ThreePressesOfTheSpeedButton) {
    Open(10);
    EXPECT_FALSE(Object("SpeedButton").interactable) << "dark before Bubba stands on the belt";
    Play("drag TreadMillAnchor AnchorTarget\nwait 0.2\ndrag Roller1 RollerBox\nwait 0.3\ndrag Roller2 RollerBox\nwait 0.3\n");
    auto& button = LevelOf<fwb::TreadMillerSpeedButtonActor>();
    auto* roller = h.Get("Roller2").GetComponent<fwb::RollerActor>();
    auto* mover = h.Get("Roller1").GetComponent<fwb::RollerActor>();
    struct Press {
        const char* bar;
        float r, g, b;
        float step;
    };
    const Press presses[] = {{"YellowBar1", 214, 184, 62, 0.075f}, {"OrangeBar1", 235, 112, 46, 0.0375f},
                             {"RedBar1", 229, 54, 49, 0.01875f}};
    float pace = 1.0f;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.bar);
        Play("tap SpeedButton\n");
        pace *= 1.2f;
        const engine::Color c = h.Get(p.bar).GetComponent<engine::Image>()->color();
        EXPECT_NEAR(c.r, p.r / 255, 1e-4f);
        EXPECT_NEAR(c.g, p.g / 255, 1e-4f);
        EXPECT_NEAR(c.b, p.b / 255, 1e-4f);
        EXPECT_FLOAT_EQ(roller->treadMillOneLoopDuration, p.step);
        EXPECT_NEAR(roller->RunPace(), pace, 1e-4f);
        EXPECT_TRUE(roller->treadMillMoveSequence.IsPlaying());
    }
    EXPECT_FLOAT_EQ(mover->treadMillOneLoopDuration, 0.15f) << "the body mover's belt keeps its pace";
    EXPECT_TRUE(mover->treadMillMoveSequence.IsPlaying());
    EXPECT_EQ(button.speedLevelCounter, 3);
    EXPECT_FALSE(Object("SpeedButton").interactable);
    EXPECT_TRUE(Shown("BubbaHead3"));
    EXPECT_TRUE(Shown("LightOn"));
    EXPECT_THAT(TaskList(), ElementsAre("Speed"));
    h.Advance(0.45f);
    EXPECT_TRUE(Shown("CindyHead3"));
    EXPECT_THAT(TaskList(), IsEmpty());
    h.Advance(0.1f);
    EXPECT_FALSE(Shown("LightOn")) << "the light blinks";
    Play("tap SpeedButton\n");
    EXPECT_EQ(button.speedLevelCounter, 3);
    EXPECT_TRUE(Passed());
}

}  // namespace

#include <gmock/gmock.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion11_CarActor.h"
#include "stories/AlienInvasion/AlienInvasion11_OilDrumActor.h"
#include "stories/AlienInvasion/AlienInvasion11_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion12_HumanActor.h"
#include "stories/AlienInvasion/AlienInvasion12_LampActor.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"

namespace {

using AlienLevelTest = alientest::AlienInvasionLevelTest;
using stories::agentbubba::ScreenPoint;
using testing::ElementsAre;

class AlienInvasion11Test : public AlienLevelTest {
protected:
    float SmithY() { return h.Get("Smith").transform()->position().y; }
    // The finger on Smith, moved by `dy` screen pixels (down is negative) and lifted.
    void PullSmith(float dy) {
        const engine::Vector2 at = Rect("Smith").anchoredPosition();
        Play("drag Smith " + ScreenPoint({at.x, at.y + dy}) + "\n");
    }
    game::AlienInvasion11_OilDrumActor& Drum() { return LevelOf<game::AlienInvasion11_OilDrumActor>(); }
};

TEST_F(AlienInvasion11Test, TheRegisteredSolutionWins) {
    Open(11);
    EXPECT_THAT(TaskList(), ElementsAre("FuelGiven"));
    Solve();
    EXPECT_TRUE(Passed());
}

// Smith follows the finger up and down one to one, between the road and where he stood; passing
// below the mark calls the car, and later slides move him no more.
TEST_F(AlienInvasion11Test, SmithFollowsTheFingerDownToTheRoad) {
    const float start = 200.0f + 960.0f;
    struct Case {
        float dy, y;
        bool called;
    } cases[] = {{-50, start - 50, false}, {-150, start - 150, false}, {100, start, false}, {-159, start - 159, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        Open(11);
        PullSmith(c.dy);
        EXPECT_NEAR(SmithY(), c.y, 1.0f);
        EXPECT_EQ(LevelOf<game::AlienInvasion11_SmithActor>().carCalled, c.called);
    }
    Open(11);
    PullSmith(-170);
    EXPECT_TRUE(LevelOf<game::AlienInvasion11_SmithActor>().carCalled);
    h.Advance(0.35f);
    EXPECT_NEAR(SmithY(), h.Get("SmithBottomRef").transform()->position().y, 0.5f);
    EXPECT_TRUE(Shown("SmithHandWaving"));
    h.Advance(0.5f);
    EXPECT_FALSE(Object("Smith").interactable);
    PullSmith(100);
    EXPECT_NEAR(SmithY(), h.Get("SmithBottomRef").transform()->position().y, 0.5f);
    // Still touchable while he waves, he follows the finger no more.
    Open(11);
    PullSmith(-170);
    h.Advance(0.35f);
    PullSmith(100);
    EXPECT_NEAR(SmithY(), h.Get("SmithBottomRef").transform()->position().y, 0.5f);
}

// The car passes again and again until it is called; then it comes back and stops, and only then
// the drum can take fuel. Its fuel lid opens when the drum gets there.
TEST_F(AlienInvasion11Test, TheDrumTakesFuelOnlyFromTheStoppedCar) {
    Open(11);
    const float startX = h.Get("PassingCar").transform()->position().x;
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("PassingCar").transform()->position().x > 1000.0f; }, 1.0f));
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("PassingCar").transform()->position().x < startX + 1.0f; }, 2.5f));
    // One pass every 2.63 s: a 0.3 s wait, the 0.33 s drive, 2 s gone.
    const float back = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("PassingCar").transform()->position().x > 1000.0f; }, 1.0f));
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("PassingCar").transform()->position().x < startX + 1.0f; }, 3.0f));
    EXPECT_NEAR(engine::Time::time() - back, 0.3f + 0.33f + 2.0f, 0.05f);
    EXPECT_GE(Played("alien11_car_pass"), 2);
    Play("tap SmithsCar\n");
    EXPECT_FALSE(Shown("OilDrum")) << "the trunk opens first";
    Play("waitfor OilDrum\n");
    h.Advance(0.3f);
    EXPECT_LT(Apart("OilDrum", "OilDrumAppearRef"), 0.5f);
    EXPECT_FALSE(Object("SmithsCar").interactable);
    Play("drag OilDrum FuelTakeRef\n");
    EXPECT_TRUE(Drum().firstTask) << "the car is not there yet";
    PullSmith(-200);
    h.Advance(0.5f);
    EXPECT_FALSE(Object("OilDrum").interactable) << "still braking";
    ASSERT_TRUE(h.RunUntil([&] { return Object("OilDrum").interactable; }, 2.0f));
    EXPECT_TRUE(Object("PassingCar").interactable);
    EXPECT_LT(Apart("PassingCar", "PassingCarStopRef"), 1.0f);
    EXPECT_EQ(Played("alien11_car_brake"), 1);
    EXPECT_FALSE(Shown("PassingCarFuelLidOpen"));
    Play("drag OilDrum FuelTakeRef\n");
    const float dropped = engine::Time::time();
    EXPECT_TRUE(Shown("PassingCarFuelLidOpen"));
    EXPECT_FALSE(Object("OilDrum").interactable);
    h.Advance(0.3f);
    EXPECT_TRUE(Shown("FuelTaken"));
    ASSERT_TRUE(h.RunUntil([&] { return Object("OilDrum").interactable; }, 3.5f));
    EXPECT_NEAR(engine::Time::time() - dropped, 0.2f + 5 * 0.3f, 0.05f) << "five pumps";
    EXPECT_FALSE(Shown("FuelTaken"));
    EXPECT_FALSE(Drum().firstTask);
    EXPECT_NEAR(h.Get("OilDrum").transform()->localScale().x, 0.8f, 0.01f);
    EXPECT_EQ(Object("OilDrum").targetObject.get(), &h.Get("FuelGiveRef"));
}

// Called, the car's whole stop is eased out: it is back from the left at once and stands at its
// stop well within the 1.6 s that the steps alone would take.
TEST_F(AlienInvasion11Test, TheCalledCarBrakesHard) {
    Open(11);
    PullSmith(-200);
    const float stop = h.Get("PassingCarStopRef").transform()->position().x;
    ASSERT_TRUE(h.RunUntil([&] { return h.Get("PassingCar").transform()->position().x < stop - 50.0f; }, 1.0f));
    const float back = engine::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return Object("OilDrum").interactable; }, 2.0f));
    EXPECT_LT(engine::Time::time() - back, 1.2f);
    EXPECT_LT(Apart("PassingCar", "PassingCarStopRef"), 1.0f);
}

// Dropped short of Smith's car, the full drum goes back to the stopped car; poured in, Smith
// walks back glad and the car starts 1.5 s later, which wins.
TEST_F(AlienInvasion11Test, TheFuelGoesIntoSmithsCar) {
    Open(11);
    Play("tap SmithsCar\nwaitfor OilDrum\n");
    PullSmith(-200);
    ASSERT_TRUE(h.RunUntil([&] { return Object("OilDrum").interactable; }, 3.0f));
    Play("drag OilDrum FuelTakeRef\n");
    ASSERT_TRUE(h.RunUntil([&] { return Object("OilDrum").interactable; }, 3.5f));
    Play("drag OilDrum " + ScreenPoint({-400, 600}) + "\n");
    h.Advance(0.3f);
    EXPECT_LT(Apart("OilDrum", "FuelTakeRef"), 1.0f);
    EXPECT_THAT(TaskList(), ElementsAre("FuelGiven"));
    Play("drag OilDrum FuelGiveRef\n");
    EXPECT_TRUE(Shown("SmithsCarFuelLidOpen"));
    h.Advance(0.25f);
    EXPECT_TRUE(Shown("FuelGiven"));
    EXPECT_TRUE(Shown("SmithFaceGlad"));
    EXPECT_TRUE(Shown("SmithHandThumbUp"));
    h.Advance(0.9f);
    EXPECT_NEAR(SmithY(), 200.0f + 960.0f, 0.5f) << "back where he stood";
    EXPECT_EQ(Played("alien11_car_start"), 0);
    EXPECT_THAT(TaskList(), ElementsAre("FuelGiven"));
    h.Advance(0.45f);
    EXPECT_EQ(Played("alien11_car_start"), 0) << "1.5 s after the pouring began";
    h.Advance(0.15f);
    EXPECT_EQ(Played("alien11_car_start"), 1);
    EXPECT_TRUE(TaskList().empty());
    // The engine runs: the car shakes to its offset and back, and the exhaust puffs.
    ASSERT_TRUE(h.RunUntil([&] { return Apart("SmithsCar", "SmithsCarVibrateRef") < 0.5f; }, 0.2f));
    ASSERT_TRUE(h.RunUntil([&] { return Apart("SmithsCar", "SmithsCarVibrateRef") > 3.0f; }, 0.2f));
    EXPECT_GT(h.Get("SmithsCarSmoke").GetComponent<engine::Image>()->color().a, 0.0f);
    EXPECT_TRUE(Passed());
}

class AlienInvasion12Test : public AlienLevelTest {
protected:
    void Steer(float degrees) {
        h.Get("Steering").transform()->SetEulerAngles({0, 0, degrees});
    }
    // The finger on the steering wheel, slid by `dy` screen pixels (up is positive).
    void SlideSteering(float dy) { Play("drag Steering " + ScreenPoint({0, -780 + dy}) + "\n"); }
};

TEST_F(AlienInvasion12Test, TheRegisteredSolutionWins) {
    Open(12);
    EXPECT_THAT(TaskList(), ElementsAre("LampDown"));
    Solve();
    EXPECT_TRUE(Shown("CarCrash"));
    EXPECT_FALSE(Shown("Aliens"));
    EXPECT_TRUE(Passed());
}

// Straight ahead the car runs into the jumping human: it stops there and the level is lost; the
// answer then still wins.
TEST_F(AlienInvasion12Test, StraightAheadHitsTheHuman) {
    Open(12);
    Play("tap Pedal\n");
    EXPECT_EQ(Played("alien12_wrong_run"), 1);
    EXPECT_TRUE(LostWithCrossAfter(0.5f, 0.6f));
    EXPECT_TRUE(LevelOf<game::AlienInvasion12_HumanActor>().crashed);
    EXPECT_FALSE(LevelOf<game::AlienInvasion12_LampActor>().crashed);
    const engine::Vector3 stopped = h.Get("Car").transform()->position();
    h.Advance(0.3f);
    EXPECT_LT(engine::Vector3::Distance(h.Get("Car").transform()->position(), stopped), 0.5f);
    EXPECT_NEAR(Z("Human"), 270.0f, 0.5f);
    EXPECT_LT(Apart("Human", "HumanFallRef"), 1.0f) << "his jump ended with the hit";
    EXPECT_GT(Apart("Car", "CarTargetPointRef"), 50.0f) << "the car stopped at him";
    ASSERT_TRUE(Restarted());
    h.Step();
    Solve();
    EXPECT_TRUE(Passed());
}

// Into the lamp: the car stops where it hit and lies wrecked, smoking, under a flash; the lamp
// falls for 0.2 s, and only then are the aliens crushed and the task done.
TEST_F(AlienInvasion12Test, TheLampFallsOnTheAliens) {
    Open(12);
    Steer(140);
    Play("tap Pedal\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CarCrash"); }, 1.0f));
    const engine::Vector3 crashed = Position("Car");
    EXPECT_THAT(TaskList(), ElementsAre("LampDown"));
    EXPECT_TRUE(Shown("Aliens"));
    h.Advance(0.1f);
    EXPECT_GT(Scale("HitSign").x, 0.3f);
    h.Advance(0.15f);
    EXPECT_TRUE(TaskList().empty());
    EXPECT_FALSE(Shown("Aliens"));
    EXPECT_LT(engine::Vector3::Distance(Position("Car"), crashed), 0.5f) << "stopped where it hit";
    EXPECT_GT(h.Get("CarSmoke1").GetComponent<engine::Image>()->color().a, 0.5f);
}

// The car stays on the lamp's foot after the crash: the lamp falls once, and the wreck is heard once.
TEST_F(AlienInvasion12Test, TheLampFallsOnlyOnce) {
    Open(12);
    Steer(140);
    Play("tap Pedal\n");
    ASSERT_TRUE(h.RunUntil([&] { return Shown("CarCrash"); }, 1.0f));
    h.Advance(1.0f);
    EXPECT_EQ(Played("alien12_crash"), 1);
    EXPECT_TRUE(Passed());
}

// The steering turns with the finger's vertical travel and stops at its two bounds.
TEST_F(AlienInvasion12Test, TheSteeringTurnsBetweenItsBounds) {
    struct Case {
        float dy, z;
    } cases[] = {{100, 110}, {150, 120}, {400, 140}, {-100, 70}, {-400, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        Open(12);
        SlideSteering(c.dy);
        EXPECT_NEAR(Z("Steering"), c.z, 0.6f);
    }
}

// The run's sound is chosen by the angle alone, before the car moves: from 127.9 degrees the
// glad one, whatever the car then hits.
TEST_F(AlienInvasion12Test, TheRunsSoundFollowsTheAngle) {
    struct Case {
        float z;
        bool correct;
    } cases[] = {{90, false}, {120, false}, {127.85f, false}, {127.95f, true}, {135, true}, {140, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        Open(12);
        Steer(c.z);
        const int correct = Played("alien12_correct_run"), wrong = Played("alien12_wrong_run");
        Play("tap Pedal\n");
        EXPECT_EQ(Played("alien12_correct_run") - correct, c.correct ? 1 : 0);
        EXPECT_EQ(Played("alien12_wrong_run") - wrong, c.correct ? 0 : 1);
    }
}

// Turned only half way, the car passes both and stands at its point: nothing is decided, and the
// pedal works no more.
TEST_F(AlienInvasion12Test, AHalfTurnEndsWithNoResult) {
    Open(12);
    SlideSteering(100);
    Play("tap Pedal\n");
    h.Advance(0.6f);
    EXPECT_LT(Apart("Car", "CarTargetPointRef"), 0.5f);
    EXPECT_TRUE(Shown("Car"));
    EXPECT_TRUE(StillUndecided(3.0f));
    EXPECT_FALSE(Object("Pedal").interactable);
    Play("tap Pedal\n");
    EXPECT_EQ(Played("alien12_wrong_run"), 1);
}

// The human and the lamp watch the car from the start, also while it stands.
TEST_F(AlienInvasion12Test, ACarStandingOnTheHumanLoses) {
    Open(12);
    h.Get("Human").transform()->SetPosition(h.Get("Car").transform()->position());
    EXPECT_TRUE(Lost(0.2f));
    EXPECT_TRUE(LevelOf<game::AlienInvasion12_HumanActor>().crashed);
}

}  // namespace

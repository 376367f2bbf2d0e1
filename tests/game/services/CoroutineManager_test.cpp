/*
 * Runs the manager's coroutines on a simulated engine clock and checks on which frame their
 * callbacks fire. Callbacks built by the fixture append to a shared log, numbered from the frame
 * in which the latest routine was started. The table-driven cases build a routine inside the
 * running test, step a fixed number of frames and compare the whole log, so a missing, late or
 * extra call fails. The separate tests cover lerp rounding, the physics step, a paused clock, and
 * what owners, stopping and quitting do to a routine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/services/CoroutineManager.h"
#include "game/services/TimeHelper.h"
#include "testkit/core/EngineHarness.h"

using namespace game;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Frames of a quarter second: sums of them are exact, so the boundaries are exact too.
constexpr float kStep = 0.25f;

class Owner : public engine::Behaviour {};

class RoutineFixture : public testing::Test {
public:
    std::vector<std::string> log;
    testkit::EngineHarness h;
    int startFrame = 0;

    // One quarter-second frame passes first, so a routine started in a test already sees a frame
    // of kStep behind it. The delay cases count that starting step.
    RoutineFixture() { h.Step(kStep); }

    // "<frames since start>:<what>"
    std::function<void()> Note(std::string what) {
        // The frame count and startFrame are read when the callback runs, not when it is made, so
        // a note may be built before Start sets the origin.
        return [this, what] { log.push_back(std::to_string(engine::Time::frameCount() - startFrame) + ":" + what); };
    }
    engine::Coroutine Start(engine::Routine routine, Ref<Behaviour> owner = nullptr) {
        // Must be set before the routine starts: its first stretch can run inside the call, and
        // those notes have to read "0:".
        startFrame = engine::Time::frameCount();
        return CoroutineManagerExtensions::StartCoroutine(std::move(routine), owner);
    }
};

using Factory = std::function<engine::Routine(RoutineFixture&)>;

struct TimingCase {
    const char* name;
    // A factory rather than a routine, because the table is built before a fixture exists for the
    // callbacks to refer to.
    Factory make;
    int frames;
    std::vector<std::string> expected;
};

// Stays true once reached, since it compares with >=. After(f, 2) is false on frames 0 and 1 and
// true from frame 2 on. It holds the fixture by reference and reads startFrame at each call.
std::function<bool()> After(RoutineFixture& f, int frames) {
    return [&f, frames] { return engine::Time::frameCount() - f.startFrame >= frames; };
}

std::vector<TimingCase> TimingCases() {
    using CM = CoroutineManager;
    // Frame numbers follow from kStep: a period of 1.0 s is 4 frames and a length of 3.0 s is 12,
    // hence ticks at 0, 4 and 8 and the end at 12.
    return {
        {"DelayOfZeroWaitsOneFrame", [](auto& f) { return CM::RunDelayedCoroutine(0.0f, f.Note("action")); }, 3, {"1:action"}},
        {"DelayCountsTheStartingStep", [](auto& f) { return CM::RunDelayedCoroutine(0.5f, f.Note("action")); }, 4, {"2:action"}},
        {"InterruptedDelayRunsItsActionAtOnce",
         [](auto& f) { return CM::RunDelayedCoroutine(5.0f, f.Note("action"), [] { return true; }); }, 2, {"0:action"}},
        {"InterruptLaterShortensTheDelay",
         [](auto& f) { return CM::RunDelayedCoroutine(5.0f, f.Note("action"), After(f, 2)); }, 4, {"2:action"}},
        {"FramesOfZeroRunAtOnce", [](auto& f) { return CM::RunDelayedInFramesCoroutine(f.Note("action"), 0); }, 2, {"0:action"}},
        {"FramesDelay", [](auto& f) { return CM::RunDelayedInFramesCoroutine(f.Note("action"), 3); }, 5, {"3:action"}},
        {"LerpOfZeroDurationEndsAtOnce",
         [](auto& f) {
             // With no duration the value 0 is skipped: one call with 1, then completion, both in
             // the starting frame.
             return CM::LerpCoroutine([&f](float v) { f.Note("lerp " + std::to_string(v))(); }, f.Note("done"), {}, {},
                                      0.0f, false);
         },
         2, {"0:lerp 1.000000", "0:done"}},
        {"LerpStepsToExactlyOne",
         [](auto& f) {
             return CM::LerpCoroutine([&f](float v) { f.Note("lerp " + std::to_string(v))(); }, f.Note("done"), {}, {},
                                      0.5f, false);
         },
         4, {"0:lerp 0.000000", "1:lerp 0.500000", "2:lerp 1.000000", "2:done"}},
        {"InterruptedLerpCompletesWithoutTheFinalValue",
         [](auto& f) {
             // The interrupt turns true on frame 1, so that frame brings no further value, yet the
             // completion callback still runs.
             return CM::LerpCoroutine([&f](float v) { f.Note("lerp " + std::to_string(v))(); }, f.Note("done"),
                                      After(f, 1), {}, 1.0f, false);
         },
         4, {"0:lerp 0.000000", "1:done"}},
        {"EveryUpdateForAWhile",
         [](auto& f) { return CM::RunInEveryUpdateForAWhileCoroutine(0.5f, f.Note("tick"), f.Note("done")); }, 4,
         {"0:tick", "1:tick", "2:done"}},
        {"InterruptedEveryUpdateSkipsCompleted",
         [](auto& f) { return CM::RunInEveryUpdateForAWhileCoroutine(5.0f, f.Note("tick"), f.Note("done"), After(f, 1)); },
         4, {"0:tick"}},
        {"PeriodicForAWhile",
         [](auto& f) { return CM::RunPeriodicallyForAWhileCoroutine(3.0f, 1.0f, f.Note("tick"), 0.0f, f.Note("done")); },
         14, {"0:tick", "4:tick", "8:tick", "12:done"}},
        {"PeriodicAfterAFirstDelay",
         [](auto& f) { return CM::RunPeriodicallyForAWhileCoroutine(1.0f, 0.5f, f.Note("tick"), 0.5f, f.Note("done")); },
         10, {"2:tick", "4:tick", "6:done"}},
        {"PeriodicInterruptedTicksOnceMoreWithoutCompleting",
         [](auto& f) {
             // The interrupt on frame 2 cuts short the four-frame wait for the next tick. One tick
             // follows at once, and "done" is left out.
             return CM::RunPeriodicallyForAWhileCoroutine(3.0f, 1.0f, f.Note("tick"), 0.0f, f.Note("done"), After(f, 2));
         },
         8, {"0:tick", "2:tick"}},
        {"ForeverUntilInterrupted",
         [](auto& f) { return CM::RunForeverInEveryUpdateCoroutine(f.Note("tick"), f.Note("done"), After(f, 2)); }, 5,
         {"0:tick", "1:tick", "2:done"}},
        {"WaitForFrames",
         [](auto& f) -> engine::Routine {
             // The fixture is passed as a parameter, not captured: a coroutine keeps its
             // parameters in its own frame, while captures would die with this temporary lambda
             // before the first resume.
             return [](RoutineFixture& fx) -> engine::Routine {
                 co_await CoroutineManager::WaitForFramesCoroutine(2);
                 fx.Note("after")();
             }(f);
         },
         4, {"2:after"}},
    };
}

class RoutineTimingTest : public RoutineFixture, public testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTimingTest, RunsAtTheExpectedFrames) {
    const TimingCase& c = GetParam();
    Start(c.make(*this));
    // The frame counts in the table run past the last expected entry, so a callback that fires
    // again afterwards is caught too.
    h.Steps(c.frames, kStep);
    EXPECT_THAT(log, ElementsAreArray(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Routines, RoutineTimingTest, testing::ValuesIn(TimingCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineFixture, LerpOfOneSecondAtSixtyFramesEndsOnExactlyOne) {
    std::vector<float> values;
    int completed = 0;
    // Replaces the fixture's quarter-second frame with one of default length, so the lerp does not
    // begin on a long step.
    h.Step();
    Start(CoroutineManager::LerpCoroutine([&](float v) { values.push_back(v); }, [&] { ++completed; }, {}, {}, 1.0f, false));
    h.Steps(70);
    ASSERT_GE(values.size(), 61u);
    // Sixty steps plus the starting 0 make 61 values. One more is allowed because summed float
    // steps may land just short of 1.
    EXPECT_LE(values.size(), 62u);
    EXPECT_EQ(values.front(), 0.0f);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(RoutineFixture, LerpOnThePhysicsStepAdvancesByTheFixedStep) {
    std::vector<float> values;
    h.Step();
    Start(CoroutineManager::LerpCoroutine([&](float v) { values.push_back(v); }, {}, {}, {}, 1.0f, true));
    h.Steps(80);
    // An ASSERT, because the next check indexes the first two values. One second at 0.02 s is 50
    // steps, or 51 values with the starting one.
    ASSERT_GE(values.size(), 3u);
    EXPECT_NEAR(values[1] - values[0], 0.02f, 1e-5f) << "one fixed step of 0.02 s per call";
    EXPECT_GE(values.size(), 50u);
    EXPECT_LE(values.size(), 52u);
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(RoutineFixture, LerpWithoutAnActionLogsAndEnds) {
    Start(CoroutineManager::LerpCoroutine(nullptr, Note("done"), {}, {}, 1.0f, false));
    h.Step(kStep);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "LerpCoroutine --> lerpAction cannot be null!"));
}

TEST_F(RoutineFixture, UnscaledClockRunsWhileGameTimeIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    Start(CoroutineManager::RunDelayedCoroutine(0.5f, Note("unscaled"), {}, TimeHelper::UnscaledDeltaTimeFunc()));
    Start(CoroutineManager::RunDelayedCoroutine(0.5f, Note("scaled")));
    // Ten frames are 2.5 s of unscaled time, far beyond both delays, so the missing "scaled" entry
    // comes from the zero time scale and not from stopping early.
    h.Steps(10, kStep);
    EXPECT_THAT(log, ElementsAre("2:unscaled"));
    EXPECT_EQ(&TimeHelper::UnscaledDeltaTimeFunc(), &TimeHelper::UnscaledDeltaTimeFunc()) << "made once";
}

TEST_F(RoutineFixture, RoutinesDieWithTheirOwnerButOwnerlessOnesSurviveSceneLoads) {
    h.scenes().Register("Level", [] { engine::GameObject::Create("Thing"); });
    auto* ownerObject = engine::GameObject::Create("Owner");
    auto* owner = ownerObject->AddComponent<Owner>();
    Start(CoroutineManager::RunDelayedCoroutine(1.0f, Note("owned")), owner);
    Start(CoroutineManager::RunDelayedCoroutine(1.0f, Note("ownerless")));
    ASSERT_NE(CoroutineManager::Instance(), nullptr);
    engine::Object::Destroy(ownerObject);
    h.LoadScene("Level");
    h.Steps(8, kStep);
    ASSERT_EQ(log.size(), 1u);
    // The frame number is not compared, because the scene load lies between the start and the
    // action.
    EXPECT_TRUE(log[0].ends_with(":ownerless"));
    EXPECT_NE(h.Find("CoroutineManager"), nullptr);
}

TEST_F(RoutineFixture, StoppingWithoutOwnerStopsOnTheRoutineOwner) {
    auto handle = Start(CoroutineManager::RunDelayedCoroutine(0.5f, Note("stopped")));
    CoroutineManagerExtensions::StopCoroutine(handle);
    // Four frames go past frame 2, where the 0.5 s delay would have logged.
    h.Steps(4, kStep);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineFixture, NoNewOwnerWhileQuitting) {
    // Fetched before Quit, since no new instance is made after it.
    CoroutineManager* owner = CoroutineManager::Instance();
    h.engine().Quit();
    EXPECT_TRUE(CoroutineManager::isQuitting());
    EXPECT_EQ(CoroutineManager::Instance(), owner) << "the live one is still handed out";
    engine::Object::DestroyImmediate(owner->gameObject());
    EXPECT_EQ(CoroutineManager::Instance(), nullptr);
    EXPECT_FALSE(CoroutineManagerExtensions::StartCoroutine(CoroutineManager::WaitForFramesCoroutine(1)));
}

}  // namespace

/*
 * Runs coroutines inside a simulated engine and checks when they resume, what they can wait for
 * and what ends them. Most tests start a lambda coroutine on a Host, step the harness by frames or
 * by seconds, and then compare the strings or counters the body wrote with an expected order.
 * Bodies write through reference parameters, so the test reads their progress without touching the
 * coroutine itself. Several tests also ask the scheduler for its live count or held records, since
 * a routine that has ended must be released as well as silent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

// Empty on purpose: the tests need only a component that can own coroutines and delayed calls.
class Host : public Behaviour {};

class RoutineTest : public testing::Test {
protected:
    // Declared before the harness, so it is destroyed after it: a routine still suspended when the
    // engine goes holds a reference to this vector.
    std::vector<std::string> seen;
    testkit::EngineHarness h;
    // Members initialise in declaration order, so the harness above already exists when this
    // object is created.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    int Frame() const { return Time::frameCount(); }
};

Routine Note(std::vector<std::string>& seen, std::string tag) {
    seen.push_back(tag + "@" + std::to_string(Time::frameCount()));
    co_return;
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndNeverResumesInTheSameFrame) {
    // The vector comes in as a parameter, not a capture. A coroutine frame keeps its parameters,
    // but captures live in the lambda object and dangle if that object goes before the routine
    // ends.
    auto body = [](std::vector<std::string>& s) -> Routine {
        s.push_back("begin@" + std::to_string(Time::frameCount()));
        // A wait of zero seconds still suspends: the body began in frame 0 and goes on in frame 1,
        // not within StartCoroutine.
        co_await WaitForSeconds{0.0f};
        s.push_back("after0@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        s.push_back("next@" + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(body(seen));
    EXPECT_THAT(seen, testing::ElementsAre("begin@0"));
    // The routine needs two of these frames (after0 in 1, next in 2); the third shows that nothing
    // further is written.
    h.Steps(3);
    EXPECT_THAT(seen, testing::ElementsAre("begin@0", "after0@1", "next@2"));
}

// Each case is checked just before and just after the moment it should resume, so a wait that ends
// too early fails as surely as one that ends too late.
TEST(RoutineWaitTest, WaitsByGameTimeRealTimeAndPredicate) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<Routine(bool&)> make;
        float resumesAfter;  // seconds of real time
    };
    std::vector<Case> cases = {
        {"game seconds", 1.0f, [](bool& d) -> Routine { co_await WaitForSeconds{0.5f}; d = true; }, 0.5f},
        {"game seconds at half speed", 0.5f, [](bool& d) -> Routine { co_await WaitForSeconds{0.5f}; d = true; }, 1.0f},
        {"real seconds ignore the time scale", 0.0f,
         [](bool& d) -> Routine { co_await WaitForSecondsRealtime{0.5f}; d = true; }, 0.5f},
        {"until a predicate", 1.0f,
         [](bool& d) -> Routine { co_await WaitUntil{[] { return Time::time() >= 0.25f; }}; d = true; }, 0.25f},
        {"while a predicate", 1.0f,
         [](bool& d) -> Routine { co_await WaitWhile{[] { return Time::time() < 0.25f; }}; d = true; }, 0.25f},
    };
    for (const auto& c : cases) {
        // A new engine for each case starts time over, which the predicate cases rely on: they
        // compare Time::time() with a fixed 0.25.
        testkit::EngineHarness local;
        auto* owner = GameObject::Create("Owner")->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        owner->StartCoroutine(c.make(done));
        // At half speed the wait of 0.5 game seconds is due after 1.0 real second: 0.95 s gives
        // 0.475 game seconds, still short, and the further 0.1 s brings it to 0.525.
        local.Advance(c.resumesAfter - 0.05f);
        EXPECT_FALSE(done) << c.name;
        local.Advance(0.1f);
        EXPECT_TRUE(done) << c.name;
    }
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirParentAndStopTogether) {
    auto child = [](std::vector<std::string>& s) -> Routine {
        s.push_back("child");
        co_await NextFrame{};
        s.push_back("child done");
    };
    // This lambda captures child by reference, so both lambdas must stay alive while the routine
    // runs; as named locals they last until the test ends.
    auto parent = [&](std::vector<std::string>& s) -> Routine {
        co_await child(s);
        s.push_back("parent");
        co_await WaitForSeconds{10.0f};
        s.push_back("never");
    };
    Coroutine c = host->StartCoroutine(parent(seen));
    // Within these two frames the child's wait ends, the parent goes on, and it then suspends in
    // its ten second wait, still counted as running.
    h.Steps(2);
    EXPECT_THAT(seen, testing::ElementsAre("child", "child done", "parent"));
    EXPECT_TRUE(h.engine().routines().IsRunning(c));
    host->StopCoroutine(c);
    EXPECT_FALSE(h.engine().routines().IsRunning(c));
    // Goes past the ten second wait, so a routine that was still scheduled after the stop would
    // add "never" as a fourth entry.
    h.Advance(11.0f);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(RoutineTest, RoutinesDieWithTheirOwnerDestroyedOrDeactivated) {
    auto forever = [](int& ticks) -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    int a = 0, b = 0;
    auto* other = GameObject::Create("Other")->AddComponent<Host>();
    host->StartCoroutine(forever(a));
    other->StartCoroutine(forever(b));
    h.Steps(2);
    Object::Destroy(host->gameObject());
    other->gameObject()->SetActive(false);
    // Read before the next step, so any later growth comes from frames after the destroy and the
    // deactivation.
    int aAt = a, bAt = b;
    h.Steps(3);
    // The destroyed owner's routine is allowed one last tick, while the deactivated owner's must
    // stop at once.
    EXPECT_LE(a, aAt + 1);
    EXPECT_EQ(b, bAt);
    other->gameObject()->SetActive(true);
    h.Steps(2);
    EXPECT_EQ(b, bAt) << "reactivation does not revive a routine";
    EXPECT_EQ(h.engine().routines().count(), 0u);
}

TEST_F(RoutineTest, AnotherRoutineAnAsyncLoadAndTheEndOfTheFrameCanBeAwaited) {
    h.scenes().Register("Other", [] { GameObject::Create("InOther"); });
    // Chains three kinds of wait in one body; each entry is written only after its wait ends, so
    // the order in the vector proves that each one resumed the routine.
    auto waiter = [&](std::vector<std::string>& s) -> Routine {
        Coroutine other = host->StartCoroutine([](std::vector<std::string>& s2) -> Routine {
            co_await WaitForSeconds{0.1f};
            s2.push_back("other");
        }(s));
        co_await other;
        s.push_back("after other");
        auto op = SceneManager::LoadSceneAsync("Other", LoadSceneMode::Additive);
        co_await op;
        // isDone() is turned into a number, so "loaded 1" means the operation already reads as
        // done when its waiter resumes.
        s.push_back("loaded " + std::to_string(op->isDone()));
        co_await WaitForEndOfFrame{};
        s.push_back("end of frame");
    };
    host->StartCoroutine(waiter(seen));
    h.Advance(0.5f);
    EXPECT_THAT(seen, testing::ElementsAre("other", "after other", "loaded 1", "end of frame"));
}

// Timed waits come due by their time, whatever order they began in (those due together in
// the order they began); a routine awaiting another goes on in the frame the other ends.
TEST_F(RoutineTest, TimedWaitsResumeInDueOrderAndAnAwaitedRoutineFreesItsWaiterAtOnce) {
    // The tag is taken by value so that the coroutine frame owns it; a reference would point to a
    // temporary string that is gone before the wait ends.
    auto wait = [](std::vector<std::string>& s, float seconds, std::string tag) -> Routine {
        co_await WaitForSeconds{seconds};
        s.push_back(tag + "@" + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(wait(seen, 2.0f, "long"));
    host->StartCoroutine(wait(seen, 0.5f, "short"));
    host->StartCoroutine(wait(seen, 0.5f, "short too"));
    Coroutine awaited = host->StartCoroutine(wait(seen, 1.0f, "awaited"));
    // The handle is passed as a parameter because this lambda is a temporary: a captured handle
    // would be gone once the statement ends, while the routine is still waiting.
    host->StartCoroutine([](std::vector<std::string>& s, Coroutine other) -> Routine {
        co_await other;
        s.push_back("waiter@" + std::to_string(Time::frameCount()));
    }(seen, awaited));
    const int start = Frame();
    // At 0.1 s a frame, 0.5 s is due 5 frames after the start, 1.0 s after 10 and 2.0 s after 20;
    // 25 frames cover them all.
    h.Steps(25, 0.1f);
    const auto at = [start](int frames) { return "@" + std::to_string(start + frames); };
    EXPECT_THAT(seen, testing::ElementsAre("short" + at(5), "short too" + at(5), "awaited" + at(10),
                                           "waiter" + at(10), "long" + at(20)));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    // The wait before the throw makes the exception leave a later resume by the scheduler, not the
    // StartCoroutine call.
    host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }());
    h.Steps(2);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Exception, "routine failed"));
    EXPECT_EQ(h.engine().routines().count(), 0u);
}

TEST_F(RoutineTest, InvokeIsACancellableDelayedCall) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.2f);
    host->Invoke([&] { calls += 100; }, 0.5f);
    // At 0.3 s only the 0.2 s call is due. The one at 0.5 s is still pending, so IsInvoking holds,
    // and cancelling it keeps the 100 from being added.
    h.Advance(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(host->IsInvoking());
    host->CancelInvoke();
    h.Advance(1.0f);
    EXPECT_EQ(calls, 1);

    // A behaviour that invokes every frame keeps only the handles of calls still pending.
    for (int i = 0; i < 200; ++i) {
        host->Invoke([&] { ++calls; }, 0.0f);
        h.Step();
    }
    // One call from before plus 200 from the loop: each zero delay call has run by the end of its
    // own step.
    EXPECT_EQ(calls, 201);
    host->Invoke([&] { ++calls; }, 1.0f);
    EXPECT_EQ(host->keptInvokeHandles(), 1u);
    host->Invoke([&] { ++calls; }, 2.0f);  // pending ones are kept, so both can be cancelled
    EXPECT_EQ(host->keptInvokeHandles(), 2u);
    EXPECT_TRUE(host->IsInvoking());
    host->CancelInvoke();
    EXPECT_EQ(host->keptInvokeHandles(), 0u);
    // Passes both due times (1 s and 2 s), so an unchanged count shows that the cancel reached
    // both calls.
    h.Advance(2.5f);
    EXPECT_EQ(calls, 201);
}

// A level that starts short routines all the time (waits, delayed steps) holds only the ones
// still running, whether they ended by themselves, were stopped or lost their owner.
TEST_F(RoutineTest, EndedRoutinesAreFreedByTheEndOfTheirFrame) {
    auto brief = []() -> Routine { co_await NextFrame{}; };
    for (int i = 0; i < 100; ++i) host->StartCoroutine(brief());
    h.Steps(2);
    EXPECT_EQ(h.engine().routines().heldRecords(), 0u) << "ended by themselves";
    Host* doomed = GameObject::Create("Doomed")->AddComponent<Host>();
    // Covers two other endings: host's routines are stopped right after they start, while doomed's
    // are still waiting when their owner is destroyed below.
    for (int i = 0; i < 100; ++i) {
        Coroutine stopped = host->StartCoroutine(brief());
        host->StopCoroutine(stopped);
        doomed->StartCoroutine(brief());
    }
    Object::Destroy(doomed->gameObject());
    h.Steps(2);
    EXPECT_EQ(h.engine().routines().count(), 0u);
    EXPECT_EQ(h.engine().routines().heldRecords(), 0u) << "stopped, or their owner gone";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
    host->gameObject()->SetActive(false);
    bool ran = false;
    // Calling the lambda only builds the routine. Its body would first run inside StartCoroutine,
    // so ran stays false when the start is refused, and the returned handle tests false.
    Coroutine c = host->StartCoroutine([](bool& r) -> Routine {
        r = true;
        co_return;
    }(ran));
    EXPECT_FALSE(c);
    EXPECT_FALSE(ran);
    (void)Note;
}

}  // namespace

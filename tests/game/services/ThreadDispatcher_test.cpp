/*
 * Checks how callbacks added from any thread through ThreadDispatcher::AddAction come to run on
 * the main thread during a frame step. They stay queued until a dispatcher object exists, made by
 * Init or after the first scene load, and h.Step() then runs them. Note() records each run with
 * its thread, so one comparison covers both order and thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "base/MainQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/services/ThreadDispatcher.h"
#include "testkit/core/EngineHarness.h"

using game::ThreadDispatcher;
using testing::ElementsAre;

namespace {

class ThreadDispatcherTest : public testing::Test {
protected:
    // Declared before `h` and so destroyed after it: an action run during the harness's teardown
    // would still find the vector alive.
    std::vector<std::string> ran;
    testkit::EngineHarness h;

    // The thread is looked up when the returned action runs, not when it is made.
    std::function<void()> Note(std::string what) {
        return [this, what] {
            ran.push_back(what + (base::MainQueue::Instance().IsMainThread() ? "@main" : "@other"));
        };
    }
};

TEST_F(ThreadDispatcherTest, TheFirstSceneMakesTheDispatcherAndEarlierWorkerCallbacksRunInOrder) {
    h.scenes().Register("First", [] { engine::GameObject::Create("Thing"); });
    std::thread worker([&] {
        for (const char* name : {"a", "b", "c"}) ThreadDispatcher::AddAction(Note(name));
    });
    // With the worker joined, all three actions are queued, so an empty `ran` below is not a
    // matter of timing.
    worker.join();
    h.Steps(2);
    EXPECT_EQ(ThreadDispatcher::instance(), nullptr) << "adding makes no dispatcher";
    EXPECT_TRUE(ran.empty());
    h.LoadScene("First");
    ASSERT_NE(ThreadDispatcher::instance(), nullptr) << "the start-up step after the first load";
    h.Step();
    EXPECT_THAT(ran, ElementsAre("a@main", "b@main", "c@main"));
}

TEST_F(ThreadDispatcherTest, ManyThreadsAddAtOnceAndEachOnesCallbacksRunOnceInItsOrder) {
    ThreadDispatcher::Init();
    constexpr int kThreads = 4, kEach = 3000;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> started{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            ++started;
            // Holds each thread until all four have started, so that their adds overlap.
            while (started < kThreads) {
            }
            // Needs no lock: only the actions touch `seen`, and they run on the main thread.
            for (int i = 0; i < kEach; ++i) ThreadDispatcher::AddAction([&seen, t, i] { seen[t].push_back(i); });
        });
    // The main thread drains while they add.
    auto total = [&] {
        size_t n = 0;
        for (const auto& v : seen) n += v.size();
        return n;
    };
    // Stops at 4 * 3000 = 12000 runs; the frame limit lets a lost action fail the size check
    // instead of looping forever.
    for (int frame = 0; frame < 2000 && total() < size_t{kThreads} * kEach; ++frame) h.Step();
    for (auto& p : producers) p.join();
    h.Step();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t{kEach}) << "thread " << t;
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end())) << "thread " << t;
    }
}

TEST_F(ThreadDispatcherTest, ACallbackAddedByACallbackRunsInTheSameStep) {
    ThreadDispatcher::Init();
    h.Step();
    ThreadDispatcher::AddAction([this] {
        ran.push_back("outer");
        ThreadDispatcher::AddAction(Note("inner"));
    });
    h.Step();
    EXPECT_THAT(ran, ElementsAre("outer", "inner@main"));
}

TEST_F(ThreadDispatcherTest, AFailingCallbackEndsTheStepAndTheRestRunNextFrame) {
    ThreadDispatcher::Init();
    h.Step();
    ThreadDispatcher::AddAction(Note("first"));
    // The throwing action must leave the queue, or it would end the next step too and "after"
    // would never run.
    ThreadDispatcher::AddAction([] { throw std::runtime_error("boom"); });
    ThreadDispatcher::AddAction(Note("after"));
    h.Step();
    EXPECT_THAT(ran, ElementsAre("first@main"));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Exception, "boom"));
    h.Step();
    EXPECT_THAT(ran, ElementsAre("first@main", "after@main"));
    EXPECT_THROW(ThreadDispatcher::AddAction(nullptr), std::invalid_argument);
}

TEST_F(ThreadDispatcherTest, OneDispatcherSurvivesSceneLoadsAndASecondRemovesItself) {
    h.scenes().Register("Other", [] { engine::GameObject::Create("Thing"); });
    ThreadDispatcher::Init();
    ThreadDispatcher* first = ThreadDispatcher::instance();
    ThreadDispatcher::Init();
    h.Step();
    h.LoadScene("Other");
    EXPECT_EQ(ThreadDispatcher::instance(), first);
    int dispatchers = 0;
    // Destroyed objects may still be listed, so they are not counted.
    for (const auto& go : h.engine().world().objects()) dispatchers += go->name() == "ThreadDispatcher" && !go->IsDestroyed();
    EXPECT_EQ(dispatchers, 1);
    ThreadDispatcher::AddAction(Note("after load"));
    h.Step();
    EXPECT_THAT(ran, ElementsAre("after load@main"));
}

}  // namespace

/*
 * Checks when and on which thread Deliver runs a callback, and in what order a Script hands out
 * its replies. The Deliver tests ask first, then move the harness forward before looking at what
 * the callback left.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/MainQueue.h"
#include "platform/Delivery.h"
#include "testkit/core/EngineHarness.h"

using namespace platform;

namespace {

TEST(DeliveryTest, MainThreadAnswerComesFromTheFrameLoopAfterItsDelay) {
    testkit::EngineHarness h;
    int calls = 0;
    bool onMain = false;
    Deliver({0.5f, CallbackThread::Main}, [&] {
        ++calls;
        onMain = base::MainQueue::Instance().IsMainThread();
    });
    EXPECT_EQ(calls, 0) << "never inside the asking call";
    h.Advance(0.45f);
    EXPECT_EQ(calls, 0);
    // 0.45 s falls short of the 0.5 s delay; this brings the total to 0.55 s, so the answer is
    // due.
    h.Advance(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
}

TEST(DeliveryTest, WorkerAnswerRunsOffTheMainThread) {
    testkit::EngineHarness h;
    std::atomic<bool> ran{false};
    // Starts true so that a callback that never ran cannot pass the check; atomic because a worker
    // thread writes it.
    std::atomic<bool> onMain{true};
    Deliver({0.0f, CallbackThread::Worker}, [&] {
        onMain = base::MainQueue::Instance().IsMainThread();
        ran = true;
    });
    h.Step();
    WaitForWorkerCallbacks();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(onMain);
}

TEST(DeliveryTest, ScriptAnswersQueuedRepliesInOrderThenTheStandingOne) {
    Script<int> script(0);
    script.Next(1, {2.0f, CallbackThread::Worker});
    script.Next(2);
    auto first = script.Take();
    EXPECT_EQ(first.outcome, 1);
    EXPECT_EQ(first.timing.thread, CallbackThread::Worker);
    EXPECT_EQ(script.Take().outcome, 2);
    EXPECT_EQ(script.Take().outcome, 0);
    script.Next(5);
    script.Always(7);
    EXPECT_EQ(script.Take().outcome, 7) << "Always drops the one-off replies";
}

}  // namespace

/*
 * Drives a cancellation source and its tokens through registration, cancelling, linking, timers
 * and threads. A source hands out tokens, callbacks are registered through a token, and cancelling
 * the source runs the callbacks still registered, on the cancelling thread. Registrations are kept
 * in variables because dropping one withdraws its callback. Timed cancellation follows the time
 * passed to the shared main queue's Drain, so the fixture binds that queue to the test thread and
 * no test has to sleep.
 */
#include "base/Cancellation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/MainQueue.h"

namespace {

using base::CancellationToken;
using base::CancellationTokenSource;

class CancellationTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue.BindToCurrentThread();
        // The queue is a single shared instance, so it is reset on both sides of a test.
        queue.Reset();
    }
    void TearDown() override { queue.Reset(); }

    base::MainQueue& queue = base::MainQueue::Instance();
};

TEST_F(CancellationTest, DefaultTokenNeverCancels) {
    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    bool called = false;
    // Registering on a token that has no source is allowed and still yields a registration object;
    // the callback is simply not called.
    auto registration = none.Register([&] { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(CancellationTest, CallbacksRunOnceInOrderAndLateOnesAtOnce) {
    CancellationTokenSource source;
    auto token = source.Token();
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    auto dropped = token.Register([&] { calls.push_back("dropped"); });
    auto second = token.Register([&] { calls.push_back("second"); });
    dropped.Unregister();

    source.Cancel();
    // A second Cancel has no effect: running the callbacks again would leave four entries in the
    // list instead of two.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    // Once the source is canceled, Register calls the callback itself before returning, so the
    // entry is there at once.
    auto late = token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(CancellationTest, DestroyedRegistrationNeverRuns) {
    CancellationTokenSource source;
    bool called = false;
    { auto registration = source.Token().Register([&] { called = true; }); }
    source.Cancel();
    EXPECT_FALSE(called);
}

TEST_F(CancellationTest, ThrowIfCancellationRequestedThrowsTheStandardError) {
    CancellationTokenSource source;
    source.Cancel();
    try {
        source.Token().ThrowIfCancellationRequested();
        FAIL() << "no throw";
    } catch (const base::OperationCanceledError& e) {
        EXPECT_STREQ(e.what(), "The operation was canceled.");
    }
    const base::OperationCanceledError& asBase = base::TaskCanceledError();
    EXPECT_NE(dynamic_cast<const std::runtime_error*>(&asBase), nullptr);
}

TEST_F(CancellationTest, ThrowingCallbackDoesNotStopTheOthers) {
    CancellationTokenSource source;
    bool after = false;
    // The throwing callback is registered first, so `after` turns true only if Cancel holds the
    // exception back until the remaining callback has run.
    auto bad = source.Token().Register([] { throw std::runtime_error("callback failed"); });
    auto good = source.Token().Register([&] { after = true; });
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_TRUE(after);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST_F(CancellationTest, LinkedSourceFollowsAnyParentButNotTheOtherWay) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinked(a.Token(), b.Token(), CancellationToken{});
    auto otherLinked = CancellationTokenSource::CreateLinked(a.Token());
    otherLinked.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());

    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    auto fromCanceled = CancellationTokenSource::CreateLinked(b.Token());
    EXPECT_TRUE(fromCanceled.IsCancellationRequested());
}

TEST_F(CancellationTest, LinkedSourceMayDieBeforeItsParent) {
    CancellationTokenSource parent;
    { auto linked = CancellationTokenSource::CreateLinked(parent.Token()); }
    parent.Cancel();  // must not reach the freed linked source
    EXPECT_TRUE(parent.IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterFiresOnTheQueueClockAndALaterCallReplacesIt) {
    CancellationTokenSource source;
    queue.Drain(10.0);
    source.CancelAfter(500);
    source.CancelAfter(1000);  // replaces the 500 ms timer
    // Delays count from the last drained time: 500 ms would be due at 10.5 and 1000 ms at 11.0, so
    // draining to 10.6 would expose a first timer that was still pending.
    queue.Drain(10.6);
    EXPECT_FALSE(source.IsCancellationRequested());
    queue.Drain(11.0);
    EXPECT_TRUE(source.IsCancellationRequested());

    CancellationTokenSource stopped;
    stopped.CancelAfter(100);
    // -1 withdraws the pending timer, which was due at 11.1, whereas -2 is refused as an argument.
    stopped.CancelAfter(-1);
    queue.Drain(20.0);
    EXPECT_FALSE(stopped.IsCancellationRequested());
    EXPECT_THROW(stopped.CancelAfter(-2), std::invalid_argument);
}

TEST_F(CancellationTest, CancelFromAnotherThreadRunsCallbacksThere) {
    CancellationTokenSource source;
    std::thread::id ranOn;
    auto registration = source.Token().Register([&] { ranOn = std::this_thread::get_id(); });
    std::thread canceller([&] { source.Cancel(); });
    // The id has to be read before join, because a joined std::thread reports the empty id. The
    // join also makes the plain write to ranOn visible to this thread.
    const auto cancellerId = canceller.get_id();
    canceller.join();
    EXPECT_EQ(ranOn, cancellerId);
}

TEST_F(CancellationTest, RacingRegistrationsEachRunExactlyOnce) {
    for (int round = 0; round < 50; ++round) {
        CancellationTokenSource source;
        std::atomic<int> calls{0};
        std::vector<base::CancellationRegistration> registrations(200);
        std::thread canceller([&] { source.Cancel(); });
        // A callback registered before the cancel is run by the other thread and a later one by
        // this thread inside Register, hence the atomic counter. Storing the registrations keeps
        // them from being withdrawn before the cancel reaches them.
        for (auto& r : registrations) r = source.Token().Register([&] { ++calls; });
        canceller.join();
        ASSERT_EQ(calls.load(), 200);
    }
}

}  // namespace

/*
 * Exercises tasks and their coroutines by completing them by hand and draining the main queue at
 * chosen times, so that no test has to sleep. Small coroutines await a task and write their
 * progress to a Trace, from which the tests read whether, when and on which thread they resumed. A
 * main-thread await takes two steps: completing the task only queues the resumption, and the next
 * drain runs it. The queue is one shared instance, so the fixture resets it around each test.
 */
#include "base/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "base/MainQueue.h"

namespace {

using base::CancellationTokenSource;
using base::Task;
using base::TaskCompletionSource;

// A type of its own, so that catching it proves the thrown exception arrived with its type intact
// and not as a general runtime_error.
struct GameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Records what a coroutine did, and where.
struct Trace {
    std::vector<std::string> steps;
    // Written without a lock, possibly on another thread. A test may read it only after joining
    // that thread or after the task's Result() has returned.
    std::thread::id resumedOn;
};

// Sets a flag when destroyed, to see a coroutine frame's locals go.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

// The task is taken by value and so lives in the coroutine frame across the suspension. The trace
// is a reference and must outlive the resumption.
Task<int> AwaitAndAddOne(Task<int> task, Trace& trace) {
    trace.steps.push_back("start");
    int value = co_await task;
    trace.resumedOn = std::this_thread::get_id();
    trace.steps.push_back("resumed");
    co_return value + 1;
}

Task<int> AwaitWithoutContext(Task<int> task, Trace& trace) {
    int value = co_await task.ConfigureAwait(false);
    trace.resumedOn = std::this_thread::get_id();
    co_return value;
}

// Catches the cancellation itself, so the returned task ends normally either way and the outcome
// shows only in the steps.
Task<> WaitDelay(int milliseconds, base::CancellationToken token, Trace& trace) {
    try {
        co_await base::Delay(milliseconds, token);
        trace.steps.push_back("elapsed");
    } catch (const base::TaskCanceledError&) {
        trace.steps.push_back("canceled");
    }
}

// The message is taken by value because it is read after the suspension, when a caller's temporary
// string would be gone.
Task<> FailAfter(Task<> before, std::string message) {
    co_await before;
    throw GameError(message);
}

// Catches nothing, so an error or a cancellation of the inner task becomes the outcome of this
// one.
Task<int> PassThrough(Task<> inner) {
    co_await inner;
    co_return 1;
}

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Makes the test's own thread the main thread, so awaits begun in a test body resume
        // through this queue.
        queue.BindToCurrentThread();
        queue.Reset();
        base::Log::AddSink(sink);
    }
    void TearDown() override {
        base::Log::RemoveSink(sink);
        queue.Reset();
    }
    // The time is whatever the test passes in; timers follow it and not the wall clock.
    void DrainAt(double seconds) { queue.Drain(seconds); }

    base::MainQueue& queue = base::MainQueue::Instance();
    std::shared_ptr<base::CapturingSink> sink = std::make_shared<base::CapturingSink>();
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(TaskTest, BodyRunsAtOnceAndAwaitingACompletedTaskDoesNotSuspend) {
    Trace trace;
    auto done = AwaitAndAddOne(Task<int>::FromResult(41), trace);
    EXPECT_TRUE(done.IsCompleted());  // no Drain needed
    EXPECT_EQ(done.Result(), 42);

    TaskCompletionSource<int> source;
    Trace pending;
    auto task = AwaitAndAddOne(source.Task(), pending);
    EXPECT_EQ(pending.steps, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(TaskTest, MainThreadAwaitResumesOnTheMainThreadAtTheNextDrain) {
    TaskCompletionSource<int> source;
    Trace first, second;
    auto a = AwaitAndAddOne(source.Task(), first);
    auto b = AwaitAndAddOne(source.Task(), second);  // one task awaited twice

    std::thread worker([&] { source.SetResult(9); });
    // Joining first proves that the result is already set when the next lines find both awaiters
    // still waiting.
    worker.join();
    EXPECT_EQ(first.steps.size(), 1u) << "resumed before the drain";
    EXPECT_FALSE(a.IsCompleted());

    DrainAt(0.0);
    EXPECT_EQ(first.resumedOn, mainThread);
    EXPECT_EQ(second.resumedOn, mainThread);
    EXPECT_EQ(a.Result(), 10);
    EXPECT_EQ(b.Result(), 10);
}

TEST_F(TaskTest, CompletionOnTheMainThreadStillResumesAtTheNextDrain) {
    TaskCompletionSource<int> source;
    Trace trace;
    auto task = AwaitAndAddOne(source.Task(), trace);
    // Does not run the awaiter inside the call, so code after setting a result on the main thread
    // still runs before the continuation.
    source.SetResult(1);
    EXPECT_EQ(trace.steps.size(), 1u);
    DrainAt(0.0);
    EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, ConfigureAwaitFalseResumesOnTheCompletingThread) {
    TaskCompletionSource<int> source;
    Trace trace;
    auto task = AwaitWithoutContext(source.Task(), trace);
    std::thread worker([&] { source.SetResult(3); });
    // Read before the join, after which get_id() returns the empty id.
    const auto workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(trace.resumedOn, workerId);
    EXPECT_EQ(task.Result(), 3);
}

TEST_F(TaskTest, AwaitOffTheMainThreadResumesOnTheWorkerPool) {
    TaskCompletionSource<int> source;
    Trace trace;
    Task<int> task;
    // The first latch makes the assignment to task visible to this thread before it is used; the
    // second holds the starter until its id has been compared.
    std::latch started(1), checked(1);
    // The starter stays alive until the end, so that no pool thread can reuse its id.
    std::thread starter([&] {
        task = AwaitAndAddOne(source.Task(), trace);
        started.count_down();
        checked.wait();
    });
    started.wait();
    source.SetResult(1);
    // Blocks until the coroutine has ended, which also makes the read of resumedOn below safe from
    // a race.
    EXPECT_EQ(task.Result(), 2);  // needs no Drain
    EXPECT_NE(trace.resumedOn, mainThread);
    EXPECT_NE(trace.resumedOn, starter.get_id());
    checked.count_down();
    starter.join();
}

TEST_F(TaskTest, SwitchToMainThreadAlwaysWaitsForTheNextDrain) {
    struct Local {
        static Task<> Hop(Trace& trace) {
            // Suspends even when already on the main thread, as the second hop shows: both are
            // still pending until the drain.
            co_await base::SwitchToMainThread();
            trace.resumedOn = std::this_thread::get_id();
        }
    };
    Trace fromWorker, fromMain;
    Task<> hop;
    std::thread worker([&] { hop = Local::Hop(fromWorker); });
    worker.join();
    auto mainHop = Local::Hop(fromMain);
    EXPECT_FALSE(hop.IsCompleted());
    EXPECT_FALSE(mainHop.IsCompleted());
    DrainAt(0.0);
    EXPECT_EQ(fromWorker.resumedOn, mainThread);
    EXPECT_EQ(fromMain.resumedOn, mainThread);
}

TEST_F(TaskTest, DelayFollowsTheDrainedRealTime) {
    DrainAt(1.0);
    // Counted from the last drained time: 1.0 s plus 500 ms is due at 1.5, so the drain at 1.499
    // must leave it pending.
    auto delay = base::Delay(500);
    Trace trace;
    auto waiter = WaitDelay(500, {}, trace);
    DrainAt(1.25);
    DrainAt(1.499);
    EXPECT_FALSE(delay.IsCompleted());
    DrainAt(1.5);
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_TRUE(trace.steps.empty()) << "the awaiter resumes at the drain after the timer";
    DrainAt(1.516);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"elapsed"}));
    EXPECT_TRUE(base::Delay(0).IsCompleted());
    // A negative time throws from the call itself and is not stored in a returned task.
    EXPECT_THROW((void)base::Delay(-1), std::invalid_argument);
}

TEST_F(TaskTest, CanceledDelayEndsAsCanceledBeforeItsTime) {
    struct Case {
        const char* name;
        void (*cancel)(CancellationTokenSource& direct, CancellationTokenSource& parent);
    };
    const Case cases[] = {
        {"direct", [](CancellationTokenSource& direct, CancellationTokenSource&) { direct.Cancel(); }},
        {"linked parent", [](CancellationTokenSource&, CancellationTokenSource& parent) { parent.Cancel(); }},
        {"cancel after 100 ms", [](CancellationTokenSource& direct, CancellationTokenSource&) { direct.CancelAfter(100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        queue.Reset();
        CancellationTokenSource parent, direct;
        // The linked token is canceled by either source, which lets one table cover a cancel from
        // each side.
        auto linked = CancellationTokenSource::CreateLinked(parent.Token(), direct.Token());
        auto delay = base::Delay(1000, linked.Token());
        Trace trace;
        auto waiter = WaitDelay(1000, linked.Token(), trace);
        c.cancel(direct, parent);
        DrainAt(0.2);
        // The timed case needs this second drain: the first passes the 100 ms mark and cancels,
        // and the waiter's queued resumption runs in the next. Both lie well before the delay's
        // own 1000 ms.
        DrainAt(0.3);
        EXPECT_TRUE(delay.IsCanceled());
        EXPECT_EQ(trace.steps, (std::vector<std::string>{"canceled"}));
        EXPECT_THROW(delay.Wait(), base::TaskCanceledError);
    }
    CancellationTokenSource already;
    already.Cancel();
    // A token canceled beforehand gives a canceled task at once, with no drain.
    EXPECT_TRUE(base::Delay(10, already.Token()).IsCanceled());
}

TEST_F(TaskTest, ErrorsReachTheAwaiterAsTheOriginalException) {
    TaskCompletionSource<> gate;
    auto failing = FailAfter(gate.Task(), "level data missing");
    auto outer = PassThrough(failing);
    gate.SetResult();
    // One drain per link of the chain: a resumption queued while a drain runs waits for the
    // following one.
    DrainAt(0.0);  // failing ends
    DrainAt(0.0);  // outer resumes with its error
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(outer.IsFaulted());
    try {
        (void)outer.Result();
        FAIL() << "no throw";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "level data missing");
    }
    EXPECT_THROW(std::rethrow_exception(outer.Exception()), GameError);
}

TEST_F(TaskTest, CancellationErrorInABodyCancelsTheTask) {
    CancellationTokenSource source;
    source.Cancel();
    struct Local {
        static Task<int> Body(base::CancellationToken token) {
            // Awaiting a completed task does not suspend, so the body reaches the throw during the
            // call and the task is already canceled when it returns.
            co_await Task<>::CompletedTask();
            token.ThrowIfCancellationRequested();
            co_return 1;
        }
    };
    auto task = Local::Body(source.Token());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    // A canceled task carries no exception pointer even though Result() throws, so a null here
    // does not mean success.
    EXPECT_EQ(task.Exception(), nullptr);
    EXPECT_THROW((void)task.Result(), base::OperationCanceledError);
}

TEST_F(TaskTest, ForgetLogsFailuresAndCancellations) {
    TaskCompletionSource<> gate;
    // Still pending when handed over, so its failure has to be logged later, while the next task
    // is already canceled at the call. The log text is the given name, a colon and the error's
    // message.
    base::Forget(FailAfter(gate.Task(), "boom"), "Backend start");
    base::Forget(Task<>::FromCanceled(), "Ad preload");
    base::Forget(Task<int>::FromResult(1), "Quiet");
    gate.SetResult();
    DrainAt(0.0);
    EXPECT_TRUE(sink->Contains(base::LogLevel::Exception, "Backend start: boom"));
    EXPECT_TRUE(sink->Contains(base::LogLevel::Info, "Ad preload: A task was canceled."));
    EXPECT_FALSE(sink->Contains("Quiet"));
}

TEST_F(TaskTest, DroppedHandleLetsTheCoroutineFinishOnItsOwn) {
    TaskCompletionSource<int> source;
    Trace trace;
    (void)AwaitAndAddOne(source.Task(), trace);
    // No handle is left by now; the suspended coroutine stays alive through the task it awaits and
    // still runs to its end.
    source.SetResult(1);
    DrainAt(0.0);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"start", "resumed"}));
}

TEST_F(TaskTest, ResetDestroysACoroutineWhoseResumptionItDrops) {
    struct Local {
        static Task<> Waits(bool* destroyed, Trace& trace) {
            // Lives in the coroutine frame, so the flag turns true without a resumption only if
            // the frame itself is destroyed.
            Guard guard{destroyed};
            co_await base::Delay(100);
            trace.steps.push_back("resumed");
        }
    };
    bool destroyed = false;
    Trace trace;
    auto task = Local::Waits(&destroyed, trace);
    auto awaitsIt = PassThrough(task);
    DrainAt(0.1);  // timer fired, resumption queued
    queue.Reset();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(trace.steps.empty());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(awaitsIt.IsCanceled());  // its own resumption was dropped by the same Reset
}

TEST_F(TaskTest, DroppedCompletionSourceCancelsItsTask) {
    Trace trace;
    Task<int> task;
    {
        TaskCompletionSource<int> source;
        task = AwaitAndAddOne(source.Task(), trace);
    }
    // Leaving the scope canceled the source's task. The drain resumes the awaiter with that
    // cancellation thrown at its co_await, so the "resumed" step is not reached.
    DrainAt(0.0);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"start"}));
}

TEST_F(TaskTest, CompletionSourceFirstOutcomeWins) {
    TaskCompletionSource<std::string> source;
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCanceled());
    // The Try form reports a settled source by returning false; the plain setter throws instead.
    EXPECT_THROW(source.SetException(std::make_exception_ptr(GameError("late"))), std::logic_error);
    EXPECT_EQ(source.Task().Result(), "first");
    // The null pointer is rejected although the source is already settled, so the argument is
    // checked before the outcome.
    EXPECT_THROW(source.TrySetException(nullptr), std::invalid_argument);
    // A default-constructed Task refers to no work, and even asking for its state throws.
    EXPECT_THROW((void)Task<int>().IsCompleted(), std::logic_error);
}

// Sources set from several threads at once (a send's completion and its cancellation): one outcome
// wins and the task keeps it.
TEST_F(TaskTest, CompletionSourceRacedFromThreadsHasOneWinner) {
    constexpr int kThreads = 4;
    for (int round = 0; round < 200; ++round) {
        TaskCompletionSource<int> source;
        std::atomic<int> wins{0};
        std::latch start(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                // Releases all four threads together, to make them truly compete; started one by
                // one, the first would usually win before the rest began.
                start.arrive_and_wait();
                if (i == 0 ? source.TrySetResult(7) : source.TrySetCanceled()) ++wins;
            });
        }
        for (auto& thread : threads) thread.join();
        ASSERT_EQ(wins.load(), 1) << "round " << round;
        // Two bools that differ mean exactly one holds: the task ended either canceled or with the
        // result, in line with the single win.
        ASSERT_NE(source.Task().IsCanceled(), source.Task().IsCompletedSuccessfully()) << "round " << round;
    }
}

TEST_F(TaskTest, RunOnWorkerCarriesResultOrErrorAndResultBlocksUntilDone) {
    auto value = base::RunOnWorker([] { return std::this_thread::get_id(); });
    EXPECT_NE(value.Result(), mainThread);
    // The lambda only throws, so its return type has to be written out; otherwise it would be
    // deduced as void.
    auto failed = base::RunOnWorker<int>([]() -> int { throw GameError("worker failed"); });
    EXPECT_THROW(failed.Wait(), GameError);
    EXPECT_TRUE(failed.IsFaulted());
}

}  // namespace

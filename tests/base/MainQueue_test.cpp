/*
 * Checks a queue whose posted actions run when its main thread calls Drain with the current time.
 * Post adds an action for the next Drain, and PostAfter one that falls due a delay after the time
 * of the last Drain. Work added while a Drain runs waits for the following one. The tests share a
 * single queue instance, so the fixture binds it to the test's thread and resets it before and
 * after each test.
 */
#include "base/MainQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/Log.h"

namespace {

using base::MainQueue;

class MainQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue.BindToCurrentThread();
        queue.Reset();
    }
    // Actions made by Record point at this fixture, so any still queued must go before it is
    // destroyed.
    void TearDown() override { queue.Reset(); }

    std::function<void()> Record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }

    MainQueue& queue = MainQueue::Instance();
    std::vector<std::string> ran;
};

TEST_F(MainQueueTest, DueTimersQueueBehindPostsInDueOrderTiesInPostingOrder) {
    queue.PostAfter(0.5, Record("t0.5"));
    queue.PostAfter(0.2, Record("t0.2a"));
    queue.Post(Record("p1"));
    queue.PostAfter(0.2, Record("t0.2b"));
    queue.PostAfter(0.9, Record("t0.9"));
    queue.Post(Record("p2"));

    queue.Drain(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"p1", "p2"}));

    ran.clear();
    // A timer due at exactly the drain time counts as due. The two set for 0.2 keep their posting
    // order and overtake the one for 0.5, although that was posted first.
    queue.Drain(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"t0.2a", "t0.2b", "t0.5"}));
    EXPECT_DOUBLE_EQ(queue.Now(), 0.5);

    ran.clear();
    queue.Drain(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"t0.9"}));
}

TEST_F(MainQueueTest, WorkPostedDuringADrainWaitsForTheNextOne) {
    // Moves the clock to 1.0, so the timer with no delay falls due at 1.0. The second Drain below
    // has the same time and still runs it.
    queue.Drain(1.0);
    queue.Post([&] {
        ran.push_back("first");
        queue.Post(Record("posted inside"));
        queue.PostAfter(0.0, Record("timer inside"));
    });
    queue.Drain(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    queue.Drain(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "posted inside", "timer inside"}));
}

TEST_F(MainQueueTest, TimersCountFromTheLastDrainAndSurviveRoundOff) {
    double now = 0.0;
    for (int frame = 0; frame < 6; ++frame) queue.Drain(now += 0.1);  // 0.6, give or take round-off
    queue.PostAfter(0.3, Record("timer"));  // due at 0.9
    // The frames land near 0.7, 0.8 and 0.9. The repeated sums may end a hair short of 0.9, yet
    // the timer must fire on the third frame and not before.
    double t = now;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(ran.empty()) << "fired early at " << t;
        queue.Drain(t += 0.1);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"timer"}));
}

TEST_F(MainQueueTest, ThrowingActionIsLoggedAndTheRestRun) {
    auto sink = std::make_shared<base::CapturingSink>();
    base::Log::AddSink(sink);
    queue.Post([] { throw std::runtime_error("bad action"); });
    queue.Post(Record("after"));
    queue.Drain(0.0);
    base::Log::RemoveSink(sink);
    EXPECT_TRUE(sink->Contains(base::LogLevel::Exception, "bad action"));
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
}

TEST_F(MainQueueTest, PostsFromOtherThreadsRunOnTheMainThreadAtTheDrain) {
    std::vector<std::thread::id> where;
    std::thread worker([&] {
        EXPECT_FALSE(queue.IsMainThread());
        // The vector needs no lock: these actions fill it during the Drain on the test's thread,
        // after the worker has been joined.
        for (int i = 0; i < 3; ++i) queue.Post([&] { where.push_back(std::this_thread::get_id()); });
        EXPECT_THROW(queue.Drain(0.0), std::logic_error);
    });
    worker.join();
    EXPECT_TRUE(where.empty());
    queue.Drain(0.0);
    EXPECT_EQ(where, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST_F(MainQueueTest, ResetDropsEverythingAndRewindsTheClock) {
    queue.Drain(5.0);
    queue.Post(Record("post"));
    queue.PostAfter(1.0, Record("timer"));
    queue.Reset();
    EXPECT_DOUBLE_EQ(queue.Now(), 0.0);
    // Without the reset the timer would be due at 5 + 1 = 6, so a drain at 100 would run it along
    // with the post.
    queue.Drain(100.0);
    EXPECT_TRUE(ran.empty());
    EXPECT_THROW(queue.Post(nullptr), std::invalid_argument);
}

}  // namespace

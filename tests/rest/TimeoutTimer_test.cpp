// The time-out clock: actions run in due order, a nearer deadline is not held up by a farther one,
// and a cancelled action never runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <vector>

#include "rest/core/detail/TimeoutTimer.h"

namespace rest::core::detail {
namespace {

using namespace std::chrono_literals;

TEST(TimeoutTimer, ANearerDeadlineScheduledLaterStillRunsFirst) {
    TimeoutTimer timer;
    const auto now = TimeoutTimer::Clock::now();
    bool farRan = false;
    std::promise<void> nearRan;
    const auto far = timer.Schedule(now + 1h, [&] { farRan = true; });
    timer.Schedule(now, [&] { nearRan.set_value(); });
    // The thread was waiting on the hour-long deadline; it must be woken for the nearer one.
    EXPECT_EQ(nearRan.get_future().wait_for(10s), std::future_status::ready);
    timer.Cancel(far);
    EXPECT_FALSE(farRan);
}

TEST(TimeoutTimer, DueActionsRunInDueOrderAndCancelledOnesNever) {
    TimeoutTimer timer;
    const auto now = TimeoutTimer::Clock::now();
    std::mutex mutex;
    std::vector<int> order;
    std::promise<void> last;
    auto record = [&](int n) {
        std::lock_guard lock(mutex);
        order.push_back(n);
    };
    // Hold the thread in a first action so that the rest are all pending when it looks again.
    std::promise<void> release;
    std::promise<void> holding;
    timer.Schedule(now - 1h, [&] {
        holding.set_value();
        release.get_future().wait();
    });
    holding.get_future().wait();
    timer.Schedule(now - 1ms, [&] { record(3); });
    const auto dropped = timer.Schedule(now - 2ms, [&] { record(99); });
    timer.Schedule(now - 3ms, [&] { record(1); });
    timer.Schedule(now - 2ms, [&] { record(2); });
    timer.Cancel(dropped);
    timer.Schedule(now, [&] {
        record(4);
        last.set_value();
    });
    release.set_value();
    ASSERT_EQ(last.get_future().wait_for(10s), std::future_status::ready);
    std::lock_guard lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace rest::core::detail

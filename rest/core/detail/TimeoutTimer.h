#pragma once
// The clock behind the requests' configured time-outs: one thread for the process that runs each
// action when its time has come. It runs on real time whoever waits, so a synchronous call that
// blocks the main thread still times out (the main queue's timers would wait for a drain).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace rest::core::detail {

class TimeoutTimer {
public:
    using Clock = std::chrono::steady_clock;
    using Id = std::uint64_t;

    static TimeoutTimer& Shared();

    TimeoutTimer();
    ~TimeoutTimer();
    TimeoutTimer(const TimeoutTimer&) = delete;
    TimeoutTimer& operator=(const TimeoutTimer&) = delete;

    // The action runs on the timer thread; it must not throw.
    Id Schedule(Clock::time_point due, std::function<void()> action);
    // Drops the action unless it already ran or is running.
    void Cancel(Id id);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::pair<Clock::time_point, Id>, std::function<void()>> pending_;
    std::map<Id, Clock::time_point> dueOf_;
    Id next_ = 1;
    bool stopping_ = false;
    std::thread thread_;
};

// Cancels a scheduled action when it goes out of scope.
class ScheduledTimeout {
public:
    ScheduledTimeout() = default;
    ScheduledTimeout(TimeoutTimer& timer, TimeoutTimer::Id id) : timer_(&timer), id_(id) {}
    ScheduledTimeout(ScheduledTimeout&& other) noexcept : timer_(std::exchange(other.timer_, nullptr)), id_(other.id_) {}
    ScheduledTimeout& operator=(ScheduledTimeout&&) = delete;
    ~ScheduledTimeout() {
        if (timer_) timer_->Cancel(id_);
    }

private:
    TimeoutTimer* timer_ = nullptr;
    TimeoutTimer::Id id_ = 0;
};

}  // namespace rest::core::detail

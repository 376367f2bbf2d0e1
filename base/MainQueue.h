#pragma once
// The process-wide main-thread queue. Any thread hands it work; the main thread runs that work when
// the frame loop drains the queue.
//
// Drain(now), main thread only:
//   1. the clock moves to `now` (Now() returns it until the next Drain);
//   2. timers due by then are moved behind the actions already queued, in due order, ties in posting order;
//   3. the actions queued at that point run in order. Actions (and timers) posted while the Drain runs
//      wait for the next Drain, even with a delay of 0, so a drain always ends.
// An action that throws is logged (base::Log::Exception) and the others still run.
//
// Timers count real (unscaled) seconds from Now(), the time of the last Drain, whichever thread posts
// them. One mutex guards the queue; the actions run outside it, so they may post freely.
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace base {

class MainQueue {
public:
    static MainQueue& Instance();

    // Makes the calling thread the main thread (the engine does this at start).
    void BindToCurrentThread();
    bool IsMainThread() const;

    // Any thread. A null action throws std::invalid_argument.
    void Post(std::function<void()> action);
    void PostAfter(double realSeconds, std::function<void()> action);

    // Main thread only (std::logic_error elsewhere).
    void Drain(double realNowSeconds);
    double Now() const;

    // Drops every queued action and timer and sets the clock back to 0; the thread binding stays.
    // Dropping a queued coroutine resumption destroys that coroutine (its task ends as canceled), and
    // whatever such destruction posts is dropped too. Meant for tests and engine shutdown.
    void Reset();

    MainQueue() = default;
    MainQueue(const MainQueue&) = delete;
    MainQueue& operator=(const MainQueue&) = delete;

private:
    using TimerKey = std::pair<double, std::uint64_t>;  // due time, posting number

    mutable std::mutex mutex_;
    std::atomic<std::thread::id> mainThread_{};
    std::deque<std::function<void()>> actions_;
    std::map<TimerKey, std::function<void()>> timers_;
    std::uint64_t timerCount_ = 0;
    double now_ = 0.0;
};

}  // namespace base

#include "rest/core/detail/TimeoutTimer.h"

namespace rest::core::detail {

TimeoutTimer& TimeoutTimer::Shared() {
    static TimeoutTimer timer;
    return timer;
}

TimeoutTimer::TimeoutTimer() : thread_([this] { Run(); }) {}

TimeoutTimer::~TimeoutTimer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

TimeoutTimer::Id TimeoutTimer::Schedule(Clock::time_point due, std::function<void()> action) {
    Id id = 0;
    bool earliest = false;
    {
        std::lock_guard lock(mutex_);
        id = next_++;
        auto entry = pending_.emplace(std::make_pair(due, id), std::move(action)).first;
        dueOf_.emplace(id, due);
        earliest = entry == pending_.begin();
    }
    // The thread already wakes in time for anything due later than what it waits on; waking it
    // for every request costs each call a context switch.
    if (earliest) wake_.notify_one();
    return id;
}

void TimeoutTimer::Cancel(Id id) {
    std::function<void()> dropped;  // destroyed outside the lock: it may own what it captured
    std::lock_guard lock(mutex_);
    auto due = dueOf_.find(id);
    if (due == dueOf_.end()) return;
    auto entry = pending_.find({due->second, id});
    dropped = std::move(entry->second);
    pending_.erase(entry);
    dueOf_.erase(due);
}

void TimeoutTimer::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = pending_.begin();
        // A copy: the entry may be cancelled while the thread waits.
        const Clock::time_point due = first->first.first;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        std::function<void()> action = std::move(first->second);
        dueOf_.erase(first->first.second);
        pending_.erase(first);
        lock.unlock();
        action();
        action = nullptr;
        lock.lock();
    }
}

}  // namespace rest::core::detail

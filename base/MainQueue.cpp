#include "base/MainQueue.h"

#include <stdexcept>

#include "base/Log.h"

namespace base {
namespace {
// Real time arrives as sums of frame steps; a timer due "now" must not slip a frame on round-off.
constexpr double kDueTolerance = 1e-9;
}  // namespace

MainQueue& MainQueue::Instance() {
    // Never destroyed: workers and late destructors may still post while statics go away at exit.
    static MainQueue* const instance = new MainQueue();
    return *instance;
}

void MainQueue::BindToCurrentThread() { mainThread_.store(std::this_thread::get_id()); }

bool MainQueue::IsMainThread() const { return mainThread_.load() == std::this_thread::get_id(); }

void MainQueue::Post(std::function<void()> action) {
    if (!action) throw std::invalid_argument("MainQueue::Post: the action is empty");
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainQueue::PostAfter(double realSeconds, std::function<void()> action) {
    if (!action) throw std::invalid_argument("MainQueue::PostAfter: the action is empty");
    std::lock_guard lock(mutex_);
    const double due = now_ + (realSeconds > 0.0 ? realSeconds : 0.0);
    timers_.emplace(TimerKey{due, timerCount_++}, std::move(action));
}

void MainQueue::Drain(double realNowSeconds) {
    if (!IsMainThread()) throw std::logic_error("MainQueue::Drain called off the main thread");
    {
        // Most frames have nothing to run: they make no allocation here (a deque allocates when made).
        std::lock_guard lock(mutex_);
        now_ = realNowSeconds;
        if (actions_.empty() && (timers_.empty() || timers_.begin()->first.first > now_ + kDueTolerance)) return;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        while (!timers_.empty() && timers_.begin()->first.first <= now_ + kDueTolerance) {
            auto node = timers_.extract(timers_.begin());
            actions_.push_back(std::move(node.mapped()));
        }
        batch.swap(actions_);
    }
    while (!batch.empty()) {
        auto action = std::move(batch.front());
        batch.pop_front();
        try {
            action();
        } catch (...) {
            Log::Exception(std::current_exception(), "MainQueue action");
        }
    }
}

double MainQueue::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void MainQueue::Reset() {
    // Destroying a dropped action can post again (an abandoned task completes and queues its awaiter),
    // so drop until nothing new arrives.
    for (;;) {
        std::deque<std::function<void()>> actions;
        std::map<TimerKey, std::function<void()>> timers;
        {
            std::lock_guard lock(mutex_);
            now_ = 0.0;
            if (actions_.empty() && timers_.empty()) return;
            actions.swap(actions_);
            timers.swap(timers_);
        }
    }
}

}  // namespace base

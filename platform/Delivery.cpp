#include "platform/Delivery.h"

#include <condition_variable>
#include <mutex>

#include "base/Log.h"
#include "base/MainQueue.h"
#include "base/WorkerPool.h"

namespace platform {

namespace {

struct InFlight {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};

InFlight& Workers() {
    static InFlight state;
    return state;
}

void HandToWorker(std::function<void()> callback) {
    InFlight& w = Workers();
    {
        std::lock_guard lock(w.mutex);
        ++w.count;
    }
    base::WorkerPool::Global().Post([callback = std::move(callback)] {
        try {
            callback();
        } catch (const std::exception& e) {
            base::Log::Exception(e, "stand-in callback on a worker thread");
        }
        InFlight& state = Workers();
        std::lock_guard lock(state.mutex);
        if (--state.count == 0) state.idle.notify_all();
    });
}

}  // namespace

void Deliver(const Timing& timing, std::function<void()> callback) {
    if (!callback) return;
    const double delay = timing.delaySeconds > 0.0f ? timing.delaySeconds : 0.0;
    if (timing.thread == CallbackThread::Worker) {
        // An answer due at once goes straight to its thread, as a service's would: it may
        // arrive while the main thread is still busy. A later one waits on the frame clock.
        if (delay == 0.0) {
            HandToWorker(std::move(callback));
            return;
        }
        base::MainQueue::Instance().PostAfter(delay, [callback = std::move(callback)]() mutable {
            HandToWorker(std::move(callback));
        });
    } else {
        base::MainQueue::Instance().PostAfter(delay, std::move(callback));
    }
}

void WaitForWorkerCallbacks() {
    InFlight& w = Workers();
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&] { return w.count == 0; });
}

}  // namespace platform

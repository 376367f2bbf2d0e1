#include "base/WorkerPool.h"

#include <stdexcept>

#include "base/Log.h"

namespace base {

WorkerPool::WorkerPool(int threadCount) {
    if (threadCount < 1) threadCount = 1;
    threads_.reserve(static_cast<std::size_t>(threadCount));
    for (int i = 0; i < threadCount; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

void WorkerPool::Post(std::function<void()> work) {
    if (!work) throw std::invalid_argument("WorkerPool::Post: the work item is empty");
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

WorkerPool& WorkerPool::Global() {
    // The log is touched first so that it is built before the pool and so outlives it at exit:
    // work still running then may log.
    static WorkerPool& pool = []() -> WorkerPool& {
        Log::RemoveSink(nullptr);
        static WorkerPool instance;
        return instance;
    }();
    return pool;
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left to run
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            work();
        } catch (...) {
            Log::Exception(std::current_exception(), "Worker task");
        }
    }
}

}  // namespace base

#pragma once
// A small fixed pool of worker threads for work that must not hold up the frame (file and network
// waits, decoding). Work items run in posting order as threads free up; one that throws is logged
// and the thread carries on. Nothing here may touch game objects: hand results back through the
// MainQueue (or await a Task from the main thread).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace base {

class WorkerPool {
public:
    explicit WorkerPool(int threadCount = 4);
    // Runs what is still queued (including work posted meanwhile), then joins the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Any thread. A null work item throws std::invalid_argument.
    void Post(std::function<void()> work);

    // The process-wide pool: created on first use, joined at exit.
    static WorkerPool& Global();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace base

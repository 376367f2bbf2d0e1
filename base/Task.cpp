/*
 * Completes tasks and gets their waiting coroutines and callbacks running again. An await or
 * callback is queued in the task's state until the first successful TrySet call reaches Finish,
 * which publishes the outcome and starts each continuation. Coroutines resume through the main
 * queue, the worker pool or directly on the completing thread. The state's mutex makes
 * registration and completion exclude each other, and continuations run after it is released. The
 * delays are built on the main queue's timers.
 */
#include "base/Task.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/MainQueue.h"
#include "base/WorkerPool.h"

namespace base {
namespace detail {
namespace {

// A posted resumption. If the queue drops it unrun (MainQueue::Reset), a Task coroutine is destroyed
// rather than leaked; its promise then cancels its task.
class PendingResume {
public:
    PendingResume(std::coroutine_handle<> handle, bool ownsFrame) : handle_(handle), ownsFrame_(ownsFrame) {}
    PendingResume(const PendingResume&) = delete;
    PendingResume& operator=(const PendingResume&) = delete;
    ~PendingResume() {
        if (handle_ && ownsFrame_) handle_.destroy();
    }
    // The handle is emptied before resuming: the frame may be gone when resume returns, and the
    // destructor must not destroy it again.
    void Run() { std::exchange(handle_, {}).resume(); }

private:
    std::coroutine_handle<> handle_;
    bool ownsFrame_;
};

// std::function needs a copyable callable, so its copies share one PendingResume; the last copy to
// go decides whether the frame is destroyed.
std::function<void()> ResumeAction(std::coroutine_handle<> handle, bool ownsFrame) {
    return [pending = std::make_shared<PendingResume>(handle, ownsFrame)] { pending->Run(); };
}

}  // namespace

ResumeOn CapturedContext() {
    return MainQueue::Instance().IsMainThread() ? ResumeOn::MainThread : ResumeOn::Worker;
}

void Resume(std::coroutine_handle<> handle, ResumeOn where, bool ownsFrame) {
    switch (where) {
        case ResumeOn::MainThread: MainQueue::Instance().Post(ResumeAction(handle, ownsFrame)); return;
        case ResumeOn::Worker: WorkerPool::Global().Post(ResumeAction(handle, ownsFrame)); return;
        // Runs inside the completing call, which does not go on until the coroutine suspends or
        // ends.
        case ResumeOn::Completer: handle.resume(); return;
    }
}

void PostToWorker(std::function<void()> work) { WorkerPool::Global().Post(std::move(work)); }

void ThrowEmptyTask() { throw std::logic_error("The task is empty (a default-constructed Task)"); }

void ThrowAlreadyCompleted() { throw std::logic_error("The task has already completed"); }

bool TaskStateBase::Await(Continuation continuation) {
    std::lock_guard lock(mutex_);
    // Checked under the lock that Finish publishes under, so a continuation cannot be added after
    // the list was taken and then be lost. False lets the awaiting coroutine carry on without
    // suspending.
    if (IsDone()) return false;
    continuations_.push_back(std::move(continuation));
    return true;
}

void TaskStateBase::OnCompleted(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        if (!IsDone()) {
            continuations_.push_back(Continuation{{}, ResumeOn::Completer, false, std::move(callback)});
            return;
        }
    }
    // Called with the lock released, so the callback may use this task again.
    callback();
}

void TaskStateBase::Wait() const {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return IsDone(); });
}

void TaskStateBase::RethrowIfFailed() const {
    // Reads error_ without the lock, so the caller must have seen the task done first. After
    // success error_ is null and nothing is thrown.
    if (error_) std::rethrow_exception(error_);
}

// A canceled task also holds an error, but it is not reported as a fault.
std::exception_ptr TaskStateBase::Fault() const { return Status() == TaskStatus::Faulted ? error_ : nullptr; }

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("A task cannot fail with a null exception");
    std::unique_lock lock(mutex_);
    if (IsDone()) return false;
    Finish(lock, TaskStatus::Faulted, std::move(error));
    return true;
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr error) {
    // Once done, a task stays done: a source let go after its result was set makes no error.
    if (IsDone()) return false;
    if (!error) error = std::make_exception_ptr(TaskCanceledError());
    std::unique_lock lock(mutex_);
    // Checked again because another thread may have completed the task before the lock was taken.
    if (IsDone()) return false;
    Finish(lock, TaskStatus::Canceled, std::move(error));
    return true;
}

bool TaskStateBase::TrySetOutcome(std::exception_ptr error) {
    try {
        // The error must not be null; rethrowing it is how its type is found.
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        return TrySetCanceled(std::move(error));
    } catch (...) {
        return TrySetException(std::move(error));
    }
}

void TaskStateBase::Finish(std::unique_lock<std::mutex>& lock, TaskStatus status, std::exception_ptr error) {
    // Written before the release store, so a thread that sees the task done through Status also
    // sees the error.
    error_ = std::move(error);
    status_.store(status, std::memory_order_release);
    // Moved to a local list because a continuation may drop the last reference to this state.
    // After the unlock no member is touched.
    auto continuations = std::move(continuations_);
    continuations_.clear();
    done_.notify_all();
    lock.unlock();
    for (auto& continuation : continuations) {
        if (continuation.handle) {
            Resume(continuation.handle, continuation.where, continuation.ownsFrame);
        } else if (continuation.callback) {
            continuation.callback();
        }
    }
}

void ForgetState(std::shared_ptr<TaskStateBase> state, std::string context) {
    // The state is alive while its completion runs the callback, so a plain pointer will do (a shared
    // one would keep the state alive through its own continuation list).
    TaskStateBase* raw = state.get();
    raw->OnCompleted([raw, context = std::move(context)] {
        if (raw->Status() == TaskStatus::Faulted) {
            Log::Exception(raw->Fault(), context);
        } else if (raw->Status() == TaskStatus::Canceled) {
            try {
                // Fault gives null for a cancellation, so the message is reached by rethrowing.
                raw->RethrowIfFailed();
            } catch (const std::exception& e) {
                Log::Infof("{}: {}", context, e.what());
            }
        }
    });
}

}  // namespace detail

Task<> Task<>::CompletedTask() {
    // Every caller gets a handle to one shared state, which is already done and cannot change.
    static const Task completed = [] {
        auto state = std::make_shared<detail::TaskState<void>>();
        state->TrySetResult();
        return Task(std::move(state));
    }();
    return completed;
}

Task<> Delay(int milliseconds, CancellationToken cancellation) {
    if (milliseconds < 0) throw std::invalid_argument("Delay: the delay must not be negative");
    // The order matters: a negative delay throws even if canceled, and a canceled token wins over
    // a zero delay.
    if (cancellation.IsCancellationRequested()) return Task<>::FromCanceled();
    if (milliseconds == 0) return Task<>::CompletedTask();
    TaskCompletionSource<> source;
    auto task = source.Task();
    // The timer owns the registration, so the token forgets this delay once the timer has run or
    // been dropped.
    auto registration = std::make_shared<CancellationRegistration>(
        cancellation.Register([source]() mutable { source.TrySetCanceled(); }));
    // Dividing by 1000.0 keeps fractions, so 250 becomes 0.25 seconds. If cancellation came first,
    // TrySetResult changes nothing.
    MainQueue::Instance().PostAfter(milliseconds / 1000.0, [source, registration]() mutable {
        source.TrySetResult();
    });
    return task;
}

detail::OwnedDelay::OwnedDelay(int milliseconds, LifeToken owner)
    : milliseconds_(milliseconds), owner_(std::move(owner)) {
    // Thrown when the delay is created, before the coroutine suspends.
    if (milliseconds < 0) throw std::invalid_argument("Delay: the delay must not be negative");
}

// A delay of 0 also goes through the queue; there is no shortcut as in the cancellable Delay.
void detail::ResumeWhileAlive(std::coroutine_handle<> awaiting, int milliseconds, LifeToken owner) {
    // Dropped unrun (the owner gone, or the queue reset), the pending resumption destroys the frame.
    auto pending = std::make_shared<PendingResume>(awaiting, true);
    MainQueue::Instance().PostAfter(milliseconds / 1000.0, [pending, owner = std::move(owner)] {
        // Returning without Run leaves the handle in pending, so the frame is destroyed along with
        // this timer action.
        if (!owner.alive()) return;
        // The scope covers the coroutine only until it next suspends or ends.
        OwnerScope scope(&owner);
        pending->Run();
    });
}

detail::OwnedDelay Delay(int milliseconds, LifeToken owner) { return {milliseconds, std::move(owner)}; }

}  // namespace base

#pragma once
// Asynchronous operations on C++20 coroutines, with the semantics of managed-language async methods.
//
// Running
// - A function returning Task<T> that uses co_await/co_return is hot: its body runs at once, on the
//   calling thread, up to its first suspension; the caller then holds a Task for the rest.
// - The coroutine frame owns itself until the body ends, so dropping every Task handle while it is
//   suspended is safe: it still finishes, and nobody hears of it. Use Forget to log failures instead.
// - An exception leaving the body faults the task; an OperationCanceledError (or TaskCanceledError)
//   leaving it cancels the task instead.
// - Mind lambda coroutines: the captures live in the lambda object, not in the frame, so a temporary
//   lambda's captures are gone after the first suspension. Pass what the body needs as parameters.
//
// Awaiting (co_await task)
// - A task already complete continues at once, on the awaiting thread.
// - Otherwise an await on the main thread (MainQueue::IsMainThread) resumes on the main thread: the
//   continuation is posted to the MainQueue when the task completes, so it runs at the next Drain,
//   even when the task completes on the main thread. (So an awaited Delay, whose timer completes it
//   inside a Drain, resumes its awaiter at the Drain after that one.) An await on any other thread
//   resumes on the WorkerPool. task.ConfigureAwait(false) resumes on whichever thread completes the task.
// - A faulted task rethrows its original error at the await; a canceled one rethrows its
//   OperationCanceledError (TaskCanceledError unless the body threw its own).
// - Only coroutines that own their frames (Task coroutines) are destroyed when MainQueue::Reset drops
//   their pending resumption; any other coroutine awaiting a Task must stay alive until resumed.
//
// Handles
// - Task<T> is a shared handle: copy it, await it several times, poll it once per frame. A default
//   Task is empty (false in a boolean test); anything but the boolean test throws std::logic_error on it.
// - Result() and Wait() block the calling thread until the task completes, then return or rethrow as
//   an await would. Never block the main thread on work that needs the main queue (a Delay, a
//   continuation that resumes on the main thread): that waits forever.
// - A TaskCompletionSource that is dropped (every copy) before completing cancels its task, so
//   nothing waits forever on a promise nobody can keep.
#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Cancellation.h"
#include "base/LifeToken.h"

namespace base {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace detail {

enum class TaskStatus : unsigned char { Running, Succeeded, Faulted, Canceled };
enum class ResumeOn : unsigned char { MainThread, Worker, Completer };

// Where an await that keeps its context resumes: the main thread when awaited there, else a worker.
ResumeOn CapturedContext();
// ownsFrame: the coroutine is a Task coroutine, which may be destroyed if its resumption is dropped.
void Resume(std::coroutine_handle<> handle, ResumeOn where, bool ownsFrame);
void PostToWorker(std::function<void()> work);
[[noreturn]] void ThrowEmptyTask();
[[noreturn]] void ThrowAlreadyCompleted();

struct Continuation {
    std::coroutine_handle<> handle;  // resumed as `where` says
    ResumeOn where = ResumeOn::Completer;
    bool ownsFrame = false;
    std::function<void()> callback;  // without a handle: called on the completing thread
};

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus Status() const noexcept { return status_.load(std::memory_order_acquire); }
    bool IsDone() const noexcept { return Status() != TaskStatus::Running; }

    // Registers a continuation; false (nothing registered) when the task is already done.
    bool Await(Continuation continuation);
    // Calls back on the completing thread once done, or at once if done already.
    void OnCompleted(std::function<void()> callback);
    void Wait() const;
    // Once done: rethrows the fault or the cancellation error.
    void RethrowIfFailed() const;
    std::exception_ptr Fault() const;

    bool TrySetException(std::exception_ptr error);
    // A null error means a fresh TaskCanceledError.
    bool TrySetCanceled(std::exception_ptr error = nullptr);
    // A coroutine body's escaping error: cancellation errors cancel, anything else faults.
    bool TrySetOutcome(std::exception_ptr error);

protected:
    // Called with the lock held and any result stored: publishes, unlocks, then runs continuations.
    void Finish(std::unique_lock<std::mutex>& lock, TaskStatus status, std::exception_ptr error);

    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
    std::atomic<TaskStatus> status_{TaskStatus::Running};
    std::exception_ptr error_;
    std::vector<Continuation> continuations_;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    template <class U>
    bool TrySetResult(U&& value) {
        std::unique_lock lock(mutex_);
        if (IsDone()) return false;
        value_.emplace(std::forward<U>(value));
        Finish(lock, TaskStatus::Succeeded, nullptr);
        return true;
    }
    const T& Value() const { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        std::unique_lock lock(mutex_);
        if (IsDone()) return false;
        Finish(lock, TaskStatus::Succeeded, nullptr);
        return true;
    }
};

struct TaskAccess {
    template <class T>
    static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
        return Task<T>(std::move(state));
    }
    template <class T>
    static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
        return task.state_;
    }
};

template <class T>
class Promise;
template <class P>
inline constexpr bool kIsTaskPromise = false;
template <class T>
inline constexpr bool kIsTaskPromise<Promise<T>> = true;

template <class T>
class TaskAwaiter {
public:
    TaskAwaiter(std::shared_ptr<TaskState<T>> state, bool keepContext)
        : state_(std::move(state)), keepContext_(keepContext) {}

    bool await_ready() const noexcept { return state_->IsDone(); }

    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        // Once registered, the coroutine may resume (and free this awaiter) on another thread.
        auto state = state_;
        return state->Await(Continuation{awaiting, keepContext_ ? CapturedContext() : ResumeOn::Completer,
                                         kIsTaskPromise<P>, {}});
    }

    T await_resume() const {
        state_->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return state_->Value();
    }

private:
    std::shared_ptr<TaskState<T>> state_;
    bool keepContext_;
};

template <class T>
class TaskBase {
public:
    explicit operator bool() const noexcept { return state_ != nullptr; }

    bool IsCompleted() const { return State().IsDone(); }
    bool IsCompletedSuccessfully() const { return State().Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return State().Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return State().Status() == TaskStatus::Canceled; }
    // The error of a faulted task; null while running, on success and when canceled.
    std::exception_ptr Exception() const { return State().Fault(); }

    // Blocks until done; rethrows as an await would. See the note on the main thread above.
    void Wait() const {
        State().Wait();
        State().RethrowIfFailed();
    }

    // false: resume on whichever thread completes the task.
    TaskAwaiter<T> ConfigureAwait(bool continueOnCapturedContext) const {
        State();
        return TaskAwaiter<T>(state_, continueOnCapturedContext);
    }
    TaskAwaiter<T> operator co_await() const { return ConfigureAwait(true); }

    static Task<T> FromException(std::exception_ptr error) {
        auto state = std::make_shared<TaskState<T>>();
        state->TrySetException(std::move(error));
        return TaskAccess::Make<T>(std::move(state));
    }
    static Task<T> FromCanceled() {
        auto state = std::make_shared<TaskState<T>>();
        state->TrySetCanceled();
        return TaskAccess::Make<T>(std::move(state));
    }

protected:
    friend struct TaskAccess;
    TaskBase() = default;
    explicit TaskBase(std::shared_ptr<TaskState<T>> state) noexcept : state_(std::move(state)) {}

    TaskState<T>& State() const {
        if (!state_) ThrowEmptyTask();
        return *state_;
    }

    std::shared_ptr<TaskState<T>> state_;
};

template <class P>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<P> self) noexcept { self.promise().Complete(self); }
    void await_resume() const noexcept {}
};

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    // Destroyed before its end (a dropped resumption): the task ends as canceled.
    ~PromiseBase() {
        if (state_) state_->TrySetCanceled();
    }

    Task<T> get_return_object() { return TaskAccess::Make<T>(state_); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
    std::exception_ptr error_;
};

// The outcome is published only after the frame is destroyed, so that the body's locals are gone
// before any awaiter runs and nothing can touch the frame afterwards.
template <class T>
class Promise final : public PromiseBase<T> {
public:
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    void return_value(T value) { value_.emplace(std::move(value)); }

// GCC 12 takes the moved result for maybe uninitialised when T is itself an optional (a task of an
// optional list); it is always set when no error is.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    void Complete(std::coroutine_handle<Promise> self) noexcept {
        auto state = std::move(this->state_);
        auto error = std::move(this->error_);
        auto value = std::move(value_);
        self.destroy();
        if (error) {
            state->TrySetOutcome(std::move(error));
        } else {
            state->TrySetResult(std::move(*value));
        }
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

private:
    std::optional<T> value_;
};

template <>
class Promise<void> final : public PromiseBase<void> {
public:
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}

    void Complete(std::coroutine_handle<Promise> self) noexcept {
        auto state = std::move(state_);
        auto error = std::move(error_);
        self.destroy();
        if (error) {
            state->TrySetOutcome(std::move(error));
        } else {
            state->TrySetResult();
        }
    }
};

template <class T>
class CompletionSourceBase {
public:
    CompletionSourceBase() = default;

    base::Task<T> Task() const { return TaskAccess::Make<T>(producer_->state); }

    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) ThrowAlreadyCompleted();
    }
    bool TrySetException(std::exception_ptr error) { return producer_->state->TrySetException(std::move(error)); }
    void SetCanceled() {
        if (!TrySetCanceled()) ThrowAlreadyCompleted();
    }
    bool TrySetCanceled() { return producer_->state->TrySetCanceled(); }

protected:
    struct Producer {
        std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->TrySetCanceled(); }
    };
    std::shared_ptr<Producer> producer_ = std::make_shared<Producer>();
};

template <class F>
inline constexpr bool kIsStdFunction = false;
template <class R>
inline constexpr bool kIsStdFunction<std::function<R()>> = true;

}  // namespace detail

template <class T>
class [[nodiscard]] Task : public detail::TaskBase<T> {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;

    // Blocks until done; returns a copy of the result or rethrows as an await would.
    T Result() const {
        this->Wait();
        return this->State().Value();
    }

    static Task FromResult(T value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }

private:
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) noexcept : detail::TaskBase<T>(std::move(state)) {}
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskBase<void> {
public:
    using promise_type = detail::Promise<void>;

    Task() = default;

    static Task CompletedTask();

private:
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) noexcept : detail::TaskBase<void>(std::move(state)) {}
};

// The producer side of a task, for callback-style APIs: the first Set/TrySet wins; Set* on a completed
// source throws std::logic_error, TrySet* returns false. Copies share one task; a null error throws
// std::invalid_argument. Continuations may run inside the Set call (ConfigureAwait(false) awaiters).
template <class T>
class TaskCompletionSource : public detail::CompletionSourceBase<T> {
public:
    void SetResult(T value) {
        if (!TrySetResult(std::move(value))) detail::ThrowAlreadyCompleted();
    }
    bool TrySetResult(T value) { return this->producer_->state->TrySetResult(std::move(value)); }
};

template <>
class TaskCompletionSource<void> : public detail::CompletionSourceBase<void> {
public:
    void SetResult() {
        if (!TrySetResult()) detail::ThrowAlreadyCompleted();
    }
    bool TrySetResult() { return producer_->state->TrySetResult(); }
};

// Completes after `milliseconds` of real time, on the main thread, through the MainQueue timers (so it
// moves only as the frame loop drains the queue). 0 gives a completed task. Cancellation ends it as
// canceled (TaskCanceledError). A negative delay throws std::invalid_argument.
Task<> Delay(int milliseconds, CancellationToken cancellation = {});

namespace detail {
// Resumes `awaiting` on the main thread after the delay while `owner` lives, else destroys it.
void ResumeWhileAlive(std::coroutine_handle<> awaiting, int milliseconds, LifeToken owner);

class OwnedDelay {
public:
    OwnedDelay(int milliseconds, LifeToken owner);
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        static_assert(kIsTaskPromise<P>, "an owned Delay is awaited by Task coroutines (they can end unresumed)");
        ResumeWhileAlive(awaiting, milliseconds_, std::move(owner_));
    }
    void await_resume() const noexcept {}

private:
    int milliseconds_;
    LifeToken owner_;
};
}  // namespace detail

// co_await Delay(ms, owner): waits `milliseconds` of real time and goes on on the main thread,
// in the timer's Drain and in the owner's OwnerScope, while the owner lives. When the owner is
// gone by then (its level was left or reloaded), the awaiting Task coroutine ends there without
// resuming: its locals are destroyed, its task ends as canceled, nothing of the scene is touched.
// Any number may be pending at once. Only a Task coroutine may await it. A negative delay throws
// std::invalid_argument.
detail::OwnedDelay Delay(int milliseconds, LifeToken owner);

// Runs `work` on the WorkerPool; the task carries its result or its error.
template <class T>
Task<T> RunOnWorker(std::function<T()> work) {
    TaskCompletionSource<T> source;
    auto task = source.Task();
    detail::PostToWorker([source, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                source.TrySetResult();
            } else {
                source.TrySetResult(work());
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return task;
}

template <class F>
    requires std::is_invocable_v<F&> && (!detail::kIsStdFunction<std::decay_t<F>>)
auto RunOnWorker(F work) {
    using R = std::invoke_result_t<F&>;
    return RunOnWorker<R>(std::function<R()>(std::move(work)));
}

namespace detail {
struct MainThreadAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) {
        Resume(awaiting, ResumeOn::MainThread, kIsTaskPromise<P>);
    }
    void await_resume() const noexcept {}
};
void ForgetState(std::shared_ptr<TaskStateBase> state, std::string context);
}  // namespace detail

// co_await SwitchToMainThread() continues on the main thread at the next Drain. It always posts, also
// when already on the main thread, so it doubles as "yield until the next drain".
inline detail::MainThreadAwaiter SwitchToMainThread() { return {}; }

// Fire and forget: nothing waits for the task. A failure is logged as an exception with `context`; a
// cancellation as an info line.
template <class T>
void Forget(Task<T> task, std::string context) {
    if (task) detail::ForgetState(detail::TaskAccess::State(task), std::move(context));
}

}  // namespace base

#pragma once
// Routines: coroutines that run on a behaviour and wait on the frame loop.
//
//   Routine Blink() {
//       co_await WaitForSeconds{0.5f};   // game time
//       co_await NextFrame{};            // the next frame's routine phase
//       co_await Fade();                 // a nested routine, same owner
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. Waits resume in the routine phase after Update
// (WaitForEndOfFrame at the end of the frame, WaitForFixedUpdate after the physics step). A wait
// never resumes in the frame in which it began, even WaitForSeconds{0}. A routine ends with its
// owner's object (destroyed or deactivated) or when stopped; its frame is then destroyed
// without resuming. An exception ends the routine (and its parents) and is logged.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class AsyncOperation;

// Handle of a started routine, for stopping it or waiting for it from another routine.
struct Coroutine {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};

namespace detail {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, FixedUpdate, Routine };

struct RoutineRecord;

struct WaitState {
    WaitKind kind = WaitKind::None;
    int frame = 0;        // frame in which the wait began
    double until = 0.0;   // game or real time to reach
    std::function<bool()> predicate;
    std::uint64_t other = 0;  // awaited routine
};

struct RoutinePromiseBase {
    RoutineRecord* record = nullptr;
    RoutinePromiseBase* parent = nullptr;
    std::coroutine_handle<> self;
    std::exception_ptr error;
    WaitState wait;
};

// Records the wait on the leaf promise and suspends; the scheduler resumes it.
struct SuspendForWait {
    RoutinePromiseBase* promise;
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { promise->wait = std::move(state); }
    void await_resume() const noexcept {}
};

WaitState MakeWait(NextFrame);
WaitState MakeWait(const WaitForSeconds&);
WaitState MakeWait(const WaitForSecondsRealtime&);
WaitState MakeWait(WaitUntil);
WaitState MakeWait(WaitWhile);
WaitState MakeWait(WaitForEndOfFrame);
WaitState MakeWait(WaitForFixedUpdate);
WaitState MakeWait(Coroutine);
WaitState MakeWait(const std::shared_ptr<AsyncOperation>& op);

// Called when a nested routine finishes: hands the record back to the parent.
std::coroutine_handle<> OnRoutineFinished(RoutinePromiseBase& promise) noexcept;

}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

private:
    friend struct promise_type;
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    static void SetLeaf(detail::RoutinePromiseBase& leaf);
    Handle handle_;
};


struct Routine::promise_type : detail::RoutinePromiseBase {
    Routine get_return_object() {
        self = Routine::Handle::from_promise(*this);
        return Routine(Routine::Handle::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Routine::Handle h) noexcept {
            return detail::OnRoutineFinished(h.promise());
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    template <class W>
        requires requires(W w) { detail::MakeWait(std::move(w)); }
    detail::SuspendForWait await_transform(W w) {
        return {this, detail::MakeWait(std::move(w))};
    }

    // A nested routine: runs now on the same owner; the parent resumes when it ends.
    struct NestedAwaiter {
        Routine child;
        promise_type* parent;
        bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept {
            auto& cp = child.handle_.promise();
            cp.parent = parent;
            cp.record = parent->record;
            SetLeaf(cp);
            return child.handle_;
        }
        void await_resume() {
            if (child.handle_ && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
        }
    };
    NestedAwaiter await_transform(Routine child) { return {std::move(child), this}; }

    // Anything that can be polled for completion (a task): checked once per frame.
    template <class T>
        requires requires(const T& t) { { t.IsCompleted() } -> std::convertible_to<bool>; }
    auto await_transform(T pollable) {
        struct PollAwaiter {
            promise_type* promise;
            T value;
            bool await_ready() const { return value.IsCompleted(); }
            void await_suspend(std::coroutine_handle<>) {
                detail::WaitState w = detail::MakeWait(WaitUntil{[v = value]() { return v.IsCompleted(); }});
                promise->wait = std::move(w);
            }
            decltype(auto) await_resume() {
                if constexpr (requires { value.Result(); }) return value.Result();
            }
        };
        return PollAwaiter{this, std::move(pollable)};
    }
};

}  // namespace engine

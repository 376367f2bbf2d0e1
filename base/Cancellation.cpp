/*
 * Implements cancellation around one shared CancellationState that sources, tokens and
 * registrations hold by shared_ptr. Cancelling sets the flag under the mutex, then takes the
 * callbacks out one at a time and runs them with the mutex free. Unregistering removes a waiting
 * callback, or waits for one that is running on another thread. Timed and linked cancellation
 * reach the state through weak pointers and end in the same CancelState.
 */
#include "base/Cancellation.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "base/MainQueue.h"

namespace base {

namespace detail {

// The mutex guards the callbacks, the ids, the cancelling thread and the links; the two atomics
// can also be read without it.
struct CancellationState {
    std::mutex mutex;
    std::condition_variable callbackDone;
    std::atomic<bool> canceled{false};
    std::map<std::uint64_t, std::function<void()>> callbacks;  // by id: registration order
    // Incremented before use, so the first id is 1 and 0 can stand for "none" here and in
    // runningId.
    std::uint64_t nextId = 0;
    std::uint64_t runningId = 0;
    std::thread::id cancellingThread;
    std::atomic<std::uint64_t> timerGeneration{0};
    // A linked source's registrations on its parents; they unregister when this state goes.
    std::vector<CancellationRegistration> links;
};

namespace {

// Takes a reference of its own: a callback may drop the last source.
void CancelState(std::shared_ptr<CancellationState> keep) {
    CancellationState& state = *keep;
    std::unique_lock lock(state.mutex);
    // Test and set happen under the mutex, so one caller alone runs the callbacks. Another caller
    // returns at once, perhaps while they are still running.
    if (state.canceled.load()) return;
    state.canceled.store(true);
    state.cancellingThread = std::this_thread::get_id();
    std::exception_ptr firstError;
    while (!state.callbacks.empty()) {
        // Taking one node per turn lets a callback unregister a later one, which then does not
        // run.
        auto node = state.callbacks.extract(state.callbacks.begin());
        state.runningId = node.key();
        lock.unlock();
        try {
            node.mapped()();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
        // Whatever the callback captured is released outside the lock: it may complete tasks.
        node.mapped() = nullptr;
        lock.lock();
        // Cleared before the notify: a thread waiting in Unregister tests this value when it
        // wakes.
        state.runningId = 0;
        state.callbackDone.notify_all();
    }
    lock.unlock();
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace
}  // namespace detail

OperationCanceledError::OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
OperationCanceledError::OperationCanceledError(const std::string& message) : std::runtime_error(message) {}

TaskCanceledError::TaskCanceledError() : OperationCanceledError("A task was canceled.") {}
TaskCanceledError::TaskCanceledError(const std::string& message) : OperationCanceledError(message) {}

CancellationRegistration::CancellationRegistration(std::shared_ptr<detail::CancellationState> state,
                                                   std::uint64_t id) noexcept
    : state_(std::move(state)), id_(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    // Without this test, a self-move would unregister the callback and lose it.
    if (this != &other) {
        Unregister();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() { Unregister(); }

void CancellationRegistration::Unregister() {
    if (!state_) return;
    // Emptying the members first makes a second call, or the destructor after a call, do nothing.
    auto state = std::move(state_);
    const auto id = std::exchange(id_, 0);
    std::function<void()> removed;  // destroyed after the lock is released
    std::unique_lock lock(state->mutex);
    if (auto it = state->callbacks.find(id); it != state->callbacks.end()) {
        removed = std::move(it->second);
        state->callbacks.erase(it);
        return;
    }
    // The callback has already run or is running now. On the cancelling thread itself a wait would
    // never end, so it is skipped there.
    if (state->runningId == id && state->cancellingThread != std::this_thread::get_id()) {
        state->callbackDone.wait(lock, [&] { return state->runningId != id; });
    }
}

bool CancellationToken::IsCancellationRequested() const noexcept { return state_ && state_->canceled.load(); }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    std::unique_lock lock(state_->mutex);
    if (state_->canceled.load()) {
        // The mutex is not recursive, so it is released first: the callback may use this same
        // token. Its exception goes to the caller of Register.
        lock.unlock();
        callback();
        return {};
    }
    const auto id = ++state_->nextId;
    state_->callbacks.emplace(id, std::move(callback));
    return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() { detail::CancelState(state_); }

bool CancellationTokenSource::IsCancellationRequested() const noexcept { return state_->canceled.load(); }

void CancellationTokenSource::CancelAfter(int milliseconds) {
    if (milliseconds < -1) throw std::invalid_argument("CancelAfter: the delay must be -1 or at least 0 ms");
    // Counting up also voids the pending timer when the delay is -1. After CancelAfter(5000) and
    // CancelAfter(100), the first timer carries 1, finds 2 and does nothing.
    const auto generation = ++state_->timerGeneration;
    if (milliseconds == -1 || state_->canceled.load()) return;
    // Weak, so a pending timer does not keep a dropped source's state alive.
    std::weak_ptr<detail::CancellationState> weak = state_;
    MainQueue::Instance().PostAfter(milliseconds / 1000.0, [weak, generation] {
        auto state = weak.lock();
        if (state && state->timerGeneration.load() == generation) detail::CancelState(std::move(state));
    });
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const auto& token : tokens) {
        if (!token.CanBeCanceled()) continue;
        // A strong pointer would keep the linked state alive through its parents' callbacks. A
        // parent that is already cancelled runs this inside Register, which is why the linked
        // mutex must not be held yet.
        auto registration = token.Register([weak] {
            if (auto state = weak.lock()) detail::CancelState(std::move(state));
        });
        std::lock_guard lock(linked.state_->mutex);
        linked.state_->links.push_back(std::move(registration));
    }
    return linked;
}

}  // namespace base

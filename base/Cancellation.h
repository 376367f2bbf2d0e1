#pragma once
// Cooperative cancellation: a source that cancels, tokens that observe it.
//
// - A default-constructed token belongs to no source and never cancels.
// - Register(callback) runs the callback once when the source cancels, on the cancelling thread;
//   registered after cancellation, it runs at once on the registering thread. Callbacks run in
//   registration order. The returned registration unregisters on destruction; if its callback is
//   running on another thread at that moment, destruction waits for it to return (so whatever the
//   callback captured may be freed afterwards). Unregistering from inside the callback itself is fine.
// - If callbacks throw, the others still run and Cancel() rethrows the first error.
// - CancelAfter runs on the MainQueue's real-time timers: it fires in the first MainQueue::Drain whose
//   time reaches MainQueue::Now() + delay. Nothing fires while nobody drains the queue.
// - Every operation is thread-safe.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {

namespace detail {
struct CancellationState;
}

class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError();  // "The operation was canceled."
    explicit OperationCanceledError(const std::string& message);
};

// What awaiting or waiting on a canceled task throws (unless the task carries its own error).
class TaskCanceledError : public OperationCanceledError {
public:
    TaskCanceledError();  // "A task was canceled."
    explicit TaskCanceledError(const std::string& message);
};

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    // Removes the callback unless it already ran; see the waiting rule above.
    void Unregister();

private:
    friend class CancellationToken;
    CancellationRegistration(std::shared_ptr<detail::CancellationState> state, std::uint64_t id) noexcept;

    std::shared_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const noexcept;
    // False for the default token.
    bool CanBeCanceled() const noexcept { return state_ != nullptr; }
    // Throws OperationCanceledError once cancellation is requested.
    void ThrowIfCancellationRequested() const;
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) noexcept : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// Copies of a source share one cancellation (as with a reference), so a source may be captured by value.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Requests cancellation and runs the callbacks; later calls do nothing.
    void Cancel();
    bool IsCancellationRequested() const noexcept;
    CancellationToken Token() const noexcept { return CancellationToken(state_); }

    // Cancels after the delay in real milliseconds (0: at the next Drain); a later call replaces the
    // pending one; -1 only cancels the pending one. Other negative delays throw std::invalid_argument.
    void CancelAfter(int milliseconds);

    // A source that cancels when any of the tokens does (at once if one already has); cancelling it
    // does not cancel them. Tokens that can never cancel are ignored.
    template <class... Tokens>
    static CancellationTokenSource CreateLinked(const CancellationToken& first, const Tokens&... rest) {
        return CreateLinked(std::vector<CancellationToken>{first, rest...});
    }
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

private:
    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace base

#pragma once
// Each library's two process-wide retry-policy slots. Nothing in the game fills them, so every
// request is sent exactly once; the transport reads the asynchronous slot once per request, just
// before it sends.
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "rest/core/Library.h"

namespace rest::core {

// The outcome of a send run under a policy: the transport's response on success, the text of
// the final error otherwise.
struct RetryOutcome {
    bool Succeeded = false;
    std::any Response;
    std::string FinalError;
};

// Decides whether, how often and when to run a send. The send is the transport's; its response
// travels as std::any so this layer needs no HTTP types.
class RetryPolicy {
public:
    virtual ~RetryPolicy() = default;
    virtual RetryOutcome ExecuteAndCapture(const std::function<std::any()>& send) = 0;
};

template <Library Lib>
class RetryConfiguration {
public:
    RetryConfiguration() = delete;

    static std::shared_ptr<RetryPolicy> GetRetryPolicy() { return Slots().sync.load(); }
    static void SetRetryPolicy(std::shared_ptr<RetryPolicy> value) { Slots().sync.store(std::move(value)); }
    static std::shared_ptr<RetryPolicy> GetAsyncRetryPolicy() { return Slots().async.load(); }
    static void SetAsyncRetryPolicy(std::shared_ptr<RetryPolicy> value) { Slots().async.store(std::move(value)); }

private:
    struct State {
        std::atomic<std::shared_ptr<RetryPolicy>> sync;
        std::atomic<std::shared_ptr<RetryPolicy>> async;
    };
    static State& Slots() {
        static State state;
        return state;
    }
};

}  // namespace rest::core

#pragma once
// Each library's two process-wide retry-policy slots. Nothing in the game fills them, so every
// request is sent exactly once; the transport reads the asynchronous slot once per request, just
// before it sends, and nothing reads the synchronous one (the synchronous calls wait on the
// asynchronous path).
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "base/SharedPtrCell.h"
#include "base/Task.h"
#include "net/HttpResponseMessage.h"
#include "rest/core/Library.h"

namespace rest::core {

// What a policy reports of the sends it ran. On success, Response is the answer to hand on. On
// failure, FinalError is the error of the last run when it ended in one, and Response the last
// answer the policy gave up on when it did not; the transport fails the call with the error, or
// hands on that real answer, and never makes an answer up.
struct RetryOutcome {
    bool Succeeded = false;
    std::optional<net::HttpResponseMessage> Response;
    std::exception_ptr FinalError;
};

// Decides whether, how often and when to run a send; the send may run several times with the
// same request message.
class RetryPolicy {
public:
    virtual ~RetryPolicy() = default;
    virtual RetryOutcome ExecuteAndCapture(const std::function<net::HttpResponseMessage()>& send) = 0;
};

class AsyncRetryPolicy {
public:
    virtual ~AsyncRetryPolicy() = default;
    virtual base::Task<RetryOutcome> ExecuteAndCaptureAsync(std::function<base::Task<net::HttpResponseMessage>()> send) = 0;
};

template <Library Lib>
class RetryConfiguration {
public:
    RetryConfiguration() = delete;

    static std::shared_ptr<RetryPolicy> GetRetryPolicy() { return Slots().sync.load(); }
    static void SetRetryPolicy(std::shared_ptr<RetryPolicy> value) { Slots().sync.store(std::move(value)); }
    static std::shared_ptr<AsyncRetryPolicy> GetAsyncRetryPolicy() { return Slots().async.load(); }
    static void SetAsyncRetryPolicy(std::shared_ptr<AsyncRetryPolicy> value) { Slots().async.store(std::move(value)); }

private:
    struct State {
        base::SharedPtrCell<RetryPolicy> sync;
        base::SharedPtrCell<AsyncRetryPolicy> async;
    };
    static State& Slots() {
        static State state;
        return state;
    }
};

}  // namespace rest::core

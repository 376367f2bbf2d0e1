#pragma once
// The client: sends requests down its handler chain with its default headers, base address and
// time-out. One client serves any number of concurrent sends from any thread; set its properties
// before the first send (after it, the setters throw std::logic_error).
//
//   net::HttpClient client;                         // over a CurlHandler of its own
//   auto response = co_await client.GetAsync("https://host/path", token).ConfigureAwait(false);
//
// Outcomes of a send:
// - completed with the answer, whatever its status (404 and 500 are answers, not errors);
// - canceled with base::TaskCanceledError when the caller's token cancels;
// - faulted with HttpTimeoutError when the time-out passes first (its message names the method and
//   the address without its query), or with HttpRequestError when no answer came.
// An await resumes as base::Task says: on the main thread when awaited there, on the worker pool
// from other threads, and with ConfigureAwait(false) on the thread that completed the send (see
// CurlHandler: never one that drives the transport at the time). A continuation that blocks on
// another send (Result(), Wait()) holds the thread it runs on: the transport's spare thread, then
// the worker pool's few threads: never have every worker blocked on a send at once.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "base/Cancellation.h"
#include "base/Task.h"
#include "net/HttpHeaders.h"
#include "net/HttpResponseMessage.h"
#include "net/Uri.h"

namespace net {

namespace detail {
class CurlLoop;
}

class HttpMessageHandler;
class HttpRequestMessage;

class HttpClient {
public:
    static constexpr std::chrono::milliseconds InfiniteTimeout = std::chrono::milliseconds::max();
    static constexpr std::chrono::milliseconds DefaultTimeout = std::chrono::seconds(100);

    // Over a new CurlHandler with default options.
    HttpClient();
    // Over the given chain; the handler is shared with whoever else holds it. Null throws
    // std::invalid_argument.
    explicit HttpClient(std::shared_ptr<HttpMessageHandler> handler);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Relative request addresses are resolved against it; it must be absolute.
    const std::optional<Uri>& BaseAddress() const { return baseAddress_; }
    void SetBaseAddress(std::optional<Uri> address);
    // 100 s by default; InfiniteTimeout (or anything beyond a year) for none. Zero or negative
    // throws std::invalid_argument. The time-out runs on the transport's threads, not on the main
    // queue, so it fires whether or not anything drains that queue.
    std::chrono::milliseconds Timeout() const { return timeout_; }
    void SetTimeout(std::chrono::milliseconds timeout);
    // Added to every request that does not carry a header of that name itself. The non-const
    // accessor (for changes) throws once the client has sent.
    HttpRequestHeaders& DefaultRequestHeaders();
    const HttpRequestHeaders& DefaultRequestHeaders() const { return defaultHeaders_; }
    const std::shared_ptr<HttpMessageHandler>& Handler() const { return handler_; }

    // Null throws std::invalid_argument; a relative address without a base address, or a request
    // without an address, faults the task with HttpRequestError (InvalidUri).
    base::Task<HttpResponseMessage> SendAsync(std::shared_ptr<HttpRequestMessage> request,
                                              base::CancellationToken cancellation = {});
    base::Task<HttpResponseMessage> GetAsync(std::string_view uri, base::CancellationToken cancellation = {});
    // SendAsync and a blocking wait for its outcome, as Result() would give it, with the calling
    // thread driving the send itself meanwhile (net/DrivenWait.h): no thread hand-off on the way.
    HttpResponseMessage Send(std::shared_ptr<HttpRequestMessage> request, base::CancellationToken cancellation = {});

private:
    void ThrowIfStarted() const;

    std::shared_ptr<HttpMessageHandler> handler_;
    std::shared_ptr<detail::CurlLoop> timers_;
    std::optional<Uri> baseAddress_;
    std::chrono::milliseconds timeout_ = DefaultTimeout;
    HttpRequestHeaders defaultHeaders_;
    std::atomic<bool> started_{false};
};

}  // namespace net

#include "net/HttpClient.h"

#include <atomic>
#include <optional>
#include <stdexcept>

#include "net/CurlHandler.h"
#include "net/DrivenWait.h"
#include "net/HttpErrors.h"
#include "net/HttpMessageHandler.h"
#include "net/HttpRequestMessage.h"
#include "net/detail/CurlLoop.h"

namespace net {
namespace {

// The time-out runs on the transport's threads, so it fires whoever waits and whether or not
// anyone drains the main queue.
base::Task<HttpResponseMessage> SendWithTimeout(std::shared_ptr<HttpMessageHandler> handler,
                                                std::shared_ptr<detail::CurlLoop> timers,
                                                std::shared_ptr<HttpRequestMessage> request,
                                                base::CancellationToken cancellation,
                                                std::chrono::milliseconds timeout) {
    if (cancellation.IsCancellationRequested()) throw base::TaskCanceledError();
    // Beyond a year counts as no time-out (and keeps the deadline from overflowing).
    if (timeout >= std::chrono::hours(24 * 366)) {
        co_return co_await handler->SendAsync(request, cancellation).ConfigureAwait(false);
    }
    base::CancellationTokenSource timeoutSource;
    // A caller's token that can never be canceled needs no link: the time-out's own token serves.
    std::optional<base::CancellationTokenSource> linked;
    if (cancellation.CanBeCanceled()) linked = base::CancellationTokenSource::CreateLinked(cancellation, timeoutSource.Token());
    const base::CancellationToken token = linked ? linked->Token() : timeoutSource.Token();
    auto timedOut = std::make_shared<std::atomic<bool>>(false);
    // Told apart from the caller's cancellation: a time-out only counts when the caller had not
    // canceled first.
    auto timer = timers->Schedule(detail::CurlLoop::Clock::now() + timeout, [timeoutSource, cancellation, timedOut]() mutable {
        if (!cancellation.IsCancellationRequested()) timedOut->store(true);
        timeoutSource.Cancel();
    });
    struct Unschedule {
        detail::CurlLoop& loop;
        detail::CurlLoop::TimerId id;
        ~Unschedule() { loop.Unschedule(id); }
    } unschedule{*timers, timer};
    try {
        co_return co_await handler->SendAsync(request, token).ConfigureAwait(false);
    } catch (const base::OperationCanceledError&) {
        if (!timedOut->load()) throw;
    }
    const auto& uri = request->RequestUri();
    throw HttpTimeoutError(request->Method().Method(), uri ? uri->ToStringWithoutQuery() : std::string(), timeout);
}

}  // namespace

HttpClient::HttpClient() : HttpClient(std::make_shared<CurlHandler>()) {}

HttpClient::HttpClient(std::shared_ptr<HttpMessageHandler> handler)
    : handler_(std::move(handler)), timers_(detail::CurlLoop::Shared()) {
    if (!handler_) throw std::invalid_argument("An HttpClient needs a handler.");
}

HttpClient::~HttpClient() = default;

void HttpClient::ThrowIfStarted() const {
    if (started_.load()) {
        throw std::logic_error("This HttpClient has sent a request already; set its properties before the first send.");
    }
}

void HttpClient::SetBaseAddress(std::optional<Uri> address) {
    ThrowIfStarted();
    if (address && !address->IsAbsolute()) throw std::invalid_argument("The base address must be absolute.");
    baseAddress_ = std::move(address);
}

void HttpClient::SetTimeout(std::chrono::milliseconds timeout) {
    ThrowIfStarted();
    if (timeout <= std::chrono::milliseconds::zero()) throw std::invalid_argument("The time-out must be positive.");
    timeout_ = timeout;
}

HttpRequestHeaders& HttpClient::DefaultRequestHeaders() {
    ThrowIfStarted();
    return defaultHeaders_;
}

base::Task<HttpResponseMessage> HttpClient::SendAsync(std::shared_ptr<HttpRequestMessage> request,
                                                      base::CancellationToken cancellation) {
    if (!request) throw std::invalid_argument("The request cannot be null.");
    started_.store(true);
    try {
        const auto& uri = request->RequestUri();
        if (!uri || !uri->IsAbsolute()) {
            if (!baseAddress_) {
                throw HttpRequestError(HttpRequestErrorKind::InvalidUri,
                                       "A request needs an absolute address when the client has no base address.");
            }
            request->SetRequestUri(uri ? baseAddress_->Resolve(*uri) : *baseAddress_);
        }
        for (const auto& entry : defaultHeaders_) {
            if (!request->Headers().Contains(entry.name)) {
                for (const auto& value : entry.values) request->Headers().TryAddWithoutValidation(entry.name, value);
            }
        }
    } catch (...) {
        return base::Task<HttpResponseMessage>::FromException(std::current_exception());
    }
    return SendWithTimeout(handler_, timers_, std::move(request), std::move(cancellation), timeout_);
}

HttpResponseMessage HttpClient::Send(std::shared_ptr<HttpRequestMessage> request, base::CancellationToken cancellation) {
    DrivenWait wait;
    auto task = SendAsync(std::move(request), std::move(cancellation));
    return wait.Result(task);
}

base::Task<HttpResponseMessage> HttpClient::GetAsync(std::string_view uri, base::CancellationToken cancellation) {
    std::shared_ptr<HttpRequestMessage> request;
    try {
        request = std::make_shared<HttpRequestMessage>(HttpMethod::Get(), uri);
    } catch (...) {
        return base::Task<HttpResponseMessage>::FromException(std::current_exception());
    }
    return SendAsync(std::move(request), std::move(cancellation));
}

}  // namespace net

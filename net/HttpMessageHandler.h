#pragma once
// The handler chain under an HttpClient: DelegatingHandlers on top, each passing the request on to
// its inner handler and getting the response back, and a transport (CurlHandler) at the bottom.
//
//   class Retrying : public net::DelegatingHandler {
//       base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
//                                                     base::CancellationToken cancellation) override {
//           auto response = co_await DelegatingHandler::SendAsync(request, cancellation).ConfigureAwait(false);
//           if (response.StatusCode() == 503) response = co_await DelegatingHandler::SendAsync(request, cancellation).ConfigureAwait(false);
//           co_return response;
//       }
//   };
//
// A request may go down the chain more than once (its body is produced once and kept). Handlers
// are shared by every send of their clients, concurrently: they must not keep per-request state in
// members without guarding it. A handler stays alive while a send through it runs.
#include <memory>

#include "base/Cancellation.h"
#include "base/Task.h"
#include "net/HttpResponseMessage.h"

namespace net {

class HttpRequestMessage;

class HttpMessageHandler {
public:
    virtual ~HttpMessageHandler() = default;
    // Completes with the answer (any status), faults with HttpRequestError, or ends canceled with
    // base::TaskCanceledError once the token cancels.
    virtual base::Task<HttpResponseMessage> SendAsync(std::shared_ptr<HttpRequestMessage> request,
                                                      base::CancellationToken cancellation) = 0;

protected:
    HttpMessageHandler() = default;
};

class DelegatingHandler : public HttpMessageHandler {
public:
    DelegatingHandler() = default;
    explicit DelegatingHandler(std::shared_ptr<HttpMessageHandler> inner) : inner_(std::move(inner)) {}

    // Sends to the inner handler; std::logic_error when there is none.
    base::Task<HttpResponseMessage> SendAsync(std::shared_ptr<HttpRequestMessage> request,
                                              base::CancellationToken cancellation) override;

    const std::shared_ptr<HttpMessageHandler>& InnerHandler() const { return inner_; }
    // Set it before the first send.
    void SetInnerHandler(std::shared_ptr<HttpMessageHandler> inner) { inner_ = std::move(inner); }

private:
    std::shared_ptr<HttpMessageHandler> inner_;
};

}  // namespace net

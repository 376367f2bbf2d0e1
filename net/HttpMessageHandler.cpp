/*
 * Hands a send down the chain and returns the inner handler's task directly, without awaiting it.
 */
#include "net/HttpMessageHandler.h"

#include <stdexcept>

#include "net/HttpRequestMessage.h"

namespace net {

base::Task<HttpResponseMessage> DelegatingHandler::SendAsync(std::shared_ptr<HttpRequestMessage> request,
                                                             base::CancellationToken cancellation) {
    // Not a coroutine, so this throws from the call itself, not through the task.
    if (!inner_) throw std::logic_error("A DelegatingHandler needs an inner handler before it can send.");
    return inner_->SendAsync(std::move(request), std::move(cancellation));
}

}  // namespace net

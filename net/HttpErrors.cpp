/*
 * Gives each error kind a fixed name and words the time-out message.
 */
#include "net/HttpErrors.h"

#include <fmt/format.h>

namespace net {

std::string_view ToString(HttpRequestErrorKind kind) {
    switch (kind) {
        case HttpRequestErrorKind::InvalidUri: return "InvalidUri";
        case HttpRequestErrorKind::NameResolutionFailure: return "NameResolutionFailure";
        case HttpRequestErrorKind::ConnectionFailure: return "ConnectionFailure";
        case HttpRequestErrorKind::TlsFailure: return "TlsFailure";
        case HttpRequestErrorKind::ProxyFailure: return "ProxyFailure";
        case HttpRequestErrorKind::Timeout: return "Timeout";
        case HttpRequestErrorKind::InvalidResponse: return "InvalidResponse";
        case HttpRequestErrorKind::RequestContent: return "RequestContent";
        case HttpRequestErrorKind::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

// Dividing by 1000.0 keeps fractions of a second, and the g format drops trailing zeros: 200 ms
// reads 0.2 and 100000 ms reads 100. It keeps six significant digits, so 1234567 ms reads 1234.57;
// timeout() still returns the exact value.
HttpTimeoutError::HttpTimeoutError(std::string_view method, std::string_view addressWithoutQuery,
                                   std::chrono::milliseconds timeout)
    : HttpRequestError(HttpRequestErrorKind::Timeout,
                       fmt::format("The request {} {} timed out after {:g} s.", method, addressWithoutQuery,
                                   static_cast<double>(timeout.count()) / 1000.0)),
      timeout_(timeout) {}

}  // namespace net

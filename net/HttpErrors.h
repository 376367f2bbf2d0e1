#pragma once
// The errors of the HTTP layer.
//
// - HttpRequestError: a request that produced no HTTP answer. kind() says why; the message names the
//   method and the address without its query ("GET https://host/path ..."), since a query may carry a
//   token or a password. An answer with any status code, 404 and 500 included, is no error here.
// - HttpTimeoutError: the client's time-out passed before the answer was complete. It is an
//   HttpRequestError of kind Timeout, never a cancellation: a caller's own cancellation ends the send
//   with base::TaskCanceledError instead, so the two can be told apart.
// - HeaderFormatError: a header name that is not an HTTP token, or a value that cannot go on the wire
//   (CR, LF or NUL) or does not parse for a header we check (Content-Type, Content-Length).
// - MisplacedHeaderError: a body header (Content-Type, ...) added to request or response headers, or
//   any other header added to body headers.
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace net {

enum class HttpRequestErrorKind {
    InvalidUri,             // not an absolute http or https address, or not one the transport takes
    NameResolutionFailure,  // the host (or the proxy's) did not resolve
    ConnectionFailure,      // refused, reset, or closed before the whole answer arrived
    TlsFailure,             // handshake failed, or the peer's certificate or host name did not verify
    ProxyFailure,           // the proxy refused or failed the tunnel
    Timeout,                // HttpTimeoutError
    InvalidResponse,        // not a well-formed HTTP answer, too many redirects, or a body over the limit
    RequestContent,         // the request body could not be read
    Unknown,
};

std::string_view ToString(HttpRequestErrorKind kind);

class HttpRequestError : public std::runtime_error {
public:
    HttpRequestError(HttpRequestErrorKind kind, const std::string& message)
        : std::runtime_error(message), kind_(kind) {}
    HttpRequestErrorKind kind() const noexcept { return kind_; }

private:
    HttpRequestErrorKind kind_;
};

class HttpTimeoutError : public HttpRequestError {
public:
    // "The request GET http://host/path timed out after 0.2 s." (the address as given, query left out)
    HttpTimeoutError(std::string_view method, std::string_view addressWithoutQuery,
                     std::chrono::milliseconds timeout);
    std::chrono::milliseconds timeout() const noexcept { return timeout_; }

private:
    std::chrono::milliseconds timeout_;
};

class HeaderFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class MisplacedHeaderError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace net

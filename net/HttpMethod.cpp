/*
 * Checks a method's text once, at construction, and provides the common methods as shared
 * constants that callers get by reference.
 */
#include "net/HttpMethod.h"

#include <stdexcept>

#include "net/HttpErrors.h"
#include "net/detail/HttpSyntax.h"

namespace net {

HttpMethod::HttpMethod(std::string method) : method_(std::move(method)) {
    if (method_.empty()) throw std::invalid_argument("The HTTP method cannot be empty.");
    if (!detail::IsToken(method_)) throw HeaderFormatError("The HTTP method '" + method_ + "' is not a token.");
}

// A function-local static is built on the first call, under the language's thread-safe
// initialisation, so static initialisers elsewhere can use it too.
#define NET_METHOD(Name, Text)                 \
    const HttpMethod& HttpMethod::Name() {     \
        static const HttpMethod method(Text); \
        return method;                         \
    }
NET_METHOD(Get, "GET")
NET_METHOD(Post, "POST")
NET_METHOD(Put, "PUT")
NET_METHOD(Delete, "DELETE")
NET_METHOD(Head, "HEAD")
NET_METHOD(Options, "OPTIONS")
NET_METHOD(Patch, "PATCH")
NET_METHOD(Trace, "TRACE")
#undef NET_METHOD

}  // namespace net

#pragma once
// The transport's way to store headers as received, and the bodies' way to store a value they made
// themselves from checked parts, without the checks (and the parsing) of Add.
#include <string>
#include <string_view>

#include "net/HttpHeaders.h"

namespace net::detail {

struct ReceivedHeaders {
    static void Append(HttpHeaders& headers, std::string_view name, std::string value) {
        headers.Append(name, std::move(value));
    }
};

}  // namespace net::detail

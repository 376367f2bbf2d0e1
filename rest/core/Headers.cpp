#include "rest/core/Headers.h"

#include "rest/core/Errors.h"

namespace rest::core {

namespace {
bool HasLineBreakOrNul(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }
}  // namespace

void ValidateHeader(std::string_view name, std::string_view value) {
    if (name.empty() || HasLineBreakOrNul(name))
        throw ArgumentError("The header name is empty or holds CR, LF or NUL.", "name");
    if (HasLineBreakOrNul(value))
        throw ArgumentError("The value of header '" + std::string(name) + "' holds CR, LF or NUL.", "value");
}

}  // namespace rest::core

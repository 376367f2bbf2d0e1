#pragma once
// Header names and values go into the request's header block verbatim; a CR, LF or NUL in either
// would let a value start a header (or a body) of its own, so they are refused where headers are
// made.
#include <string>
#include <string_view>

namespace rest::core {

// ArgumentError when the name is empty or either text holds CR, LF or NUL.
void ValidateHeader(std::string_view name, std::string_view value);

// The entry check of a request's header multimap.
struct HeaderEntryCheck {
    static void Check(const std::string& name, const std::string& value) { ValidateHeader(name, value); }
};

}  // namespace rest::core

#pragma once
// Joins a base address, a path template and the path and query parameters into the request
// address. Values are percent-encoded after RFC 3986 (everything but A-Z a-z 0-9 - . _ ~), so a
// value never adds a path segment, a query pair or a placeholder.
#include <string>
#include <string_view>

#include "rest/core/Multimap.h"
#include "rest/core/StringMap.h"

namespace rest::core {

// RFC 3986 percent-encoding with upper-case digits. UriFormatError for a value of 65,520 or
// more UTF-16 units, which no request address can carry.
std::string EscapeDataString(std::string_view value);

class WebRequestPathBuilder {
public:
    WebRequestPathBuilder(std::string baseUrl, std::string path);

    // Replaces every "{name}" of the path with the escaped value. A whole value of "." or ".."
    // is escaped as well, so it names a segment rather than moving up the path.
    void AddPathParameters(const StringMap& parameters);
    // Appends name=value for every value of every key, keys in insertion order, both escaped.
    void AddQueryParameters(const Multimap<std::string, std::string>& parameters);
    // Base address, path and query, joined unchanged; no "?" without query pairs.
    std::string GetFullUri() const;

private:
    std::string baseUrl_;
    std::string path_;
    std::string query_ = "?";
};

}  // namespace rest::core

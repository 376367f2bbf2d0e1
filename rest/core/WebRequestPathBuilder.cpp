#include "rest/core/WebRequestPathBuilder.h"

#include "base/StringUtil.h"
#include "net/Uri.h"
#include "rest/core/Errors.h"

namespace rest::core {

namespace {

constexpr std::size_t MaxEscapedLength = 65'520;

// Length in UTF-16 units: four-byte UTF-8 sequences are surrogate pairs.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) units += (c >= 0xF0) ? 2 : 1;
    }
    return units;
}

std::string EscapePathSegmentValue(std::string_view value) {
    if (value == ".") return "%2E";
    if (value == "..") return "%2E%2E";
    return EscapeDataString(value);
}

}  // namespace

std::string EscapeDataString(std::string_view value) {
    if (Utf16Length(value) >= MaxEscapedLength) throw UriFormatError("Invalid URI: The Uri string is too long.");
    return net::Uri::EscapeDataString(value);
}

WebRequestPathBuilder::WebRequestPathBuilder(std::string baseUrl, std::string path)
    : baseUrl_(std::move(baseUrl)), path_(std::move(path)) {}

void WebRequestPathBuilder::AddPathParameters(const StringMap& parameters) {
    for (const auto& [name, value] : parameters.Entries()) {
        path_ = base::StringUtil::Replace(path_, "{" + name + "}", EscapePathSegmentValue(value));
    }
}

void WebRequestPathBuilder::AddQueryParameters(const Multimap<std::string, std::string>& parameters) {
    for (const auto& [name, values] : parameters) {
        // Names are escaped like values: a name is data from the caller as much as its value.
        const std::string escapedName = EscapeDataString(name);
        for (const auto& value : *values) query_ += escapedName + "=" + EscapeDataString(value) + "&";
    }
}

std::string WebRequestPathBuilder::GetFullUri() const { return baseUrl_ + path_ + query_.substr(0, query_.size() - 1); }

}  // namespace rest::core

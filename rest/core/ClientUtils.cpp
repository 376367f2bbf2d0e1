#include "rest/core/ClientUtils.h"

#include <algorithm>
#include <ios>

#include "base/StringUtil.h"
#include "rest/core/Errors.h"

namespace rest::core {

namespace {

// The whole text must read, ignoring letter case, as
//   (application/json | T/S+json) [ \t]* (";" anything but a line break)?
// where T and S hold no ";", "/", blank or tab. Matched by hand: a regular-expression engine that
// recurses per character would overflow on a long header from a server.
bool MatchesJsonMediaType(std::string_view text) {
    const std::size_t headEnd = std::min(text.find_first_of("; \t"), text.size());
    const std::string head = base::StringUtil::ToLowerInvariant(text.substr(0, headEnd));
    bool json = head == "application/json";
    if (!json) {
        const std::size_t slash = head.find('/');
        if (slash != std::string::npos && slash > 0 && head.find('/', slash + 1) == std::string::npos) {
            const std::string_view subtype = std::string_view(head).substr(slash + 1);
            json = subtype.size() > 5 && subtype.ends_with("+json");
        }
    }
    if (!json) return false;
    std::size_t i = headEnd;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == text.size()) return true;
    return text[i] == ';' && text.find_first_of("\r\n", i) == std::string_view::npos;
}

}  // namespace

std::string ClientUtilsBase::SanitizeFilename(std::string_view filename) {
    const std::size_t cut = filename.find_last_of("/\\");
    const std::string_view bare = cut == std::string_view::npos ? filename : filename.substr(cut + 1);
    if (bare.empty() || bare == "." || bare == ".." || bare.find('\0') != std::string_view::npos)
        throw ArgumentError("The file name '" + std::string(bare) + "' names no file.", "filename");
    return std::string(bare);
}

std::optional<std::string> ClientUtilsBase::SelectHeaderContentType(const std::vector<std::string>& contentTypes) {
    if (contentTypes.empty()) return std::nullopt;
    for (const auto& type : contentTypes) {
        if (IsJsonMime(type)) return type;
    }
    return contentTypes.front();
}

std::optional<std::string> ClientUtilsBase::SelectHeaderAccept(const std::vector<std::string>& accepts) {
    if (accepts.empty()) return std::nullopt;
    for (const auto& accept : accepts) {
        if (base::StringUtil::EqualsIgnoreCase(accept, "application/json")) return "application/json";
    }
    return base::StringUtil::Join(",", accepts);
}

bool ClientUtilsBase::IsJsonMime(std::optional<std::string_view> mime) {
    if (!mime || base::StringUtil::Trim(*mime).empty()) return false;
    return MatchesJsonMediaType(*mime);
}

std::string ClientUtilsBase::Base64Encode(std::string_view text) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const auto n = (static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << 16) |
                       (static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 1])) << 8) |
                       static_cast<unsigned char>(text[i + 2]);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    if (const std::size_t rest = text.size() - i; rest > 0) {
        std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << 16;
        if (rest == 2) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 1])) << 8;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::vector<std::uint8_t> ClientUtilsBase::ReadAsBytes(std::istream& inputStream) {
    std::vector<std::uint8_t> bytes;
    char buffer[4096];
    while (inputStream.read(buffer, sizeof buffer) || inputStream.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + inputStream.gcount());
    }
    if (inputStream.bad()) throw std::ios_base::failure("The stream could not be read.");
    return bytes;
}

}  // namespace rest::core

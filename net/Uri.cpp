/*
 * Splits address text into scheme, authority, path, query and fragment in one pass from left to
 * right, and joins parts again to resolve a relative address against a base. Parse and TryParse
 * share ParseImpl and differ in how they report a failure. Inside it, rest loses each part from
 * its front as that part is read, so the steps depend on their order. Resolve chooses parts from
 * the base and the reference, and Compose writes them out as text and parses it, so a combined
 * address meets the same rules as a given one.
 */
#include "net/Uri.h"

#include <fmt/format.h>

#include "base/StringUtil.h"
#include "net/HttpErrors.h"

namespace net {
namespace {

// Plain ASCII ranges: the locale has no say, and bytes from 0x80 up fail these tests.
bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsUnreserved(char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsSubDelim(char c) {
    switch (c) {
        case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
            return true;
        default:
            return false;
    }
}
// Characters of a path, query or fragment (pchar plus '/' and '?'), '%' checked separately.
bool IsPartChar(char c) { return IsUnreserved(c) || IsSubDelim(c) || c == ':' || c == '@' || c == '/' || c == '?'; }

// Every '%' starts a two-digit escape and every other byte belongs to the allowed set.
bool ValidPart(std::string_view part, bool allowBrackets = false) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        char c = part[i];
        if (c == '%') {
            // Both digits must lie inside the part: "a%4" has i = 1 and size 3, so it is refused
            // before part[3] is read.
            if (i + 2 >= part.size()) return false;
            if (!IsHex(part[i + 1]) || !IsHex(part[i + 2])) return false;
            i += 2;
        } else if (!IsPartChar(c) && !(allowBrackets && (c == '[' || c == ']'))) {
            return false;
        }
    }
    return true;
}

std::string Redacted(std::string_view text) {
    // For error messages about text that did not parse: everything from the first '?' or '#' is
    // left out, as is anything before an '@' of the authority.
    auto cut = text.find_first_of("?#");
    std::string head(text.substr(0, cut));
    auto scheme = head.find("://");
    if (scheme != std::string::npos) {
        auto start = scheme + 3;
        auto end = head.find('/', start);
        auto at = head.rfind('@', end == std::string::npos ? head.size() : end);
        if (at != std::string::npos && at >= start) head.erase(start, at + 1 - start);
    }
    return head;
}

}  // namespace

std::optional<Uri> Uri::ParseImpl(std::string_view text, std::string* problem) {
    auto fail = [&](const char* why) -> std::optional<Uri> {
        // TryParse passes null, as it has no use for the reason.
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (text.empty()) return fail("the address is empty");

    Uri uri;
    uri.text_ = std::string(text);
    std::string_view rest = text;

    // scheme ":" — only when the colon comes before any '/', '?' or '#'.
    auto colon = rest.find(':');
    auto delim = rest.find_first_of("/?#");
    // In "a/b:c" the '/' comes first, so the colon belongs to the path; "1:x" has its colon first
    // but no leading letter, and falls to the refusal below.
    if (colon != std::string_view::npos && (delim == std::string_view::npos || colon < delim) && colon > 0 &&
        IsAlpha(rest[0])) {
        bool schemeOk = true;
        for (std::size_t i = 1; i < colon; ++i) {
            char c = rest[i];
            if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') schemeOk = false;
        }
        if (!schemeOk) return fail("the scheme is malformed");
        uri.scheme_ = std::string(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
    } else if (colon != std::string_view::npos && (delim == std::string_view::npos || colon < delim)) {
        return fail("a relative address cannot start with a segment holding ':'");
    }

    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        auto end = rest.find_first_of("/?#");
        std::string_view authority = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
        uri.hasAuthority_ = true;
        // The last '@' splits the authority, so "a@b@h" gives the user info "a@b". ValidPart lets
        // '@' through, hence the extra search that refuses it.
        auto at = authority.rfind('@');
        if (at != std::string_view::npos) {
            std::string_view user = authority.substr(0, at);
            if (!ValidPart(user) || user.find_first_of("/?@") != std::string_view::npos)
                return fail("the user info is malformed");
            uri.userInfo_ = std::string(user);
            authority.remove_prefix(at + 1);
        }
        std::string_view host = authority;
        std::string_view port;
        // Brackets come before the search for a port because the address itself holds colons:
        // "[::1]:8443" gives host "[::1]" and port "8443". Only the characters between the
        // brackets are checked, not their arrangement.
        if (authority.starts_with('[')) {
            auto close = authority.find(']');
            if (close == std::string_view::npos) return fail("an IPv6 host lacks its ']'");
            host = authority.substr(0, close + 1);
            for (char c : host.substr(1, host.size() - 2)) {
                if (!IsHex(c) && c != ':' && c != '.') return fail("the IPv6 host is malformed");
            }
            std::string_view after = authority.substr(close + 1);
            if (!after.empty()) {
                if (after[0] != ':') return fail("the host is malformed");
                port = after.substr(1);
            }
        } else {
            // Any earlier colon stays in the host and is refused there: "a:b:80" leaves "a:b".
            auto portColon = authority.rfind(':');
            if (portColon != std::string_view::npos) {
                host = authority.substr(0, portColon);
                port = authority.substr(portColon + 1);
            }
            for (std::size_t i = 0; i < host.size(); ++i) {
                char c = host[i];
                if (c == '%') {
                    if (i + 2 >= host.size() || !IsHex(host[i + 1]) || !IsHex(host[i + 2]))
                        return fail("the host is malformed");
                    i += 2;
                } else if (!IsUnreserved(c) && !IsSubDelim(c)) {
                    return fail("the host is malformed");
                }
            }
        }
        // A colon with nothing after it is accepted and leaves port_ unset, so Port() falls back
        // to the scheme's default.
        if (!port.empty()) {
            // Five digits give at most 99999, so value cannot overflow before the range check.
            // Leading zeros count towards the five.
            if (port.size() > 5) return fail("the port is out of range");
            int value = 0;
            for (char c : port) {
                if (!IsDigit(c)) return fail("the port is malformed");
                value = value * 10 + (c - '0');
            }
            if (value > 65535) return fail("the port is out of range");
            uri.port_ = value;
        }
        uri.host_ = std::string(host);
        if (uri.IsAbsolute() && uri.host_.empty()) return fail("the host is empty");
    } else if (uri.IsAbsolute()) {
        // "mailto:x" and the like: no authority. Kept, though the transport refuses them.
    }

    auto q = rest.find_first_of("?#");
    std::string_view path = rest.substr(0, q);
    rest.remove_prefix(q == std::string_view::npos ? rest.size() : q);
    if (!ValidPart(path) || path.find('?') != std::string_view::npos) return fail("the path is malformed");
    uri.path_ = std::string(path);
    if (rest.starts_with('?')) {
        rest.remove_prefix(1);
        // Only '#' ends the query, so a further '?' belongs to it: "?a=?b#c" has the query "a=?b".
        // A lone '?' sets an empty query, which is not the same as none.
        auto hash = rest.find('#');
        std::string_view query = rest.substr(0, hash);
        rest.remove_prefix(hash == std::string_view::npos ? rest.size() : hash);
        if (!ValidPart(query)) return fail("the query is malformed");
        uri.query_ = std::string(query);
    }
    if (rest.starts_with('#')) {
        rest.remove_prefix(1);
        // A second '#' is refused here, since it is not among the part characters.
        if (!ValidPart(rest)) return fail("the fragment is malformed");
        uri.fragment_ = std::string(rest);
    }
    return uri;
}

Uri Uri::Parse(std::string_view text) {
    std::string problem;
    auto uri = ParseImpl(text, &problem);
    if (!uri) {
        throw HttpRequestError(HttpRequestErrorKind::InvalidUri,
                               fmt::format("Invalid address '{}': {}.", Redacted(text), problem));
    }
    return std::move(*uri);
}

std::optional<Uri> Uri::TryParse(std::string_view text) { return ParseImpl(text, nullptr); }

int Uri::Port() const {
    if (port_) return *port_;
    // The scheme is stored as written, so "HTTPS" has to match as well.
    if (base::StringUtil::EqualsIgnoreCase(scheme_, "http")) return 80;
    if (base::StringUtil::EqualsIgnoreCase(scheme_, "https")) return 443;
    return -1;
}

std::string Uri::PathAndQuery() const {
    std::string result = path_.empty() ? "/" : path_;
    if (query_) {
        result += '?';
        result += *query_;
    }
    return result;
}

std::string Uri::ToStringWithoutQuery() const {
    std::string result;
    if (IsAbsolute()) {
        result += scheme_;
        result += ':';
    }
    if (hasAuthority_) {
        result += "//";
        result += host_;
        if (port_) result += fmt::format(":{}", *port_);
    }
    result += path_;
    return result;
}

// Rebuilt from the parsed parts, so it can differ from the original text: an empty user info loses
// its '@', a bare ':' disappears and port "0080" comes back as "80".
std::string Uri::Authority() const {
    std::string result;
    if (!userInfo_.empty()) {
        result += userInfo_;
        result += '@';
    }
    result += host_;
    if (port_) result += fmt::format(":{}", *port_);
    return result;
}

// Parts come without their delimiters, which are added here. Parsing the result fills text_, which
// ToString and equality rely on, and throws if the joined text is invalid. An empty but present
// query or fragment keeps its '?' or '#'.
Uri Uri::Compose(std::string scheme, bool hasAuthority, std::string authority, std::string path,
                 std::optional<std::string> query, std::optional<std::string> fragment) {
    std::string text;
    if (!scheme.empty()) text += scheme + ":";
    if (hasAuthority) text += "//" + authority;
    text += path;
    if (query) text += "?" + *query;
    if (fragment) text += "#" + *fragment;
    return Parse(text);
}

Uri Uri::Resolve(const Uri& reference) const {
    if (!IsAbsolute()) {
        throw HttpRequestError(HttpRequestErrorKind::InvalidUri,
                               fmt::format("The base address '{}' is not absolute.", ToStringWithoutQuery()));
    }
    if (reference.IsAbsolute()) return reference;
    // Only the scheme comes from the base here, as in "//other/x".
    if (reference.hasAuthority_) {
        return Compose(scheme_, true, reference.Authority(), reference.path_, reference.query_, reference.fragment_);
    }
    std::string path;
    std::optional<std::string> query;
    if (reference.path_.empty()) {
        path = path_;
        query = reference.query_ ? reference.query_ : query_;
    } else {
        if (reference.path_.starts_with('/')) {
            path = reference.path_;
        } else if (hasAuthority_ && path_.empty()) {
            path = "/" + reference.path_;
        } else {
            // Everything after the base's last '/' is replaced: "/a/b" with "c" gives "/a/c", but
            // "/a/b/" with "c" gives "/a/b/c".
            auto slash = path_.rfind('/');
            path = (slash == std::string::npos ? std::string() : path_.substr(0, slash + 1)) + reference.path_;
        }
        query = reference.query_;
    }
    return Compose(scheme_, hasAuthority_, Authority(), path, query, reference.fragment_);
}

// Not for text that is already escaped or for a whole path: '%' and '/' are encoded too, so "%20"
// becomes "%2520" and "a/b" becomes "a%2Fb".
std::string Uri::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size());
    // Unsigned, so that c >> 4 stays within 0 to 15; a negative char would index outside kHex.
    // Byte 0xC3 gives "%C3".
    for (unsigned char c : text) {
        if (IsUnreserved(static_cast<char>(c))) {
            result += static_cast<char>(c);
        } else {
            result += '%';
            result += kHex[c >> 4];
            result += kHex[c & 0xF];
        }
    }
    return result;
}

}  // namespace net

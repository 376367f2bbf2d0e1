#pragma once
// An address as RFC 3986 writes it: absolute ("https://host:8443/a/b?x=1") or relative ("/a/b?x=1",
// "b", "?x=1"). The text is kept exactly as given: nothing is decoded, re-encoded or normalised, so
// the request line carries the path and query the caller wrote. Only characters that RFC 3986 allows
// are accepted (no spaces, controls or raw non-ASCII bytes; a '%' must start an escape); anything
// else is refused with HttpRequestError of kind InvalidUri.
#include <optional>
#include <string>
#include <string_view>

namespace net {

class Uri {
public:
    // Throws HttpRequestError (InvalidUri); the message leaves the query out.
    static Uri Parse(std::string_view text);
    static std::optional<Uri> TryParse(std::string_view text);

    bool IsAbsolute() const { return !scheme_.empty(); }
    const std::string& Scheme() const { return scheme_; }  // as written; compare ignoring case
    bool HasAuthority() const { return hasAuthority_; }
    const std::string& UserInfo() const { return userInfo_; }
    // As written; an IPv6 literal keeps its brackets.
    const std::string& Host() const { return host_; }
    // The port written, or 80 / 443 for http / https; -1 when neither.
    int Port() const;
    const std::string& Path() const { return path_; }
    // Without the '?'; none when the address has no '?' at all.
    const std::optional<std::string>& Query() const { return query_; }
    const std::optional<std::string>& Fragment() const { return fragment_; }
    // The request target of an HTTP request: path ("/" when empty) and "?query".
    std::string PathAndQuery() const;

    // The text exactly as parsed.
    const std::string& ToString() const { return text_; }
    // Scheme, host, port and path only: no user info, query or fragment. For messages and logs,
    // since a query or user info may carry credentials.
    std::string ToStringWithoutQuery() const;

    // RFC 3986 reference resolution against this (absolute) base; dot segments are kept as written.
    // Throws HttpRequestError (InvalidUri) when this address is not absolute.
    Uri Resolve(const Uri& reference) const;

    // Percent-encodes every byte outside RFC 3986's unreserved set (A-Z a-z 0-9 - . _ ~) as %XX with
    // upper-case hex digits: the escaping of a path segment, query name or query value.
    static std::string EscapeDataString(std::string_view text);

    friend bool operator==(const Uri& a, const Uri& b) { return a.text_ == b.text_; }

private:
    Uri() = default;
    static std::optional<Uri> ParseImpl(std::string_view text, std::string* problem);
    static Uri Compose(std::string scheme, bool hasAuthority, std::string authority, std::string path,
                       std::optional<std::string> query, std::optional<std::string> fragment);
    std::string Authority() const;

    std::string text_;
    std::string scheme_;
    bool hasAuthority_ = false;
    std::string userInfo_;
    std::string host_;
    std::optional<int> port_;
    std::string path_;
    std::optional<std::string> query_;
    std::optional<std::string> fragment_;
};

}  // namespace net

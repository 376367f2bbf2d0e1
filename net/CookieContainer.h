#pragma once
// The cookies of a handler: what Set-Cookie answers store, kept per domain and path (RFC 6265, with
// libcurl's cookie engine and its public-suffix checks underneath), and sent back with the requests
// they match. Safe from any thread; sends running at once share it under its lock.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace net {

class Uri;

namespace detail {
struct CookieShareAccess;
}

struct Cookie {
    std::string name{};
    std::string value{};
    // The cookie's domain, without a leading dot. Adding: empty means the request host alone;
    // a domain means that domain and its subdomains.
    std::string domain{};
    // Adding: empty means the default path of the address (its path up to the last '/').
    std::string path{};
    bool secure = false;    // sent over https only
    bool httpOnly = false;
    // None: a session cookie, kept as long as the container.
    std::optional<std::chrono::system_clock::time_point> expires{};
    // Read back: true when the cookie matches its domain only, not subdomains.
    bool hostOnly = true;
};

class CookieContainer {
public:
    CookieContainer();
    ~CookieContainer();
    CookieContainer(const CookieContainer&) = delete;
    CookieContainer& operator=(const CookieContainer&) = delete;

    // Stores a cookie as if the address had set it. Throws std::invalid_argument for an address that
    // is not absolute http(s), a name that is not a token, a value with characters a cookie cannot
    // hold, or a domain the address's host does not belong to.
    void Add(const Uri& uri, const Cookie& cookie);
    // The unexpired cookies sent with a request to the address, longest path first.
    std::vector<Cookie> GetCookies(const Uri& uri) const;
    // "name=value; name2=value2" for the address; empty when none.
    std::string GetCookieHeader(const Uri& uri) const;
    // Every cookie held, expired ones that were not yet dropped included.
    std::size_t Count() const;
    void Clear();

private:
    friend struct detail::CookieShareAccess;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace net

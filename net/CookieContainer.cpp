/*
 * Keeps the cookies in libcurl's own store, held by a share handle, instead of in a list here. Add
 * checks a cookie, writes it as a tab-separated cookie-file line and passes it to libcurl; the
 * reading methods fetch the lines back, and GetCookies parses and filters them. Both directions go
 * through one easy handle attached to the share. jarMutex guards that handle, while the share's
 * lock callbacks guard the store against transfers on other threads.
 */
#include "net/CookieContainer.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

#include "base/StringUtil.h"
#include "net/Uri.h"
#include "net/detail/CookieShareAccess.h"
#include "net/detail/CurlGlobal.h"
#include "net/detail/HttpSyntax.h"

namespace net {

struct CookieContainer::Impl {
    CURLSH* share = nullptr;
    // One mutex for each kind of data libcurl can ask to lock; its enum value is the index.
    std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

    // The access kind is ignored, so shared readers also exclude one another.
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<Impl*>(user)->locks[data].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* user) { static_cast<Impl*>(user)->locks[data].unlock(); }

    Impl() {
        detail::EnsureCurlGlobal();
        share = curl_share_init();
        if (!share) throw std::runtime_error("libcurl could not make a share handle.");
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &Impl::Lock);
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Impl::Unlock);
        // libcurl passes this address back to Lock and Unlock, so an Impl must stay where it was
        // built; the container's unique_ptr sees to that.
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }
    // `jar` may still be null, which curl_easy_cleanup accepts.
    ~Impl() {
        curl_easy_cleanup(jar);  // first: a share is freed only once no handle uses it
        curl_share_cleanup(share);
    }

    // One easy handle on the shared jar, for reading or changing it outside a transfer; it never
    // sends anything. Making one for each look cost as much as the rest of a small answer's work.
    mutable std::mutex jarMutex;
    // Mutable because the const reading methods create it on first use.
    mutable CURL* jar = nullptr;

    // With jarMutex held.
    CURL* Jar() const {
        if (!jar) {
            CURL* handle = curl_easy_init();
            if (!handle) throw std::runtime_error("libcurl could not make an easy handle.");
            curl_easy_setopt(handle, CURLOPT_SHARE, share);
            jar = handle;
        }
        return jar;
    }

    // libcurl returns a newly allocated list that the caller must free. It is a copy, so the mutex
    // is needed for the query alone and not while the strings are built. An empty store and a
    // failed query both give an empty vector.
    std::vector<std::string> Lines() const {
        curl_slist* list = nullptr;
        {
            std::lock_guard lock(jarMutex);
            if (curl_easy_getinfo(Jar(), CURLINFO_COOKIELIST, &list) != CURLE_OK) list = nullptr;
        }
        std::vector<std::string> lines;
        // Copying a string can run out of memory; the list is freed before the exception goes on.
        try {
            for (auto* item = list; item; item = item->next) lines.emplace_back(item->data);
        } catch (...) {
            curl_slist_free_all(list);
            throw;
        }
        curl_slist_free_all(list);
        return lines;
    }

    // A cookie line, or a command such as "ALL"; false when libcurl refused it.
    bool SetList(const char* line) {
        std::lock_guard lock(jarMutex);
        return curl_easy_setopt(Jar(), CURLOPT_COOKIELIST, line) == CURLE_OK;
    }
};

namespace {

// Leaves out control characters, space, double quote, comma, semicolon, backslash and everything
// above 0x7E. The parameter is unsigned so that bytes from 0x80 up do not compare as negative.
bool IsCookieValueChar(unsigned char c) {
    // RFC 6265 cookie-octet.
    return c == 0x21 || (c >= 0x23 && c <= 0x2B) || (c >= 0x2D && c <= 0x3A) || (c >= 0x3C && c <= 0x5B) ||
           (c >= 0x5D && c <= 0x7E);
}

bool IsHttpUri(const Uri& uri) {
    return uri.IsAbsolute() && uri.HasAuthority() && !uri.Host().empty() &&
           (base::StringUtil::EqualsIgnoreCase(uri.Scheme(), "http") || base::StringUtil::EqualsIgnoreCase(uri.Scheme(), "https"));
}

std::string HostOf(const Uri& uri) {
    std::string host = base::StringUtil::ToLowerInvariant(uri.Host());
    // Takes the brackets off an IPv6 host: "[::1]" becomes "::1", the form used for the cookie's
    // domain.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return host;
}

// "/a/b" gives "/a", while "/a" gives "/" because its last slash is the first character.
std::string DefaultPath(const Uri& uri) {
    const std::string& path = uri.Path();
    if (path.empty() || path.front() != '/') return "/";
    auto slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool DomainMatches(const std::string& host, const std::string& domain, bool hostOnly) {
    if (host == domain) return true;
    return !hostOnly && host.size() > domain.size() && host.ends_with(domain) &&
           host[host.size() - domain.size() - 1] == '.';
}

// "/foo" covers "/foo/bar" but not "/foobar". Equal paths have returned by the last line, so the
// request path is longer there and the index is in range.
bool PathMatches(const std::string& requestPath, const std::string& cookiePath) {
    if (requestPath == cookiePath) return true;
    if (!requestPath.starts_with(cookiePath)) return false;
    return cookiePath.ends_with('/') || requestPath[cookiePath.size()] == '/';
}

// "[#HttpOnly_]domain \t subdomains \t path \t secure \t expires \t name \t value"
std::optional<Cookie> ParseLine(std::string_view line) {
    Cookie cookie;
    constexpr std::string_view kHttpOnly = "#HttpOnly_";
    // The prefix is joined to the domain field, so it has to go before the line is split.
    if (line.starts_with(kHttpOnly)) {
        cookie.httpOnly = true;
        line.remove_prefix(kHttpOnly.size());
    }
    auto fields = base::StringUtil::Split(line, '\t');
    if (fields.size() < 7) return std::nullopt;
    cookie.domain = base::StringUtil::ToLowerInvariant(fields[0]);
    if (cookie.domain.starts_with('.')) cookie.domain.erase(0, 1);
    cookie.hostOnly = fields[1] != "TRUE";
    cookie.path = fields[2];
    cookie.secure = fields[3] == "TRUE";
    long long expires = 0;
    try {
        // A number that cannot be read or does not fit drops this one line, not the whole listing.
        expires = std::stoll(fields[4]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // 0 marks a session cookie, so `expires` stays empty for it.
    if (expires != 0) cookie.expires = std::chrono::system_clock::from_time_t(static_cast<std::time_t>(expires));
    cookie.name = fields[5];
    cookie.value = fields[6];
    return cookie;
}

}  // namespace

CookieContainer::CookieContainer() : impl_(std::make_unique<Impl>()) {}
CookieContainer::~CookieContainer() = default;

// Everything that goes into the line is checked first, because a stray tab would shift the fields
// that follow it.
void CookieContainer::Add(const Uri& uri, const Cookie& cookie) {
    if (!IsHttpUri(uri)) throw std::invalid_argument("A cookie needs an absolute http or https address.");
    if (!detail::IsToken(cookie.name)) throw std::invalid_argument("The cookie name '" + cookie.name + "' is not a token.");
    for (unsigned char c : cookie.value) {
        if (!IsCookieValueChar(c)) throw std::invalid_argument("The value of cookie '" + cookie.name + "' holds a character a cookie cannot hold.");
    }
    std::string host = HostOf(uri);
    std::string domain = base::StringUtil::ToLowerInvariant(cookie.domain);
    if (domain.starts_with('.')) domain.erase(0, 1);
    // Without a domain the cookie belongs to the request host alone, and DomainMatches then
    // demands equality.
    bool hostOnly = domain.empty();
    if (hostOnly) domain = host;
    // The colon is let through because an IPv6 host such as "::1" can become the domain here.
    for (unsigned char c : domain) {
        if (!detail::IsTokenChar(static_cast<char>(c)) && c != ':') throw std::invalid_argument("The cookie domain is malformed.");
    }
    if (!DomainMatches(host, domain, hostOnly)) {
        throw std::invalid_argument("The cookie domain '" + domain + "' does not cover the host '" + host + "'.");
    }
    std::string path = cookie.path.empty() ? DefaultPath(uri) : cookie.path;
    if (!path.starts_with('/') || !detail::IsSafeFieldValue(path) || path.find_first_of("\t;") != std::string::npos) {
        throw std::invalid_argument("The cookie path '" + path + "' is malformed.");
    }
    long long expires = cookie.expires ? static_cast<long long>(std::chrono::system_clock::to_time_t(*cookie.expires)) : 0;
    if (cookie.expires && expires <= 0) expires = 1;  // already expired, but not a session cookie
    // The same field order as ParseLine reads. A host-only session cookie a=1 for "shop.test"
    // becomes, with tabs between: shop.test FALSE / FALSE 0 a 1. A cookie for subdomains too gets
    // the leading dot and TRUE.
    std::string line = (cookie.httpOnly ? "#HttpOnly_" : "") + (hostOnly ? domain : "." + domain) + "\t" +
                       (hostOnly ? "FALSE" : "TRUE") + "\t" + path + "\t" + (cookie.secure ? "TRUE" : "FALSE") + "\t" +
                       std::to_string(expires) + "\t" + cookie.name + "\t" + cookie.value;
    if (!impl_->SetList(line.c_str())) throw std::runtime_error("libcurl refused the cookie '" + cookie.name + "'.");
}

std::vector<Cookie> CookieContainer::GetCookies(const Uri& uri) const {
    std::vector<Cookie> result;
    // Unlike Add, reading for an unsuitable address gives no cookies instead of throwing.
    if (!IsHttpUri(uri)) return result;
    std::string host = HostOf(uri);
    std::string path = uri.Path().empty() ? "/" : uri.Path();
    bool https = base::StringUtil::EqualsIgnoreCase(uri.Scheme(), "https");
    auto now = std::chrono::system_clock::now();
    for (const auto& line : impl_->Lines()) {
        auto cookie = ParseLine(line);
        if (!cookie) continue;
        if (!DomainMatches(host, cookie->domain, cookie->hostOnly) || !PathMatches(path, cookie->path)) continue;
        if (cookie->secure && !https) continue;
        // The store may still hold cookies past their time, so they are left out here; Count
        // includes them.
        if (cookie->expires && *cookie->expires <= now) continue;
        result.push_back(std::move(*cookie));
    }
    // Stable, so cookies with paths of equal length keep the order libcurl listed them in.
    std::stable_sort(result.begin(), result.end(),
                     [](const Cookie& a, const Cookie& b) { return a.path.size() > b.path.size(); });
    return result;
}

std::string CookieContainer::GetCookieHeader(const Uri& uri) const {
    std::string header;
    for (const auto& cookie : GetCookies(uri)) {
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}

// Copies the whole listing to count it, so the cost grows with the number of cookies.
std::size_t CookieContainer::Count() const { return impl_->Lines().size(); }

void CookieContainer::Clear() {
    // "ALL" tells libcurl to erase every cookie, session cookies included. The store is shared, so
    // transfers on the same share lose them too.
    impl_->SetList("ALL");
}

// The container keeps ownership of the handle and must outlive the easy handles attached to it,
// since libcurl does not free a share still in use.
CURLSH* detail::CookieShareAccess::Share(const CookieContainer& container) { return container.impl_->share; }

}  // namespace net

#pragma once
// The transport at the bottom of every handler chain: libcurl with one multi handle for the whole
// process (connections reused across requests), driven by the transport's own threads.
//
// What goes on the wire is what the request says:
// - the path and query exactly as written (no dot-segment or escape normalisation), no fragment;
// - the request headers in their order, then the body headers; a name's values joined by ", "
//   ("; " for Cookie, " " for User-Agent); Content-Length is the length of the body sent;
// - none of libcurl's own additions: no "Expect: 100-continue", no default "Accept: */*", no
//   default POST Content-Type; POST, PUT and PATCH without a body send "Content-Length: 0".
// TLS peer and host verification are always on, with the system's trust store (or the authorities
// given in its place); there is no switch to turn them off. Proxies from the environment are
// ignored: a proxy is used only when one is set here.
//
// Redirects (301, 302, 303, 307 and 308 with a Location) are followed, at most
// maxAutomaticRedirections of them; the answer is the last one. A followed redirect keeps the
// method and the body (a record posted to a moved address reaches the new one, not a GET of it);
// only 303 See Other turns into a GET without a body, as it means "the answer is over there". The
// request's own headers (its credentials, keys and Cookie line among them) go only to the origin
// of the request: a hop to another scheme, host or port carries the body and its headers alone,
// and the cookies that the container holds for that host. A redirect from https to http, or to
// anything but http and https, is refused (InvalidResponse).
//
// A send completes once the whole answer has arrived: an answer that ends inside its status line
// or its headers is a ConnectionFailure, never a success without a body. The whole body is held in
// memory, so it has a limit (maxResponseContentBufferSize): an answer whose Content-Length passes it
// is refused as soon as its head has arrived, one without a length once its body does, both as
// InvalidResponse naming the limit; the connection is closed then, never reused with the rest
// of that body unread.
//
// Client certificates and the cookie container are the handler's own, set once at construction;
// the proxy may be changed at any time and applies to the sends that start afterwards.
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/CookieContainer.h"
#include "net/HttpMessageHandler.h"

namespace net {

namespace detail {
class CurlLoop;
class EasyPool;
struct Transfer;
}

struct ProxySettings {
    std::string address{};  // "http://proxy:3128"
    std::optional<std::string> username{};
    std::optional<std::string> password{};
};

struct ClientCertificate {
    std::string certificatePath{};  // PEM, or PKCS#12 when it ends in .p12 or .pfx
    std::optional<std::string> keyPath{};
    std::optional<std::string> keyPassword{};
};

inline constexpr std::size_t DefaultMaxResponseContentBufferSize = 8 * 1024 * 1024;

struct CurlHandlerOptions {
    std::optional<ProxySettings> proxy{};
    // Presented when a TLS server asks for one; a TLS connection presents one certificate.
    std::optional<ClientCertificate> clientCertificate{};
    bool useCookies = true;
    // Null: a container of the handler's own. Share one to share cookies between handlers.
    std::shared_ptr<CookieContainer> cookies{};
    bool allowAutoRedirect = true;
    int maxAutomaticRedirections = 10;
    // The largest answer body taken, in bytes. Far beyond any real answer of our services: it only
    // stops a server that sends without end from filling the memory.
    std::size_t maxResponseContentBufferSize = DefaultMaxResponseContentBufferSize;
    // A PEM file of the certificate authorities to trust in place of the system's bundle (a private
    // authority, or the tests' own). Verification itself stays on.
    std::optional<std::string> trustedCertificateAuthorities{};
};

class CurlHandler final : public HttpMessageHandler {
public:
    explicit CurlHandler(CurlHandlerOptions options = {});
    ~CurlHandler() override;

    // Starts on the calling thread when no other thread drives the transport at that moment (one
    // non-blocking step that puts the request on the wire), else on the transport's thread; the
    // rest runs on the transport's threads. Completes on a thread that is not driving the transport
    // then: one of the transport's own that has handed the driving on, or a worker of the pool. So
    // ConfigureAwait(false) continuations never hold the transport up.
    base::Task<HttpResponseMessage> SendAsync(std::shared_ptr<HttpRequestMessage> request,
                                              base::CancellationToken cancellation) override;

    std::optional<ProxySettings> Proxy() const;
    void SetProxy(std::optional<ProxySettings> proxy);
    const std::optional<net::ClientCertificate>& ClientCertificate() const { return options_.clientCertificate; }
    // Null when the handler does not use cookies.
    const std::shared_ptr<CookieContainer>& Cookies() const { return options_.cookies; }
    bool AllowAutoRedirect() const { return options_.allowAutoRedirect; }

private:
    struct Hop;
    // One request on the wire: the transfer of one hop, ready to start.
    std::shared_ptr<detail::Transfer> MakeTransfer(const HttpRequestMessage& request, const Hop& hop,
                                                   const std::optional<ProxySettings>& proxy) const;

    CurlHandlerOptions options_;
    mutable std::mutex proxyMutex_;
    std::shared_ptr<detail::CurlLoop> loop_;
    std::shared_ptr<detail::EasyPool> easyPool_;
};

}  // namespace net

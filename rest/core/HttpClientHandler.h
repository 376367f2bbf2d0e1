#pragma once
// The message handler under an API client's HTTP client: libcurl underneath, with the proxy, the
// client certificates and the cookie store that configurations and requests' cookies put on it.
// Shared by every send of its clients; safe from any thread.
//
// libcurl takes a client certificate when its handler is made, so the handler keeps one libcurl
// handler per certificate it presents and makes a new one only when that changes. A connection
// presents one certificate: the first one added.
#include <memory>
#include <mutex>
#include <optional>

#include "base/Cancellation.h"
#include "base/Task.h"
#include "net/CookieContainer.h"
#include "net/HttpMessageHandler.h"
#include "rest/core/BasicConfiguration.h"

namespace net {
class CurlHandler;
}

namespace rest::core {

class HttpClientHandler final : public net::HttpMessageHandler {
public:
    // The type name that the transport's refusals name.
    static constexpr std::string_view TypeName = "HttpClientHandler";

    HttpClientHandler();
    ~HttpClientHandler() override;

    base::Task<net::HttpResponseMessage> SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                   base::CancellationToken cancellation) override;

    std::optional<ProxySettings> Proxy() const;
    // For the sends that start afterwards.
    void SetProxy(const ProxySettings& proxy);

    // Adds the certificates that the handler does not hold yet, in order; those it holds stay.
    void AddClientCertificates(const ClientCertificateCollection& certificates);
    ClientCertificateCollection ClientCertificates() const;

    // Cookies set by answers and added for requests; kept for every later send.
    net::CookieContainer& CookieContainer() const { return *cookies_; }

private:
    std::shared_ptr<net::CurlHandler> Transport() const;

    mutable std::mutex mutex_;
    std::shared_ptr<net::CookieContainer> cookies_;
    std::optional<ProxySettings> proxy_;
    ClientCertificateCollection certificates_;
    std::shared_ptr<net::CurlHandler> transport_;
};

}  // namespace rest::core

#include "rest/core/HttpClientHandler.h"

#include <algorithm>

#include "net/CurlHandler.h"

namespace rest::core {

namespace {

net::ProxySettings ToNet(const ProxySettings& proxy) { return {proxy.Address, proxy.Username, proxy.Password}; }

std::shared_ptr<net::CurlHandler> MakeTransport(const std::shared_ptr<net::CookieContainer>& cookies,
                                                const std::optional<ProxySettings>& proxy,
                                                const ClientCertificateCollection& certificates) {
    net::CurlHandlerOptions options;
    options.cookies = cookies;
    if (proxy) options.proxy = ToNet(*proxy);
    if (!certificates.empty()) {
        const ClientCertificate& first = certificates.front();
        options.clientCertificate = net::ClientCertificate{first.CertificatePath, first.KeyPath, first.KeyPassword};
    }
    return std::make_shared<net::CurlHandler>(std::move(options));
}

// Keeps the libcurl handler alive while its send runs.
base::Task<net::HttpResponseMessage> SendThrough(std::shared_ptr<net::CurlHandler> transport,
                                                 std::shared_ptr<net::HttpRequestMessage> request,
                                                 base::CancellationToken cancellation) {
    co_return co_await transport->SendAsync(std::move(request), std::move(cancellation)).ConfigureAwait(false);
}

}  // namespace

HttpClientHandler::HttpClientHandler()
    : cookies_(std::make_shared<net::CookieContainer>()), transport_(MakeTransport(cookies_, std::nullopt, {})) {}

HttpClientHandler::~HttpClientHandler() = default;

std::shared_ptr<net::CurlHandler> HttpClientHandler::Transport() const {
    std::lock_guard lock(mutex_);
    return transport_;
}

base::Task<net::HttpResponseMessage> HttpClientHandler::SendAsync(std::shared_ptr<net::HttpRequestMessage> request,
                                                                  base::CancellationToken cancellation) {
    return SendThrough(Transport(), std::move(request), std::move(cancellation));
}

std::optional<ProxySettings> HttpClientHandler::Proxy() const {
    std::lock_guard lock(mutex_);
    return proxy_;
}

void HttpClientHandler::SetProxy(const ProxySettings& proxy) {
    std::lock_guard lock(mutex_);
    if (proxy_ == proxy) return;
    proxy_ = proxy;
    transport_->SetProxy(ToNet(proxy));
}

void HttpClientHandler::AddClientCertificates(const ClientCertificateCollection& certificates) {
    std::lock_guard lock(mutex_);
    const bool hadNone = certificates_.empty();
    for (const auto& certificate : certificates) {
        if (std::find(certificates_.begin(), certificates_.end(), certificate) == certificates_.end())
            certificates_.push_back(certificate);
    }
    // Sends under way keep the libcurl handler they started on.
    if (hadNone && !certificates_.empty()) transport_ = MakeTransport(cookies_, proxy_, certificates_);
}

ClientCertificateCollection HttpClientHandler::ClientCertificates() const {
    std::lock_guard lock(mutex_);
    return certificates_;
}

}  // namespace rest::core

#pragma once
// The auth server's certificate documents and its issuer document, as the server sends them.
#include <string>

#include "rest/services/BAuthServer/Library.h"

namespace rest::BAuthServer::Api {

class ICertControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::string Certificates() = 0;
    virtual Client::ApiResponse<std::string> CertificatesWithHttpInfo() = 0;
    virtual std::string Certificates1() = 0;
    virtual Client::ApiResponse<std::string> Certificates1WithHttpInfo() = 0;
    virtual std::string Issuer() = 0;
    virtual Client::ApiResponse<std::string> IssuerWithHttpInfo() = 0;
};

class ICertControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::string> CertificatesAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> CertificatesWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::string> Certificates1Async(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> Certificates1WithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::string> IssuerAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> IssuerWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
};

class ICertControllerApi : public ICertControllerApiSync, public ICertControllerApiAsync {};

class CertControllerApi : public Client::ApiEndpoint, public ICertControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~CertControllerApi() override;  // in CertControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation CertificatesOperation{"CertControllerApi", "Certificates", core::HttpVerb::Get, "/certs",
                                                           core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation Certificates1Operation{"CertControllerApi", "Certificates1", core::HttpVerb::Get,
                                                            "/realms/drovik/protocol/openid-connect/certs", core::MediaTypes::None,
                                                            core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation IssuerOperation{"CertControllerApi", "Issuer", core::HttpVerb::Get, "/realms/drovik",
                                                     core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};

    std::string Certificates() override { return CertificatesWithHttpInfo().Data(); }
    Client::ApiResponse<std::string> CertificatesWithHttpInfo() override { return Invoke<std::string>(CertificatesOperation); }
    std::string Certificates1() override { return Certificates1WithHttpInfo().Data(); }
    Client::ApiResponse<std::string> Certificates1WithHttpInfo() override { return Invoke<std::string>(Certificates1Operation); }
    std::string Issuer() override { return IssuerWithHttpInfo().Data(); }
    Client::ApiResponse<std::string> IssuerWithHttpInfo() override { return Invoke<std::string>(IssuerOperation); }

    base::Task<std::string> CertificatesAsync(base::CancellationToken cancellationToken = {}) override {
        return DataOf(CertificatesWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<std::string>> CertificatesWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(CertificatesOperation, std::move(cancellationToken));
    }
    base::Task<std::string> Certificates1Async(base::CancellationToken cancellationToken = {}) override {
        return DataOf(Certificates1WithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<std::string>> Certificates1WithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(Certificates1Operation, std::move(cancellationToken));
    }
    base::Task<std::string> IssuerAsync(base::CancellationToken cancellationToken = {}) override {
        return DataOf(IssuerWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<std::string>> IssuerWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(IssuerOperation, std::move(cancellationToken));
    }
};

}  // namespace rest::BAuthServer::Api

#pragma once
// Tokens from the auth server: granted for a device or a user, or refreshed. The credentials
// travel in the query, so these operations send no key and no token of their own.
#include <optional>
#include <string>

#include "rest/services/BAuthServer/Library.h"
#include "rest/services/BAuthServer/Model/TokenResponse.h"

namespace rest::BAuthServer::Api {

using OptionalText = std::optional<std::string>;

class ITokenControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::TokenResponse GrantToken(const OptionalText& clientId, const OptionalText& deviceId) = 0;
    virtual Client::ApiResponse<Model::TokenResponse> GrantTokenWithHttpInfo(const OptionalText& clientId, const OptionalText& deviceId) = 0;
    virtual Model::TokenResponse GrantToken1(const OptionalText& grantType, const OptionalText& clientId,
                                             const OptionalText& username = std::nullopt, const OptionalText& password = std::nullopt,
                                             const OptionalText& refreshToken = std::nullopt) = 0;
    virtual Client::ApiResponse<Model::TokenResponse> GrantToken1WithHttpInfo(const OptionalText& grantType, const OptionalText& clientId,
                                                                              const OptionalText& username = std::nullopt,
                                                                              const OptionalText& password = std::nullopt,
                                                                              const OptionalText& refreshToken = std::nullopt) = 0;
    virtual Model::TokenResponse GrantTokenByRefreshToken(const OptionalText& refreshToken = std::nullopt,
                                                          const OptionalText& refreshToken2 = std::nullopt) = 0;
    virtual Client::ApiResponse<Model::TokenResponse> GrantTokenByRefreshTokenWithHttpInfo(
        const OptionalText& refreshToken = std::nullopt, const OptionalText& refreshToken2 = std::nullopt) = 0;
};

class ITokenControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::TokenResponse> GrantTokenAsync(const OptionalText& clientId, const OptionalText& deviceId,
                                                             base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::TokenResponse>> GrantTokenWithHttpInfoAsync(
        const OptionalText& clientId, const OptionalText& deviceId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::TokenResponse> GrantToken1Async(const OptionalText& grantType, const OptionalText& clientId,
                                                              const OptionalText& username = std::nullopt,
                                                              const OptionalText& password = std::nullopt,
                                                              const OptionalText& refreshToken = std::nullopt,
                                                              base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::TokenResponse>> GrantToken1WithHttpInfoAsync(
        const OptionalText& grantType, const OptionalText& clientId, const OptionalText& username = std::nullopt,
        const OptionalText& password = std::nullopt, const OptionalText& refreshToken = std::nullopt,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::TokenResponse> GrantTokenByRefreshTokenAsync(const OptionalText& refreshToken = std::nullopt,
                                                                           const OptionalText& refreshToken2 = std::nullopt,
                                                                           base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::TokenResponse>> GrantTokenByRefreshTokenWithHttpInfoAsync(
        const OptionalText& refreshToken = std::nullopt, const OptionalText& refreshToken2 = std::nullopt,
        base::CancellationToken cancellationToken = {}) = 0;
};

class ITokenControllerApi : public ITokenControllerApiSync, public ITokenControllerApiAsync {};

class TokenControllerApi : public Client::ApiEndpoint, public ITokenControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~TokenControllerApi() override;  // in TokenControllerApi.cpp, which makes the methods below once
    using Result = Model::TokenResponse;

    static constexpr core::Operation GrantTokenOperation{"TokenControllerApi", "GrantToken", core::HttpVerb::Post, "/token",
                                                         core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation GrantToken1Operation{"TokenControllerApi", "GrantToken1", core::HttpVerb::Post,
                                                          "/realms/drovik/protocol/openid-connect/token", core::MediaTypes::None,
                                                          core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation GrantTokenByRefreshTokenOperation{"TokenControllerApi", "GrantTokenByRefreshToken",
                                                                       core::HttpVerb::Post, "/token/refresh", core::MediaTypes::None,
                                                                       core::MediaTypes::Json, core::Security::None};

    Result GrantToken(const OptionalText& clientId, const OptionalText& deviceId) override {
        return GrantTokenWithHttpInfo(clientId, deviceId).Data();
    }
    Client::ApiResponse<Result> GrantTokenWithHttpInfo(const OptionalText& clientId, const OptionalText& deviceId) override {
        return Invoke<Result>(GrantTokenOperation, core::Query("clientId", clientId), core::Query("deviceId", deviceId));
    }
    Result GrantToken1(const OptionalText& grantType, const OptionalText& clientId, const OptionalText& username = std::nullopt,
                       const OptionalText& password = std::nullopt, const OptionalText& refreshToken = std::nullopt) override {
        return GrantToken1WithHttpInfo(grantType, clientId, username, password, refreshToken).Data();
    }
    Client::ApiResponse<Result> GrantToken1WithHttpInfo(const OptionalText& grantType, const OptionalText& clientId,
                                                        const OptionalText& username = std::nullopt,
                                                        const OptionalText& password = std::nullopt,
                                                        const OptionalText& refreshToken = std::nullopt) override {
        return Invoke<Result>(GrantToken1Operation, core::Query("grant_type", "grantType", grantType), core::Query("client_id", "clientId", clientId),
                              core::OptionalQuery("username", username), core::OptionalQuery("password", password),
                              core::OptionalQuery("refresh_token", refreshToken));
    }
    Result GrantTokenByRefreshToken(const OptionalText& refreshToken = std::nullopt,
                                    const OptionalText& refreshToken2 = std::nullopt) override {
        return GrantTokenByRefreshTokenWithHttpInfo(refreshToken, refreshToken2).Data();
    }
    Client::ApiResponse<Result> GrantTokenByRefreshTokenWithHttpInfo(const OptionalText& refreshToken = std::nullopt,
                                                                     const OptionalText& refreshToken2 = std::nullopt) override {
        return Invoke<Result>(GrantTokenByRefreshTokenOperation, core::OptionalQuery("refreshToken", refreshToken),
                              core::OptionalQuery("refresh_token", refreshToken2));
    }

    base::Task<Result> GrantTokenAsync(const OptionalText& clientId, const OptionalText& deviceId,
                                       base::CancellationToken cancellationToken = {}) override {
        return DataOf(GrantTokenWithHttpInfoAsync(clientId, deviceId, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Result>> GrantTokenWithHttpInfoAsync(const OptionalText& clientId, const OptionalText& deviceId,
                                                                        base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Result>(GrantTokenOperation, std::move(cancellationToken), core::Query("clientId", clientId),
                                   core::Query("deviceId", deviceId));
    }
    base::Task<Result> GrantToken1Async(const OptionalText& grantType, const OptionalText& clientId,
                                        const OptionalText& username = std::nullopt, const OptionalText& password = std::nullopt,
                                        const OptionalText& refreshToken = std::nullopt,
                                        base::CancellationToken cancellationToken = {}) override {
        return DataOf(GrantToken1WithHttpInfoAsync(grantType, clientId, username, password, refreshToken, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Result>> GrantToken1WithHttpInfoAsync(const OptionalText& grantType, const OptionalText& clientId,
                                                                         const OptionalText& username = std::nullopt,
                                                                         const OptionalText& password = std::nullopt,
                                                                         const OptionalText& refreshToken = std::nullopt,
                                                                         base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Result>(GrantToken1Operation, std::move(cancellationToken), core::Query("grant_type", "grantType", grantType),
                                   core::Query("client_id", "clientId", clientId), core::OptionalQuery("username", username),
                                   core::OptionalQuery("password", password), core::OptionalQuery("refresh_token", refreshToken));
    }
    base::Task<Result> GrantTokenByRefreshTokenAsync(const OptionalText& refreshToken = std::nullopt,
                                                     const OptionalText& refreshToken2 = std::nullopt,
                                                     base::CancellationToken cancellationToken = {}) override {
        return DataOf(GrantTokenByRefreshTokenWithHttpInfoAsync(refreshToken, refreshToken2, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Result>> GrantTokenByRefreshTokenWithHttpInfoAsync(
        const OptionalText& refreshToken = std::nullopt, const OptionalText& refreshToken2 = std::nullopt,
        base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Result>(GrantTokenByRefreshTokenOperation, std::move(cancellationToken),
                                   core::OptionalQuery("refreshToken", refreshToken), core::OptionalQuery("refresh_token", refreshToken2));
    }
};

}  // namespace rest::BAuthServer::Api

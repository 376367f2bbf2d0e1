#pragma once
// Social login on the auth server: link the device's user to a social account, or ask whether
// that account is linked already.
#include <optional>

#include "rest/services/BAuthServer/Library.h"
#include "rest/services/BAuthServer/Model/SocialLoginRequest.h"
#include "rest/services/BAuthServer/Model/UserResponse.h"

namespace rest::BAuthServer::Api {

class ISocialLoginRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::UserResponse LinkUser(const std::optional<Model::SocialLoginRequest>& socialLoginRequest) = 0;
    virtual Client::ApiResponse<Model::UserResponse> LinkUserWithHttpInfo(const std::optional<Model::SocialLoginRequest>& socialLoginRequest) = 0;
    virtual bool SocialUserLinked(const std::optional<Model::SocialLoginRequest>& socialLoginRequest) = 0;
    virtual Client::ApiResponse<bool> SocialUserLinkedWithHttpInfo(const std::optional<Model::SocialLoginRequest>& socialLoginRequest) = 0;
};

class ISocialLoginRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::UserResponse> LinkUserAsync(const std::optional<Model::SocialLoginRequest>& socialLoginRequest,
                                                          base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::UserResponse>> LinkUserWithHttpInfoAsync(
        const std::optional<Model::SocialLoginRequest>& socialLoginRequest, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<bool> SocialUserLinkedAsync(const std::optional<Model::SocialLoginRequest>& socialLoginRequest,
                                                   base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<bool>> SocialUserLinkedWithHttpInfoAsync(
        const std::optional<Model::SocialLoginRequest>& socialLoginRequest, base::CancellationToken cancellationToken = {}) = 0;
};

class ISocialLoginRestControllerApi : public ISocialLoginRestControllerApiSync, public ISocialLoginRestControllerApiAsync {};

class SocialLoginRestControllerApi : public Client::ApiEndpoint, public ISocialLoginRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~SocialLoginRestControllerApi() override;  // in SocialLoginRestControllerApi.cpp, which makes the methods below once
    using Request = std::optional<Model::SocialLoginRequest>;

    static constexpr core::Operation LinkUserOperation{"SocialLoginRestControllerApi", "LinkUser", core::HttpVerb::Post,
                                                       "/v1/social/link-user", core::MediaTypes::Json, core::MediaTypes::Json,
                                                       core::Security::GameIdAndBearer};
    static constexpr core::Operation SocialUserLinkedOperation{"SocialLoginRestControllerApi", "SocialUserLinked", core::HttpVerb::Post,
                                                               "/v1/social/is-linked", core::MediaTypes::Json, core::MediaTypes::Json,
                                                               core::Security::GameIdAndBearer};

    Model::UserResponse LinkUser(const Request& socialLoginRequest) override { return LinkUserWithHttpInfo(socialLoginRequest).Data(); }
    Client::ApiResponse<Model::UserResponse> LinkUserWithHttpInfo(const Request& socialLoginRequest) override {
        return Invoke<Model::UserResponse>(LinkUserOperation, Social(socialLoginRequest));
    }
    bool SocialUserLinked(const Request& socialLoginRequest) override { return SocialUserLinkedWithHttpInfo(socialLoginRequest).Data(); }
    Client::ApiResponse<bool> SocialUserLinkedWithHttpInfo(const Request& socialLoginRequest) override {
        return Invoke<bool>(SocialUserLinkedOperation, Social(socialLoginRequest));
    }

    base::Task<Model::UserResponse> LinkUserAsync(const Request& socialLoginRequest, base::CancellationToken cancellationToken = {}) override {
        return DataOf(LinkUserWithHttpInfoAsync(socialLoginRequest, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::UserResponse>> LinkUserWithHttpInfoAsync(const Request& socialLoginRequest,
                                                                                   base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::UserResponse>(LinkUserOperation, std::move(cancellationToken), Social(socialLoginRequest));
    }
    base::Task<bool> SocialUserLinkedAsync(const Request& socialLoginRequest, base::CancellationToken cancellationToken = {}) override {
        return DataOf(SocialUserLinkedWithHttpInfoAsync(socialLoginRequest, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<bool>> SocialUserLinkedWithHttpInfoAsync(const Request& socialLoginRequest,
                                                                            base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<bool>(SocialUserLinkedOperation, std::move(cancellationToken), Social(socialLoginRequest));
    }

private:
    static core::Parameter<core::ParameterPlace::Body, Request> Social(const Request& request) { return core::Body("socialLoginRequest", request); }
};

}  // namespace rest::BAuthServer::Api

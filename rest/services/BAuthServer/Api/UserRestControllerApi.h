#pragma once
// Device registration on the auth server: the device becomes a user with its tokens.
#include <optional>

#include "rest/services/BAuthServer/Library.h"
#include "rest/services/BAuthServer/Model/UserRegistrationRequest.h"
#include "rest/services/BAuthServer/Model/UserResponse.h"

namespace rest::BAuthServer::Api {

class IUserRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::UserResponse Create(const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest) = 0;
    virtual Client::ApiResponse<Model::UserResponse> CreateWithHttpInfo(
        const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest) = 0;
    virtual Model::UserResponse CreateByDeviceId(const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest) = 0;
    virtual Client::ApiResponse<Model::UserResponse> CreateByDeviceIdWithHttpInfo(
        const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest) = 0;
};

class IUserRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::UserResponse> CreateAsync(const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest,
                                                        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::UserResponse>> CreateWithHttpInfoAsync(
        const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::UserResponse> CreateByDeviceIdAsync(
        const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::UserResponse>> CreateByDeviceIdWithHttpInfoAsync(
        const std::optional<Model::UserRegistrationRequest>& userRegistrationRequest, base::CancellationToken cancellationToken = {}) = 0;
};

class IUserRestControllerApi : public IUserRestControllerApiSync, public IUserRestControllerApiAsync {};

class UserRestControllerApi : public Client::ApiEndpoint, public IUserRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~UserRestControllerApi() override;  // in UserRestControllerApi.cpp, which makes the methods below once
    using Request = std::optional<Model::UserRegistrationRequest>;

    // Registration carries the game's key only, never a token.
    static constexpr core::Operation CreateOperation{"UserRestControllerApi", "Create", core::HttpVerb::Post, "/v1/users/anonymous",
                                                     core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameId};
    static constexpr core::Operation CreateByDeviceIdOperation{"UserRestControllerApi", "CreateByDeviceId", core::HttpVerb::Post,
                                                               "/v1/users", core::MediaTypes::Json, core::MediaTypes::Json,
                                                               core::Security::GameId};

    Model::UserResponse Create(const Request& userRegistrationRequest) override {
        return CreateWithHttpInfo(userRegistrationRequest).Data();
    }
    Client::ApiResponse<Model::UserResponse> CreateWithHttpInfo(const Request& userRegistrationRequest) override {
        return Invoke<Model::UserResponse>(CreateOperation, Registration(userRegistrationRequest));
    }
    Model::UserResponse CreateByDeviceId(const Request& userRegistrationRequest) override {
        return CreateByDeviceIdWithHttpInfo(userRegistrationRequest).Data();
    }
    Client::ApiResponse<Model::UserResponse> CreateByDeviceIdWithHttpInfo(const Request& userRegistrationRequest) override {
        return Invoke<Model::UserResponse>(CreateByDeviceIdOperation, Registration(userRegistrationRequest));
    }

    base::Task<Model::UserResponse> CreateAsync(const Request& userRegistrationRequest,
                                                base::CancellationToken cancellationToken = {}) override {
        return DataOf(CreateWithHttpInfoAsync(userRegistrationRequest, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::UserResponse>> CreateWithHttpInfoAsync(const Request& userRegistrationRequest,
                                                                                 base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::UserResponse>(CreateOperation, std::move(cancellationToken), Registration(userRegistrationRequest));
    }
    base::Task<Model::UserResponse> CreateByDeviceIdAsync(const Request& userRegistrationRequest,
                                                          base::CancellationToken cancellationToken = {}) override {
        return DataOf(CreateByDeviceIdWithHttpInfoAsync(userRegistrationRequest, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::UserResponse>> CreateByDeviceIdWithHttpInfoAsync(
        const Request& userRegistrationRequest, base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::UserResponse>(CreateByDeviceIdOperation, std::move(cancellationToken),
                                                Registration(userRegistrationRequest));
    }

private:
    static core::Parameter<core::ParameterPlace::Body, Request> Registration(const Request& request) { return core::Body("userRegistrationRequest", request); }
};

}  // namespace rest::BAuthServer::Api

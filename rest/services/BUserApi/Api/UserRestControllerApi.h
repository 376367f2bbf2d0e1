#pragma once
// The user service's record of the player: create it, read it, correct its device identifier.
#include <optional>
#include <string>

#include "rest/services/BUserApi/Library.h"
#include "rest/services/BUserApi/Model/User.h"

namespace rest::BUserApi::Api {

using OptionalText = std::optional<std::string>;

class IUserRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual Model::User Create(const OptionalText& deviceId, const OptionalText& vendorAdId) = 0;
    virtual Client::ApiResponse<Model::User> CreateWithHttpInfo(const OptionalText& deviceId, const OptionalText& vendorAdId) = 0;
    virtual Model::User Get() = 0;
    virtual Client::ApiResponse<Model::User> GetWithHttpInfo() = 0;
    virtual std::string UpdateDeviceId(const OptionalText& deviceId) = 0;
    virtual Client::ApiResponse<std::string> UpdateDeviceIdWithHttpInfo(const OptionalText& deviceId) = 0;
};

class IUserRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<Model::User> CreateAsync(const OptionalText& deviceId, const OptionalText& vendorAdId,
                                                base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::User>> CreateWithHttpInfoAsync(const OptionalText& deviceId, const OptionalText& vendorAdId,
                                                                                 base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Model::User> GetAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<Model::User>> GetWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::string> UpdateDeviceIdAsync(const OptionalText& deviceId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> UpdateDeviceIdWithHttpInfoAsync(const OptionalText& deviceId,
                                                                                         base::CancellationToken cancellationToken = {}) = 0;
};

class IUserRestControllerApi : public IUserRestControllerApiSync, public IUserRestControllerApiAsync {};

class UserRestControllerApi : public Client::ApiEndpoint, public IUserRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;
    ~UserRestControllerApi() override;  // in UserRestControllerApi.cpp, which makes the methods below once

    static constexpr core::Operation CreateOperation{"UserRestControllerApi", "Create", core::HttpVerb::Post, "/v3/users",
                                                     core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation GetOperation{"UserRestControllerApi", "Get", core::HttpVerb::Get, "/v3/users",
                                                  core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation UpdateDeviceIdOperation{"UserRestControllerApi", "UpdateDeviceId", core::HttpVerb::Put, "/v3/users",
                                                             core::MediaTypes::None, core::MediaTypes::Json,
                                                             core::Security::GameIdAndBearer};

    Model::User Create(const OptionalText& deviceId, const OptionalText& vendorAdId) override {
        return CreateWithHttpInfo(deviceId, vendorAdId).Data();
    }
    Client::ApiResponse<Model::User> CreateWithHttpInfo(const OptionalText& deviceId, const OptionalText& vendorAdId) override {
        return Invoke<Model::User>(CreateOperation, core::Query("deviceId", deviceId), core::Query("vendorAdId", vendorAdId));
    }
    Model::User Get() override { return GetWithHttpInfo().Data(); }
    Client::ApiResponse<Model::User> GetWithHttpInfo() override { return Invoke<Model::User>(GetOperation); }
    std::string UpdateDeviceId(const OptionalText& deviceId) override { return UpdateDeviceIdWithHttpInfo(deviceId).Data(); }
    Client::ApiResponse<std::string> UpdateDeviceIdWithHttpInfo(const OptionalText& deviceId) override {
        return Invoke<std::string>(UpdateDeviceIdOperation, core::Query("deviceId", deviceId));
    }

    base::Task<Model::User> CreateAsync(const OptionalText& deviceId, const OptionalText& vendorAdId,
                                        base::CancellationToken cancellationToken = {}) override {
        return DataOf(CreateWithHttpInfoAsync(deviceId, vendorAdId, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::User>> CreateWithHttpInfoAsync(const OptionalText& deviceId, const OptionalText& vendorAdId,
                                                                         base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::User>(CreateOperation, std::move(cancellationToken), core::Query("deviceId", deviceId),
                                        core::Query("vendorAdId", vendorAdId));
    }
    base::Task<Model::User> GetAsync(base::CancellationToken cancellationToken = {}) override {
        return DataOf(GetWithHttpInfoAsync(std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<Model::User>> GetWithHttpInfoAsync(base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<Model::User>(GetOperation, std::move(cancellationToken));
    }
    base::Task<std::string> UpdateDeviceIdAsync(const OptionalText& deviceId, base::CancellationToken cancellationToken = {}) override {
        return DataOf(UpdateDeviceIdWithHttpInfoAsync(deviceId, std::move(cancellationToken)));
    }
    base::Task<Client::ApiResponse<std::string>> UpdateDeviceIdWithHttpInfoAsync(const OptionalText& deviceId,
                                                                                 base::CancellationToken cancellationToken = {}) override {
        return InvokeAsync<std::string>(UpdateDeviceIdOperation, std::move(cancellationToken), core::Query("deviceId", deviceId));
    }
};

}  // namespace rest::BUserApi::Api

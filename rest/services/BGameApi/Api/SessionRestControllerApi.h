#pragma once
// Opens an event-log session for a platform.
#include <optional>
#include <string>

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/SessionCreateRequest.h"

namespace rest::BGameApi::Api {

class ISessionRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::string Create1(const std::optional<Model::SessionCreateRequest>& sessionCreateRequest) = 0;
    virtual Client::ApiResponse<std::string> Create1WithHttpInfo(
        const std::optional<Model::SessionCreateRequest>& sessionCreateRequest) = 0;
};

class ISessionRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::string> Create1Async(const std::optional<Model::SessionCreateRequest>& sessionCreateRequest,
                                                 base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> Create1WithHttpInfoAsync(
        const std::optional<Model::SessionCreateRequest>& sessionCreateRequest,
        base::CancellationToken cancellationToken = {}) = 0;
};

class ISessionRestControllerApi : public ISessionRestControllerApiSync, public ISessionRestControllerApiAsync {};

class SessionRestControllerApi : public Client::ApiEndpoint, public ISessionRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation Create1Operation{
        "SessionRestControllerApi", "Create1", core::HttpVerb::Post, "/v1/eventlog/session",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::string Create1(const std::optional<Model::SessionCreateRequest>& sessionCreateRequest) override;
    Client::ApiResponse<std::string> Create1WithHttpInfo(
        const std::optional<Model::SessionCreateRequest>& sessionCreateRequest) override;
    base::Task<std::string> Create1Async(const std::optional<Model::SessionCreateRequest>& sessionCreateRequest,
                                         base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::string>> Create1WithHttpInfoAsync(
        const std::optional<Model::SessionCreateRequest>& sessionCreateRequest,
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api

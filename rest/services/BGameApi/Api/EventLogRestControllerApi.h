#pragma once
// Records one client event in a session's log.
#include <optional>
#include <string>

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/EventLogCreateRequest.h"

namespace rest::BGameApi::Api {

class IEventLogRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::string Create(const base::Guid& sessionId,
                               const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest) = 0;
    virtual Client::ApiResponse<std::string> CreateWithHttpInfo(
        const base::Guid& sessionId, const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest) = 0;
};

class IEventLogRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::string> CreateAsync(const base::Guid& sessionId,
                                                const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest,
                                                base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(
        const base::Guid& sessionId, const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest,
        base::CancellationToken cancellationToken = {}) = 0;
};

class IEventLogRestControllerApi : public IEventLogRestControllerApiSync, public IEventLogRestControllerApiAsync {};

class EventLogRestControllerApi : public Client::ApiEndpoint, public IEventLogRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation CreateOperation{
        "EventLogRestControllerApi", "Create", core::HttpVerb::Post, "/v1/eventlog",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::string Create(const base::Guid& sessionId,
                       const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest) override;
    Client::ApiResponse<std::string> CreateWithHttpInfo(
        const base::Guid& sessionId, const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest) override;
    base::Task<std::string> CreateAsync(const base::Guid& sessionId,
                                        const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest,
                                        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::string>> CreateWithHttpInfoAsync(
        const base::Guid& sessionId, const std::optional<Model::EventLogCreateRequest>& eventLogCreateRequest,
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api

#pragma once
// Help between team members: asking, listing, counting and answering.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // untyped answers and bodies

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/HelpRequestDto.h"

namespace rest::BGameApi::Api {

class IHelpRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual void CreateHelpRequest(std::int32_t amount) = 0;
    virtual Client::ApiResponse<nlohmann::json> CreateHelpRequestWithHttpInfo(std::int32_t amount) = 0;
    virtual std::optional<std::vector<Model::HelpRequestDto>> GetAllActiveRequestsByTeam(const base::Guid& teamId) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::HelpRequestDto>>> GetAllActiveRequestsByTeamWithHttpInfo(
        const base::Guid& teamId) = 0;
    virtual std::int32_t GetWeeklyHelpResponseCount(const base::Guid& teamId,
                                                    const std::optional<base::Guid>& userId = std::nullopt) = 0;
    virtual Client::ApiResponse<std::int32_t> GetWeeklyHelpResponseCountWithHttpInfo(
        const base::Guid& teamId, const std::optional<base::Guid>& userId = std::nullopt) = 0;
    virtual void ResponseToRequest(const base::Guid& requestId) = 0;
    virtual Client::ApiResponse<nlohmann::json> ResponseToRequestWithHttpInfo(const base::Guid& requestId) = 0;
};

class IHelpRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<void> CreateHelpRequestAsync(std::int32_t amount, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> CreateHelpRequestWithHttpInfoAsync(
        std::int32_t amount, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<std::vector<Model::HelpRequestDto>>> GetAllActiveRequestsByTeamAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::HelpRequestDto>>>>
    GetAllActiveRequestsByTeamWithHttpInfoAsync(const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::int32_t> GetWeeklyHelpResponseCountAsync(const base::Guid& teamId,
                                                                     const std::optional<base::Guid>& userId = std::nullopt,
                                                                     base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::int32_t>> GetWeeklyHelpResponseCountWithHttpInfoAsync(
        const base::Guid& teamId, const std::optional<base::Guid>& userId = std::nullopt,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<void> ResponseToRequestAsync(const base::Guid& requestId,
                                                    base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> ResponseToRequestWithHttpInfoAsync(
        const base::Guid& requestId, base::CancellationToken cancellationToken = {}) = 0;
};

class IHelpRestControllerApi : public IHelpRestControllerApiSync, public IHelpRestControllerApiAsync {};

class HelpRestControllerApi : public Client::ApiEndpoint, public IHelpRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation CreateHelpRequestOperation{
        "HelpRestControllerApi", "CreateHelpRequest", core::HttpVerb::Post, "/v1/help/request",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation GetAllActiveRequestsByTeamOperation{
        "HelpRestControllerApi", "GetAllActiveRequestsByTeam", core::HttpVerb::Get, "/v1/help/{teamId}/requests",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation GetWeeklyHelpResponseCountOperation{
        "HelpRestControllerApi", "GetWeeklyHelpResponseCount", core::HttpVerb::Get, "/v1/help/{teamId}/count",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation ResponseToRequestOperation{
        "HelpRestControllerApi", "ResponseToRequest", core::HttpVerb::Post, "/v1/help/{requestId}/response",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // clang-format on

    void CreateHelpRequest(std::int32_t amount) override;
    Client::ApiResponse<nlohmann::json> CreateHelpRequestWithHttpInfo(std::int32_t amount) override;
    base::Task<void> CreateHelpRequestAsync(std::int32_t amount, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> CreateHelpRequestWithHttpInfoAsync(
        std::int32_t amount, base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::HelpRequestDto>> GetAllActiveRequestsByTeam(const base::Guid& teamId) override;
    Client::ApiResponse<std::optional<std::vector<Model::HelpRequestDto>>> GetAllActiveRequestsByTeamWithHttpInfo(
        const base::Guid& teamId) override;
    base::Task<std::optional<std::vector<Model::HelpRequestDto>>> GetAllActiveRequestsByTeamAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::HelpRequestDto>>>>
    GetAllActiveRequestsByTeamWithHttpInfoAsync(const base::Guid& teamId,
                                                base::CancellationToken cancellationToken = {}) override;
    std::int32_t GetWeeklyHelpResponseCount(const base::Guid& teamId,
                                            const std::optional<base::Guid>& userId = std::nullopt) override;
    Client::ApiResponse<std::int32_t> GetWeeklyHelpResponseCountWithHttpInfo(
        const base::Guid& teamId, const std::optional<base::Guid>& userId = std::nullopt) override;
    base::Task<std::int32_t> GetWeeklyHelpResponseCountAsync(const base::Guid& teamId,
                                                             const std::optional<base::Guid>& userId = std::nullopt,
                                                             base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::int32_t>> GetWeeklyHelpResponseCountWithHttpInfoAsync(
        const base::Guid& teamId, const std::optional<base::Guid>& userId = std::nullopt,
        base::CancellationToken cancellationToken = {}) override;
    void ResponseToRequest(const base::Guid& requestId) override;
    Client::ApiResponse<nlohmann::json> ResponseToRequestWithHttpInfo(const base::Guid& requestId) override;
    base::Task<void> ResponseToRequestAsync(const base::Guid& requestId, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> ResponseToRequestWithHttpInfoAsync(
        const base::Guid& requestId, base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api

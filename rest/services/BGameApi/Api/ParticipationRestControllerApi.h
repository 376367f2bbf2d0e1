#pragma once
// A player's membership of a team: joining, answering, kicking, leaving.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // untyped answers and bodies

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/ParticipationResponse.h"

namespace rest::BGameApi::Api {

class IParticipationRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    virtual std::optional<Model::ParticipationResponse> CreateRequest(const base::Guid& teamId) = 0;
    virtual Client::ApiResponse<std::optional<Model::ParticipationResponse>> CreateRequestWithHttpInfo(
        const base::Guid& teamId) = 0;
    virtual std::optional<std::vector<Model::ParticipationResponse>> GetPendingRequests(const base::Guid& teamId) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::ParticipationResponse>>> GetPendingRequestsWithHttpInfo(
        const base::Guid& teamId) = 0;
    virtual std::optional<Model::ParticipationResponse> HandleRequest(const base::Guid& requestId,
                                                                      const std::optional<std::string>& status) = 0;
    virtual Client::ApiResponse<std::optional<Model::ParticipationResponse>> HandleRequestWithHttpInfo(
        const base::Guid& requestId, const std::optional<std::string>& status) = 0;
    virtual void KickMember(const base::Guid& memberId, const std::optional<std::string>& reason) = 0;
    virtual Client::ApiResponse<nlohmann::json> KickMemberWithHttpInfo(const base::Guid& memberId,
                                                                       const std::optional<std::string>& reason) = 0;
    virtual void LeaveTeam() = 0;
    virtual Client::ApiResponse<nlohmann::json> LeaveTeamWithHttpInfo() = 0;
};

class IParticipationRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    virtual base::Task<std::optional<Model::ParticipationResponse>> CreateRequestAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::ParticipationResponse>>> CreateRequestWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<std::vector<Model::ParticipationResponse>>> GetPendingRequestsAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::ParticipationResponse>>>>
    GetPendingRequestsWithHttpInfoAsync(const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::ParticipationResponse>> HandleRequestAsync(
        const base::Guid& requestId, const std::optional<std::string>& status,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::ParticipationResponse>>> HandleRequestWithHttpInfoAsync(
        const base::Guid& requestId, const std::optional<std::string>& status,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<void> KickMemberAsync(const base::Guid& memberId, const std::optional<std::string>& reason,
                                             base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> KickMemberWithHttpInfoAsync(
        const base::Guid& memberId, const std::optional<std::string>& reason, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<void> LeaveTeamAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> LeaveTeamWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
};

class IParticipationRestControllerApi : public IParticipationRestControllerApiSync,
                                        public IParticipationRestControllerApiAsync {};

class ParticipationRestControllerApi : public Client::ApiEndpoint, public IParticipationRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation CreateRequestOperation{
        "ParticipationRestControllerApi", "CreateRequest", core::HttpVerb::Post, "/v1/participation/{teamId}/join",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation GetPendingRequestsOperation{
        "ParticipationRestControllerApi", "GetPendingRequests", core::HttpVerb::Get, "/v1/participation/{teamId}/requests",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation HandleRequestOperation{
        "ParticipationRestControllerApi", "HandleRequest", core::HttpVerb::Post, "/v1/participation/{requestId}/handle",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation KickMemberOperation{
        "ParticipationRestControllerApi", "KickMember", core::HttpVerb::Post, "/v1/participation/kick",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    static constexpr core::Operation LeaveTeamOperation{
        "ParticipationRestControllerApi", "LeaveTeam", core::HttpVerb::Post, "/v1/participation/leave",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // clang-format on

    std::optional<Model::ParticipationResponse> CreateRequest(const base::Guid& teamId) override;
    Client::ApiResponse<std::optional<Model::ParticipationResponse>> CreateRequestWithHttpInfo(const base::Guid& teamId) override;
    base::Task<std::optional<Model::ParticipationResponse>> CreateRequestAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::ParticipationResponse>>> CreateRequestWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::ParticipationResponse>> GetPendingRequests(const base::Guid& teamId) override;
    Client::ApiResponse<std::optional<std::vector<Model::ParticipationResponse>>> GetPendingRequestsWithHttpInfo(
        const base::Guid& teamId) override;
    base::Task<std::optional<std::vector<Model::ParticipationResponse>>> GetPendingRequestsAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::ParticipationResponse>>>> GetPendingRequestsWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::ParticipationResponse> HandleRequest(const base::Guid& requestId,
                                                              const std::optional<std::string>& status) override;
    Client::ApiResponse<std::optional<Model::ParticipationResponse>> HandleRequestWithHttpInfo(
        const base::Guid& requestId, const std::optional<std::string>& status) override;
    base::Task<std::optional<Model::ParticipationResponse>> HandleRequestAsync(
        const base::Guid& requestId, const std::optional<std::string>& status,
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::ParticipationResponse>>> HandleRequestWithHttpInfoAsync(
        const base::Guid& requestId, const std::optional<std::string>& status,
        base::CancellationToken cancellationToken = {}) override;
    void KickMember(const base::Guid& memberId, const std::optional<std::string>& reason) override;
    Client::ApiResponse<nlohmann::json> KickMemberWithHttpInfo(const base::Guid& memberId,
                                                               const std::optional<std::string>& reason) override;
    base::Task<void> KickMemberAsync(const base::Guid& memberId, const std::optional<std::string>& reason,
                                     base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> KickMemberWithHttpInfoAsync(
        const base::Guid& memberId, const std::optional<std::string>& reason,
        base::CancellationToken cancellationToken = {}) override;
    void LeaveTeam() override;
    Client::ApiResponse<nlohmann::json> LeaveTeamWithHttpInfo() override;
    base::Task<void> LeaveTeamAsync(base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> LeaveTeamWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api

#include "rest/services/BGameApi/Api/ParticipationRestControllerApi.h"

namespace rest::BGameApi::Api {

std::optional<Model::ParticipationResponse> ParticipationRestControllerApi::CreateRequest(const base::Guid& teamId) {
    return CreateRequestWithHttpInfo(teamId).Data();
}
Client::ApiResponse<std::optional<Model::ParticipationResponse>> ParticipationRestControllerApi::CreateRequestWithHttpInfo(
    const base::Guid& teamId) {
    return Invoke<std::optional<Model::ParticipationResponse>>(CreateRequestOperation, core::Path("teamId", teamId));
}
base::Task<std::optional<Model::ParticipationResponse>> ParticipationRestControllerApi::CreateRequestAsync(
    const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return DataOf(CreateRequestWithHttpInfoAsync(teamId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::ParticipationResponse>>>
ParticipationRestControllerApi::CreateRequestWithHttpInfoAsync(const base::Guid& teamId,
                                                               base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::ParticipationResponse>>(CreateRequestOperation, std::move(cancellationToken),
                                                                    core::Path("teamId", teamId));
}

std::optional<std::vector<Model::ParticipationResponse>> ParticipationRestControllerApi::GetPendingRequests(
    const base::Guid& teamId) {
    return GetPendingRequestsWithHttpInfo(teamId).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::ParticipationResponse>>>
ParticipationRestControllerApi::GetPendingRequestsWithHttpInfo(const base::Guid& teamId) {
    return Invoke<std::optional<std::vector<Model::ParticipationResponse>>>(GetPendingRequestsOperation,
                                                                            core::Path("teamId", teamId));
}
base::Task<std::optional<std::vector<Model::ParticipationResponse>>> ParticipationRestControllerApi::GetPendingRequestsAsync(
    const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return DataOf(GetPendingRequestsWithHttpInfoAsync(teamId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::ParticipationResponse>>>>
ParticipationRestControllerApi::GetPendingRequestsWithHttpInfoAsync(const base::Guid& teamId,
                                                                    base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::ParticipationResponse>>>(
        GetPendingRequestsOperation, std::move(cancellationToken), core::Path("teamId", teamId));
}

std::optional<Model::ParticipationResponse> ParticipationRestControllerApi::HandleRequest(
    const base::Guid& requestId, const std::optional<std::string>& status) {
    return HandleRequestWithHttpInfo(requestId, status).Data();
}
Client::ApiResponse<std::optional<Model::ParticipationResponse>> ParticipationRestControllerApi::HandleRequestWithHttpInfo(
    const base::Guid& requestId, const std::optional<std::string>& status) {
    return Invoke<std::optional<Model::ParticipationResponse>>(HandleRequestOperation, core::Path("requestId", requestId),
                                                               core::Query("status", status));
}
base::Task<std::optional<Model::ParticipationResponse>> ParticipationRestControllerApi::HandleRequestAsync(
    const base::Guid& requestId, const std::optional<std::string>& status, base::CancellationToken cancellationToken) {
    return DataOf(HandleRequestWithHttpInfoAsync(requestId, status, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::ParticipationResponse>>>
ParticipationRestControllerApi::HandleRequestWithHttpInfoAsync(const base::Guid& requestId,
                                                               const std::optional<std::string>& status,
                                                               base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::ParticipationResponse>>(
        HandleRequestOperation, std::move(cancellationToken), core::Path("requestId", requestId), core::Query("status", status));
}

void ParticipationRestControllerApi::KickMember(const base::Guid& memberId, const std::optional<std::string>& reason) {
    KickMemberWithHttpInfo(memberId, reason);
}
Client::ApiResponse<nlohmann::json> ParticipationRestControllerApi::KickMemberWithHttpInfo(
    const base::Guid& memberId, const std::optional<std::string>& reason) {
    return Invoke<nlohmann::json>(KickMemberOperation, core::Query("memberId", memberId), core::Query("reason", reason));
}
base::Task<void> ParticipationRestControllerApi::KickMemberAsync(const base::Guid& memberId,
                                                                 const std::optional<std::string>& reason,
                                                                 base::CancellationToken cancellationToken) {
    return Completion(KickMemberWithHttpInfoAsync(memberId, reason, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> ParticipationRestControllerApi::KickMemberWithHttpInfoAsync(
    const base::Guid& memberId, const std::optional<std::string>& reason, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(KickMemberOperation, std::move(cancellationToken), core::Query("memberId", memberId),
                                       core::Query("reason", reason));
}

void ParticipationRestControllerApi::LeaveTeam() { LeaveTeamWithHttpInfo(); }
Client::ApiResponse<nlohmann::json> ParticipationRestControllerApi::LeaveTeamWithHttpInfo() {
    return Invoke<nlohmann::json>(LeaveTeamOperation);
}
base::Task<void> ParticipationRestControllerApi::LeaveTeamAsync(base::CancellationToken cancellationToken) {
    return Completion(LeaveTeamWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> ParticipationRestControllerApi::LeaveTeamWithHttpInfoAsync(
    base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(LeaveTeamOperation, std::move(cancellationToken));
}

}  // namespace rest::BGameApi::Api

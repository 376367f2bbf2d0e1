#include "rest/services/BGameApi/Api/HelpRestControllerApi.h"

namespace rest::BGameApi::Api {

void HelpRestControllerApi::CreateHelpRequest(std::int32_t amount) { CreateHelpRequestWithHttpInfo(amount); }
Client::ApiResponse<nlohmann::json> HelpRestControllerApi::CreateHelpRequestWithHttpInfo(std::int32_t amount) {
    return Invoke<nlohmann::json>(CreateHelpRequestOperation, core::Query("amount", amount));
}
base::Task<void> HelpRestControllerApi::CreateHelpRequestAsync(std::int32_t amount, base::CancellationToken cancellationToken) {
    return Completion(CreateHelpRequestWithHttpInfoAsync(amount, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> HelpRestControllerApi::CreateHelpRequestWithHttpInfoAsync(
    std::int32_t amount, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(CreateHelpRequestOperation, std::move(cancellationToken), core::Query("amount", amount));
}

std::optional<std::vector<Model::HelpRequestDto>> HelpRestControllerApi::GetAllActiveRequestsByTeam(const base::Guid& teamId) {
    return GetAllActiveRequestsByTeamWithHttpInfo(teamId).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::HelpRequestDto>>>
HelpRestControllerApi::GetAllActiveRequestsByTeamWithHttpInfo(const base::Guid& teamId) {
    return Invoke<std::optional<std::vector<Model::HelpRequestDto>>>(GetAllActiveRequestsByTeamOperation,
                                                                     core::Path("teamId", teamId));
}
base::Task<std::optional<std::vector<Model::HelpRequestDto>>> HelpRestControllerApi::GetAllActiveRequestsByTeamAsync(
    const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return DataOf(GetAllActiveRequestsByTeamWithHttpInfoAsync(teamId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::HelpRequestDto>>>>
HelpRestControllerApi::GetAllActiveRequestsByTeamWithHttpInfoAsync(const base::Guid& teamId,
                                                                   base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::HelpRequestDto>>>(
        GetAllActiveRequestsByTeamOperation, std::move(cancellationToken), core::Path("teamId", teamId));
}

std::int32_t HelpRestControllerApi::GetWeeklyHelpResponseCount(const base::Guid& teamId,
                                                               const std::optional<base::Guid>& userId) {
    return GetWeeklyHelpResponseCountWithHttpInfo(teamId, userId).Data();
}
Client::ApiResponse<std::int32_t> HelpRestControllerApi::GetWeeklyHelpResponseCountWithHttpInfo(
    const base::Guid& teamId, const std::optional<base::Guid>& userId) {
    return Invoke<std::int32_t>(GetWeeklyHelpResponseCountOperation, core::Path("teamId", teamId),
                                core::OptionalQuery("userId", userId));
}
base::Task<std::int32_t> HelpRestControllerApi::GetWeeklyHelpResponseCountAsync(const base::Guid& teamId,
                                                                                const std::optional<base::Guid>& userId,
                                                                                base::CancellationToken cancellationToken) {
    return DataOf(GetWeeklyHelpResponseCountWithHttpInfoAsync(teamId, userId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::int32_t>> HelpRestControllerApi::GetWeeklyHelpResponseCountWithHttpInfoAsync(
    const base::Guid& teamId, const std::optional<base::Guid>& userId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::int32_t>(GetWeeklyHelpResponseCountOperation, std::move(cancellationToken),
                                     core::Path("teamId", teamId), core::OptionalQuery("userId", userId));
}

void HelpRestControllerApi::ResponseToRequest(const base::Guid& requestId) { ResponseToRequestWithHttpInfo(requestId); }
Client::ApiResponse<nlohmann::json> HelpRestControllerApi::ResponseToRequestWithHttpInfo(const base::Guid& requestId) {
    return Invoke<nlohmann::json>(ResponseToRequestOperation, core::Path("requestId", requestId));
}
base::Task<void> HelpRestControllerApi::ResponseToRequestAsync(const base::Guid& requestId,
                                                               base::CancellationToken cancellationToken) {
    return Completion(ResponseToRequestWithHttpInfoAsync(requestId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> HelpRestControllerApi::ResponseToRequestWithHttpInfoAsync(
    const base::Guid& requestId, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(ResponseToRequestOperation, std::move(cancellationToken),
                                       core::Path("requestId", requestId));
}

}  // namespace rest::BGameApi::Api

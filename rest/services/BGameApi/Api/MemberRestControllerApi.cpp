#include "rest/services/BGameApi/Api/MemberRestControllerApi.h"

namespace rest::BGameApi::Api {

void MemberRestControllerApi::ChangeRole(const base::Guid& memberId, const std::optional<std::string>& role) {
    ChangeRoleWithHttpInfo(memberId, role);
}
Client::ApiResponse<nlohmann::json> MemberRestControllerApi::ChangeRoleWithHttpInfo(const base::Guid& memberId,
                                                                                    const std::optional<std::string>& role) {
    return Invoke<nlohmann::json>(ChangeRoleOperation, core::Path("memberId", memberId), core::Query("role", role));
}
base::Task<void> MemberRestControllerApi::ChangeRoleAsync(const base::Guid& memberId, const std::optional<std::string>& role,
                                                          base::CancellationToken cancellationToken) {
    return Completion(ChangeRoleWithHttpInfoAsync(memberId, role, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> MemberRestControllerApi::ChangeRoleWithHttpInfoAsync(
    const base::Guid& memberId, const std::optional<std::string>& role, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(ChangeRoleOperation, std::move(cancellationToken), core::Path("memberId", memberId),
                                       core::Query("role", role));
}

std::optional<std::vector<Model::MemberResponse>> MemberRestControllerApi::GetMemberList(const base::Guid& teamId) {
    return GetMemberListWithHttpInfo(teamId).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::MemberResponse>>> MemberRestControllerApi::GetMemberListWithHttpInfo(
    const base::Guid& teamId) {
    return Invoke<std::optional<std::vector<Model::MemberResponse>>>(GetMemberListOperation, core::Path("teamId", teamId));
}
base::Task<std::optional<std::vector<Model::MemberResponse>>> MemberRestControllerApi::GetMemberListAsync(
    const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return DataOf(GetMemberListWithHttpInfoAsync(teamId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::MemberResponse>>>>
MemberRestControllerApi::GetMemberListWithHttpInfoAsync(const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::MemberResponse>>>(GetMemberListOperation, std::move(cancellationToken),
                                                                          core::Path("teamId", teamId));
}

}  // namespace rest::BGameApi::Api

/*
 * Turns team calls into HTTP requests by pairing a constexpr core::Operation from the class with
 * named arguments, and offers each call in four forms: blocking or task-based, giving the full
 * ApiResponse or just its data. The WithHttpInfo forms do the work through Invoke or InvokeAsync;
 * the short forms call them and strip the response with Data() or DataOf. No method here stores
 * anything in the object, so these bodies impose no order of calls. The blocking and the
 * task-based form build their argument lists separately, so a change to a request has to be made
 * in both.
 */
#include "rest/services/BGameApi/Api/TeamRestControllerApi.h"

namespace rest::BGameApi::Api {

// Returns by value, so the result outlives the temporary ApiResponse that Data() reads from. The
// rest of the response is dropped here; a caller who needs it uses CreateTeamWithHttpInfo.
std::optional<Model::TeamResponse> TeamRestControllerApi::CreateTeam(
    const std::optional<Model::TeamCreateRequest>& teamCreateRequest) {
    return CreateTeamWithHttpInfo(teamCreateRequest).Data();
}
// The request model goes in whole as the body, still inside its optional. An empty optional is not
// turned away here but handed on to core::Body.
Client::ApiResponse<std::optional<Model::TeamResponse>> TeamRestControllerApi::CreateTeamWithHttpInfo(
    const std::optional<Model::TeamCreateRequest>& teamCreateRequest) {
    return Invoke<std::optional<Model::TeamResponse>>(CreateTeamOperation, core::Body("teamCreateRequest", teamCreateRequest));
}
// The token is taken by value and moved onward, so it must not be read after that. DataOf is given
// the task, where CreateTeam unwraps a finished response.
base::Task<std::optional<Model::TeamResponse>> TeamRestControllerApi::CreateTeamAsync(
    const std::optional<Model::TeamCreateRequest>& teamCreateRequest, base::CancellationToken cancellationToken) {
    return DataOf(CreateTeamWithHttpInfoAsync(teamCreateRequest, std::move(cancellationToken)));
}
// InvokeAsync takes the token between the operation and the request arguments. Name and value of
// the body are the same as in CreateTeamWithHttpInfo, which keeps both forms sending the same
// request.
base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> TeamRestControllerApi::CreateTeamWithHttpInfoAsync(
    const std::optional<Model::TeamCreateRequest>& teamCreateRequest, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::TeamResponse>>(CreateTeamOperation, std::move(cancellationToken),
                                                           core::Body("teamCreateRequest", teamCreateRequest));
}

// An unset optional and an empty vector are two different results, and both reach the caller as
// they are. Test the optional before reading the list.
std::optional<std::vector<Model::TeamResponse>> TeamRestControllerApi::GetRandomTeams(std::int32_t count,
                                                                                      const std::optional<std::string>& region) {
    return GetRandomTeamsWithHttpInfo(count, region).Data();
}
// count is passed on as given, zero and negative values included. region may be unset and so goes
// through core::OptionalQuery: GetRandomTeams(5) ends up here with count 5 and region
// std::nullopt.
Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> TeamRestControllerApi::GetRandomTeamsWithHttpInfo(
    std::int32_t count, const std::optional<std::string>& region) {
    return Invoke<std::optional<std::vector<Model::TeamResponse>>>(GetRandomTeamsOperation, core::Query("count", count),
                                                                   core::OptionalQuery("region", region));
}
base::Task<std::optional<std::vector<Model::TeamResponse>>> TeamRestControllerApi::GetRandomTeamsAsync(
    std::int32_t count, const std::optional<std::string>& region, base::CancellationToken cancellationToken) {
    return DataOf(GetRandomTeamsWithHttpInfoAsync(count, region, std::move(cancellationToken)));
}
// The outer type is a task, inside it the response, inside that the optional list.
// GetRandomTeamsAsync removes the response layer and leaves the other two.
base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>>
TeamRestControllerApi::GetRandomTeamsWithHttpInfoAsync(std::int32_t count, const std::optional<std::string>& region,
                                                       base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::TeamResponse>>>(GetRandomTeamsOperation, std::move(cancellationToken),
                                                                        core::Query("count", count),
                                                                        core::OptionalQuery("region", region));
}

std::optional<Model::TeamResponse> TeamRestControllerApi::GetTeamInfo(const base::Guid& teamId) {
    return GetTeamInfoWithHttpInfo(teamId).Data();
}
// The string "teamId" names the {teamId} placeholder in the path of GetTeamInfoOperation, so the
// two have to be renamed together.
Client::ApiResponse<std::optional<Model::TeamResponse>> TeamRestControllerApi::GetTeamInfoWithHttpInfo(const base::Guid& teamId) {
    return Invoke<std::optional<Model::TeamResponse>>(GetTeamInfoOperation, core::Path("teamId", teamId));
}
// Takes the same path as GetTeamInfo, but the result arrives through the task, so the caller has
// to obtain it from there.
base::Task<std::optional<Model::TeamResponse>> TeamRestControllerApi::GetTeamInfoAsync(
    const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return DataOf(GetTeamInfoWithHttpInfoAsync(teamId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> TeamRestControllerApi::GetTeamInfoWithHttpInfoAsync(
    const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::TeamResponse>>(GetTeamInfoOperation, std::move(cancellationToken),
                                                           core::Path("teamId", teamId));
}

// page and size are neighbours of the same type, so swapping them compiles without a complaint.
// Their order is the same in all four forms.
std::optional<std::vector<Model::TeamResponse>> TeamRestControllerApi::GetTopTeams(std::int32_t page, std::int32_t size,
                                                                                   const std::optional<std::string>& region) {
    return GetTopTeamsWithHttpInfo(page, size, region).Data();
}
// Both numbers are always handed over, while region is optional: for page 0, size 20 and no region
// the arguments are page=0, size=20 and an empty OptionalQuery. No limit on either number is
// applied here.
Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> TeamRestControllerApi::GetTopTeamsWithHttpInfo(
    std::int32_t page, std::int32_t size, const std::optional<std::string>& region) {
    return Invoke<std::optional<std::vector<Model::TeamResponse>>>(
        GetTopTeamsOperation, core::Query("page", page), core::Query("size", size), core::OptionalQuery("region", region));
}
base::Task<std::optional<std::vector<Model::TeamResponse>>> TeamRestControllerApi::GetTopTeamsAsync(
    std::int32_t page, std::int32_t size, const std::optional<std::string>& region, base::CancellationToken cancellationToken) {
    return DataOf(GetTopTeamsWithHttpInfoAsync(page, size, region, std::move(cancellationToken)));
}
// Repeats the three query arguments of the blocking form; a new filter added to one list and not
// to the other would make the results of the two forms differ.
base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>>
TeamRestControllerApi::GetTopTeamsWithHttpInfoAsync(std::int32_t page, std::int32_t size,
                                                    const std::optional<std::string>& region,
                                                    base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::TeamResponse>>>(GetTopTeamsOperation, std::move(cancellationToken),
                                                                        core::Query("page", page), core::Query("size", size),
                                                                        core::OptionalQuery("region", region));
}

std::optional<std::vector<Model::TeamResponse>> TeamRestControllerApi::SearchTeams(const std::optional<std::string>& query) {
    return SearchTeamsWithHttpInfo(query).Data();
}
// query is an optional like region elsewhere, yet it goes through core::Query, so an unset value
// reaches that helper as an empty optional.
Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> TeamRestControllerApi::SearchTeamsWithHttpInfo(
    const std::optional<std::string>& query) {
    return Invoke<std::optional<std::vector<Model::TeamResponse>>>(SearchTeamsOperation, core::Query("query", query));
}
base::Task<std::optional<std::vector<Model::TeamResponse>>> TeamRestControllerApi::SearchTeamsAsync(
    const std::optional<std::string>& query, base::CancellationToken cancellationToken) {
    return DataOf(SearchTeamsWithHttpInfoAsync(query, std::move(cancellationToken)));
}
// Uses core::Query for the text as the blocking form does, so an unset query is treated alike in
// both.
base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>>
TeamRestControllerApi::SearchTeamsWithHttpInfoAsync(const std::optional<std::string>& query,
                                                    base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::TeamResponse>>>(SearchTeamsOperation, std::move(cancellationToken),
                                                                        core::Query("query", query));
}

std::optional<Model::TeamResponse> TeamRestControllerApi::UpdateTeam(
    const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest) {
    return UpdateTeamWithHttpInfo(teamId, teamUpdateRequest).Data();
}
// Takes the target from the path and the new values from the body. The id is a separate argument,
// and nothing here compares it with the contents of teamUpdateRequest.
Client::ApiResponse<std::optional<Model::TeamResponse>> TeamRestControllerApi::UpdateTeamWithHttpInfo(
    const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest) {
    return Invoke<std::optional<Model::TeamResponse>>(UpdateTeamOperation, core::Path("teamId", teamId),
                                                      core::Body("teamUpdateRequest", teamUpdateRequest));
}
base::Task<std::optional<Model::TeamResponse>> TeamRestControllerApi::UpdateTeamAsync(
    const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest,
    base::CancellationToken cancellationToken) {
    return DataOf(UpdateTeamWithHttpInfoAsync(teamId, teamUpdateRequest, std::move(cancellationToken)));
}
// Token first, then path and body, as InvokeAsync expects. Each request argument carries its own
// name, which has to match the one used in UpdateTeamWithHttpInfo.
base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> TeamRestControllerApi::UpdateTeamWithHttpInfoAsync(
    const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest,
    base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::TeamResponse>>(UpdateTeamOperation, std::move(cancellationToken),
                                                           core::Path("teamId", teamId),
                                                           core::Body("teamUpdateRequest", teamUpdateRequest));
}

}  // namespace rest::BGameApi::Api

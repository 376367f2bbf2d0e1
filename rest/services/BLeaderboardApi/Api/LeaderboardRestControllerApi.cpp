/*
 * Implements five leaderboard queries, each in four forms: blocking or asynchronous, and returning
 * the bare data or the full response. The WithHttpInfo forms do the work by handing an operation
 * constant from the header, plus any path parameters, to Invoke or InvokeAsync. The short forms
 * call their WithHttpInfo partner and keep only its data. A change to a request therefore belongs
 * in the WithHttpInfo pair, and must be made in both the blocking and the asynchronous one.
 */
#include "rest/services/BLeaderboardApi/Api/LeaderboardRestControllerApi.h"

namespace rest::BLeaderboardApi::Api {

// An absent optional and a present but empty vector are different results, and callers have to
// tell them apart.
std::optional<std::vector<Model::Leaderboard>> LeaderboardRestControllerApi::AllLeaderboards() {
    // The response is a temporary; the return value is built from its data before the temporary is
    // destroyed.
    return AllLeaderboardsWithHttpInfo().Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> LeaderboardRestControllerApi::AllLeaderboardsWithHttpInfo() {
    // The template argument is the type of the data inside the response, not the response type
    // itself.
    return Invoke<std::optional<std::vector<Model::Leaderboard>>>(AllLeaderboardsOperation);
}
base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardRestControllerApi::AllLeaderboardsAsync(
    base::CancellationToken cancellationToken) {
    // DataOf turns the task of a full response into a task of its data, so nothing here waits for
    // the request.
    return DataOf(AllLeaderboardsWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>>
LeaderboardRestControllerApi::AllLeaderboardsWithHttpInfoAsync(base::CancellationToken cancellationToken) {
    // The token is held by value and not used again here, so it can be moved on.
    return InvokeAsync<std::optional<std::vector<Model::Leaderboard>>>(AllLeaderboardsOperation, std::move(cancellationToken));
}

// Both filters have the same type, so a call with period and region swapped compiles and asks for
// the wrong board.
std::optional<std::vector<Model::Leaderboard>> LeaderboardRestControllerApi::LeaderboardByPeriodAndRegion(
    const std::optional<std::string>& period, const std::optional<std::string>& region) {
    return LeaderboardByPeriodAndRegionWithHttpInfo(period, region).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>
LeaderboardRestControllerApi::LeaderboardByPeriodAndRegionWithHttpInfo(const std::optional<std::string>& period,
                                                                       const std::optional<std::string>& region) {
    // Each name given to core::Path matches a placeholder in the operation's path. The path itself
    // has region before period, the reverse of the order here, so the names are what link value
    // and placeholder.
    return Invoke<std::optional<std::vector<Model::Leaderboard>>>(LeaderboardByPeriodAndRegionOperation,
                                                                  core::Path("period", period), core::Path("region", region));
}
base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardRestControllerApi::LeaderboardByPeriodAndRegionAsync(
    const std::optional<std::string>& period, const std::optional<std::string>& region,
    base::CancellationToken cancellationToken) {
    // Arguments keep their order, with the token last, as in the public signatures.
    return DataOf(LeaderboardByPeriodAndRegionWithHttpInfoAsync(period, region, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>>
LeaderboardRestControllerApi::LeaderboardByPeriodAndRegionWithHttpInfoAsync(const std::optional<std::string>& period,
                                                                            const std::optional<std::string>& region,
                                                                            base::CancellationToken cancellationToken) {
    // InvokeAsync takes the token straight after the operation and before the path parameters,
    // although callers pass it last.
    return InvokeAsync<std::optional<std::vector<Model::Leaderboard>>>(LeaderboardByPeriodAndRegionOperation,
                                                                       std::move(cancellationToken), core::Path("period", period),
                                                                       core::Path("region", region));
}

std::optional<std::vector<Model::Leaderboard>> LeaderboardRestControllerApi::LeaderboardsByPeriod(
    const std::optional<std::string>& period) {
    // Discards everything in the response except the data; callers that need the rest use the
    // WithHttpInfo form.
    return LeaderboardsByPeriodWithHttpInfo(period).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>
LeaderboardRestControllerApi::LeaderboardsByPeriodWithHttpInfo(const std::optional<std::string>& period) {
    // Only period is passed, because this operation's path has no region placeholder.
    return Invoke<std::optional<std::vector<Model::Leaderboard>>>(LeaderboardsByPeriodOperation, core::Path("period", period));
}
base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardRestControllerApi::LeaderboardsByPeriodAsync(
    const std::optional<std::string>& period, base::CancellationToken cancellationToken) {
    return DataOf(LeaderboardsByPeriodWithHttpInfoAsync(period, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>>
LeaderboardRestControllerApi::LeaderboardsByPeriodWithHttpInfoAsync(const std::optional<std::string>& period,
                                                                    base::CancellationToken cancellationToken) {
    // Must name the same operation and parameter as the blocking form above, or the two would send
    // different requests.
    return InvokeAsync<std::optional<std::vector<Model::Leaderboard>>>(
        LeaderboardsByPeriodOperation, std::move(cancellationToken), core::Path("period", period));
}

std::optional<std::vector<Model::Leaderboard>> LeaderboardRestControllerApi::LeaderboardsByRegion(
    const std::optional<std::string>& region) {
    // The region filter is forwarded as it came, including when it is empty; no check is made at
    // this level.
    return LeaderboardsByRegionWithHttpInfo(region).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>
LeaderboardRestControllerApi::LeaderboardsByRegionWithHttpInfo(const std::optional<std::string>& region) {
    // The mirror image of the period query: one placeholder, region, and a different operation.
    return Invoke<std::optional<std::vector<Model::Leaderboard>>>(LeaderboardsByRegionOperation, core::Path("region", region));
}
base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardRestControllerApi::LeaderboardsByRegionAsync(
    const std::optional<std::string>& region, base::CancellationToken cancellationToken) {
    // The token goes to the inner call, which starts the request; DataOf receives only the
    // resulting task.
    return DataOf(LeaderboardsByRegionWithHttpInfoAsync(region, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>>
LeaderboardRestControllerApi::LeaderboardsByRegionWithHttpInfoAsync(const std::optional<std::string>& region,
                                                                    base::CancellationToken cancellationToken) {
    // The result type is the same as for the other leaderboard queries; only the operation and
    // parameter differ.
    return InvokeAsync<std::optional<std::vector<Model::Leaderboard>>>(
        LeaderboardsByRegionOperation, std::move(cancellationToken), core::Path("region", region));
}

std::optional<std::vector<std::string>> LeaderboardRestControllerApi::Regions() { return RegionsWithHttpInfo().Data(); }
Client::ApiResponse<std::optional<std::vector<std::string>>> LeaderboardRestControllerApi::RegionsWithHttpInfo() {
    // The one query here whose data is a list of strings instead of leaderboards, so the template
    // argument differs too.
    return Invoke<std::optional<std::vector<std::string>>>(RegionsOperation);
}
base::Task<std::optional<std::vector<std::string>>> LeaderboardRestControllerApi::RegionsAsync(
    base::CancellationToken cancellationToken) {
    return DataOf(RegionsWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<std::string>>>> LeaderboardRestControllerApi::RegionsWithHttpInfoAsync(
    base::CancellationToken cancellationToken) {
    // With no parameters to fill in, the operation and the token are the whole call.
    return InvokeAsync<std::optional<std::vector<std::string>>>(RegionsOperation, std::move(cancellationToken));
}

}  // namespace rest::BLeaderboardApi::Api

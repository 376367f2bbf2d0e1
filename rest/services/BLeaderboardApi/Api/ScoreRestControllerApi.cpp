/*
 * Sends a score through four methods that come down to two calls, Invoke and InvokeAsync, both
 * given SubmitScoreOperation and the same two query parameters. The plain forms wrap the
 * WithHttpInfo forms and drop the response. A change to the request therefore has to be made
 * twice, once in each WithHttpInfo method, or the blocking and async forms drift apart.
 */
#include "rest/services/BLeaderboardApi/Api/ScoreRestControllerApi.h"

namespace rest::BLeaderboardApi::Api {

void ScoreRestControllerApi::SubmitScore(const std::optional<std::string>& region, std::int64_t value) {
    SubmitScoreWithHttpInfo(region, value);
}
Client::ApiResponse<nlohmann::json> ScoreRestControllerApi::SubmitScoreWithHttpInfo(const std::optional<std::string>& region,
                                                                                    std::int64_t value) {
    // A region of "EU" and a value of 1200 are handed over as the query parameters region=EU and
    // value=1200; the operation declares no body type.
    return Invoke<nlohmann::json>(SubmitScoreOperation, core::Query("region", region), core::Query("value", value));
}
base::Task<void> ScoreRestControllerApi::SubmitScoreAsync(const std::optional<std::string>& region, std::int64_t value,
                                                          base::CancellationToken cancellationToken) {
    return Completion(SubmitScoreWithHttpInfoAsync(region, value, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> ScoreRestControllerApi::SubmitScoreWithHttpInfoAsync(
    const std::optional<std::string>& region, std::int64_t value, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(SubmitScoreOperation, std::move(cancellationToken), core::Query("region", region),
                                       core::Query("value", value));
}

}  // namespace rest::BLeaderboardApi::Api

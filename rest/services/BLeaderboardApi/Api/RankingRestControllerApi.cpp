/*
 * Implements three ranking queries that share one request type and one result type and differ only
 * in the operation they name. Each WithHttpInfo method sends the ranking request as the body
 * through Invoke or InvokeAsync, and each short form delegates to it and keeps the data. Because
 * the signatures are identical, naming the wrong operation constant would still compile and return
 * the wrong slice.
 */
#include "rest/services/BLeaderboardApi/Api/RankingRestControllerApi.h"

namespace rest::BLeaderboardApi::Api {

// The request is optional and is forwarded as it came, so an empty one is not caught in this
// method.
std::optional<std::vector<Model::Ranking>> RankingRestControllerApi::NeighborRankings(
    const std::optional<Model::RankingRequest>& rankingRequest) {
    // Data is taken from a temporary response, and the caller receives a value of its own.
    return NeighborRankingsWithHttpInfo(rankingRequest).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> RankingRestControllerApi::NeighborRankingsWithHttpInfo(
    const std::optional<Model::RankingRequest>& rankingRequest) {
    // core::Body marks the argument as the request body, in contrast to a path parameter; this
    // operation's path has no placeholders.
    return Invoke<std::optional<std::vector<Model::Ranking>>>(NeighborRankingsOperation,
                                                              core::Body("rankingRequest", rankingRequest));
}
base::Task<std::optional<std::vector<Model::Ranking>>> RankingRestControllerApi::NeighborRankingsAsync(
    const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken) {
    // Returns a task without waiting on it; the response is reduced to its data by DataOf.
    return DataOf(NeighborRankingsWithHttpInfoAsync(rankingRequest, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>>
RankingRestControllerApi::NeighborRankingsWithHttpInfoAsync(const std::optional<Model::RankingRequest>& rankingRequest,
                                                            base::CancellationToken cancellationToken) {
    // The token comes before the body in this call, although it is last in the method's own
    // signature.
    return InvokeAsync<std::optional<std::vector<Model::Ranking>>>(NeighborRankingsOperation, std::move(cancellationToken),
                                                                   core::Body("rankingRequest", rankingRequest));
}

std::optional<std::vector<Model::Ranking>> RankingRestControllerApi::TopRankings(
    const std::optional<Model::RankingRequest>& rankingRequest) {
    // Goes through the full-response form, so both forms send the same request.
    return TopRankingsWithHttpInfo(rankingRequest).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> RankingRestControllerApi::TopRankingsWithHttpInfo(
    const std::optional<Model::RankingRequest>& rankingRequest) {
    // Same body and result type as the neighbor query; TopRankingsOperation alone selects the top
    // slice.
    return Invoke<std::optional<std::vector<Model::Ranking>>>(TopRankingsOperation, core::Body("rankingRequest", rankingRequest));
}
base::Task<std::optional<std::vector<Model::Ranking>>> RankingRestControllerApi::TopRankingsAsync(
    const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken) {
    // The token is moved into the inner call, as this method has no further use for it.
    return DataOf(TopRankingsWithHttpInfoAsync(rankingRequest, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>>
RankingRestControllerApi::TopRankingsWithHttpInfoAsync(const std::optional<Model::RankingRequest>& rankingRequest,
                                                       base::CancellationToken cancellationToken) {
    // Has to stay in step with the blocking form: same operation, same body name.
    return InvokeAsync<std::optional<std::vector<Model::Ranking>>>(TopRankingsOperation, std::move(cancellationToken),
                                                                   core::Body("rankingRequest", rankingRequest));
}

// Takes the same request type as the other two and has no separate parameter for the user.
std::optional<std::vector<Model::Ranking>> RankingRestControllerApi::UserNeighborRankings(
    const std::optional<Model::RankingRequest>& rankingRequest) {
    return UserNeighborRankingsWithHttpInfo(rankingRequest).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> RankingRestControllerApi::UserNeighborRankingsWithHttpInfo(
    const std::optional<Model::RankingRequest>& rankingRequest) {
    // The constant's path ends in user-neighbors, where the plain neighbor query uses neighbors.
    return Invoke<std::optional<std::vector<Model::Ranking>>>(UserNeighborRankingsOperation,
                                                              core::Body("rankingRequest", rankingRequest));
}
base::Task<std::optional<std::vector<Model::Ranking>>> RankingRestControllerApi::UserNeighborRankingsAsync(
    const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken) {
    // Follows the same route as the other short asynchronous forms: full response first, then its
    // data.
    return DataOf(UserNeighborRankingsWithHttpInfoAsync(rankingRequest, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>>
RankingRestControllerApi::UserNeighborRankingsWithHttpInfoAsync(const std::optional<Model::RankingRequest>& rankingRequest,
                                                                base::CancellationToken cancellationToken) {
    // The template argument names the data type; the task that comes back wraps it in an
    // ApiResponse.
    return InvokeAsync<std::optional<std::vector<Model::Ranking>>>(UserNeighborRankingsOperation, std::move(cancellationToken),
                                                                   core::Body("rankingRequest", rankingRequest));
}

}  // namespace rest::BLeaderboardApi::Api

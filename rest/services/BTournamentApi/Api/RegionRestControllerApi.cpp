/*
 * Fetches the region codes, with the blocking and the async path both built on RegionsOperation.
 * The plain methods unwrap what their WithHttpInfo partners return. The request takes no
 * parameters, so the operation alone describes it, and the async path adds just the token.
 */
#include "rest/services/BTournamentApi/Api/RegionRestControllerApi.h"

namespace rest::BTournamentApi::Api {

std::optional<std::vector<std::string>> RegionRestControllerApi::Regions() { return RegionsWithHttpInfo().Data(); }
Client::ApiResponse<std::optional<std::vector<std::string>>> RegionRestControllerApi::RegionsWithHttpInfo() {
    return Invoke<std::optional<std::vector<std::string>>>(RegionsOperation);
}
base::Task<std::optional<std::vector<std::string>>> RegionRestControllerApi::RegionsAsync(
    base::CancellationToken cancellationToken) {
    // The token is handed on by move, first to the partner method and from there to InvokeAsync.
    return DataOf(RegionsWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<std::string>>>> RegionRestControllerApi::RegionsWithHttpInfoAsync(
    base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<std::string>>>(RegionsOperation, std::move(cancellationToken));
}

}  // namespace rest::BTournamentApi::Api

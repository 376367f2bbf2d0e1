/*
 * Declares the leaderboard queries as a blocking interface, an asynchronous interface, one that
 * joins them, and the class that implements them all. The class also holds one constant per query
 * that states its verb, path, media types and security, and the source file passes these constants
 * to the shared Invoke and InvokeAsync. Adding a query means a new constant, two blocking and two
 * asynchronous declarations in the interfaces, and their overrides and definitions.
 */
#pragma once
// The leaderboards, by period and region, and the known regions.
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "rest/services/BLeaderboardApi/Library.h"
#include "rest/services/BLeaderboardApi/Model/Leaderboard.h"

namespace rest::BLeaderboardApi::Api {

// The blocking half. Virtual inheritance lets this interface and the asynchronous one share a
// single IApiAccessor when they are joined below.
class ILeaderboardRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    // Takes no filter. As elsewhere in this interface, the optional around the vector keeps a
    // missing list apart from an empty one.
    virtual std::optional<std::vector<Model::Leaderboard>> AllLeaderboards() = 0;
    // Gives the whole ApiResponse, from which the short form above takes its data.
    virtual Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> AllLeaderboardsWithHttpInfo() = 0;
    // Needs both filters; the two methods that follow this pair take one each. The order is
    // period, then region, in all four forms.
    virtual std::optional<std::vector<Model::Leaderboard>> LeaderboardByPeriodAndRegion(
        const std::optional<std::string>& period, const std::optional<std::string>& region) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> LeaderboardByPeriodAndRegionWithHttpInfo(
        const std::optional<std::string>& period, const std::optional<std::string>& region) = 0;
    // Returns a list for the one period, with no region given in the request.
    virtual std::optional<std::vector<Model::Leaderboard>> LeaderboardsByPeriod(const std::optional<std::string>& period) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> LeaderboardsByPeriodWithHttpInfo(
        const std::optional<std::string>& period) = 0;
    // Its parameter has the same type as the one for periods, so only the method name tells the
    // two filters apart.
    virtual std::optional<std::vector<Model::Leaderboard>> LeaderboardsByRegion(const std::optional<std::string>& region) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> LeaderboardsByRegionWithHttpInfo(
        const std::optional<std::string>& region) = 0;
    // Yields plain strings rather than models.
    virtual std::optional<std::vector<std::string>> Regions() = 0;
    virtual Client::ApiResponse<std::optional<std::vector<std::string>>> RegionsWithHttpInfo() = 0;
};

// The asynchronous half, with the same five queries. Each method ends in a cancellation token that
// may be left out.
class ILeaderboardRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    // A default argument on a virtual method is chosen by the static type of the object, so the
    // interface and the class repeat the same default and must stay alike.
    virtual base::Task<std::optional<std::vector<Model::Leaderboard>>> AllLeaderboardsAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    // The Async ending comes after WithHttpInfo, and the task wraps the ApiResponse rather than
    // the data.
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>> AllLeaderboardsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    // The token follows the filters, so the argument lists match the blocking form up to that
    // point.
    virtual base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardByPeriodAndRegionAsync(
        const std::optional<std::string>& period, const std::optional<std::string>& region,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>>
    LeaderboardByPeriodAndRegionWithHttpInfoAsync(const std::optional<std::string>& period,
                                                  const std::optional<std::string>& region,
                                                  base::CancellationToken cancellationToken = {}) = 0;
    // Resolves to the data alone; the WithHttpInfo version after it resolves to the full response
    // for the same request.
    virtual base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardsByPeriodAsync(
        const std::optional<std::string>& period, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>> LeaderboardsByPeriodWithHttpInfoAsync(
        const std::optional<std::string>& period, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardsByRegionAsync(
        const std::optional<std::string>& region, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>> LeaderboardsByRegionWithHttpInfoAsync(
        const std::optional<std::string>& region, base::CancellationToken cancellationToken = {}) = 0;
    // The token is the only argument, so a plain RegionsAsync() is a complete call.
    virtual base::Task<std::optional<std::vector<std::string>>> RegionsAsync(base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<std::string>>>> RegionsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
};

// Joins both halves for callers that need blocking and asynchronous calls on one object. The
// shared virtual base keeps conversion to IApiAccessor unambiguous at this level.
class ILeaderboardRestControllerApi : public ILeaderboardRestControllerApiSync, public ILeaderboardRestControllerApiAsync {};

// Adds no data members of its own: it inherits its constructors from ApiEndpoint, and the
// operation constants are static. An instance thus carries only what its bases hold.
class LeaderboardRestControllerApi : public Client::ApiEndpoint, public ILeaderboardRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation AllLeaderboardsOperation{
        "LeaderboardRestControllerApi", "AllLeaderboards", core::HttpVerb::Get, "/v1/leaderboards",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The names in braces must equal those passed to core::Path in the source file. For this query
    // these are region and period, and region stands first in the path.
    static constexpr core::Operation LeaderboardByPeriodAndRegionOperation{
        "LeaderboardRestControllerApi", "LeaderboardByPeriodAndRegion", core::HttpVerb::Get, "/v1/leaderboards/region/{region}/period/{period}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The first media type is None because a GET here sends no body; the second, Json, describes
    // the answer.
    static constexpr core::Operation LeaderboardsByPeriodOperation{
        "LeaderboardRestControllerApi", "LeaderboardsByPeriod", core::HttpVerb::Get, "/v1/leaderboards/period/{period}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The singular segment region, followed by a value, keeps this path distinct from the fixed
    // path regions below.
    static constexpr core::Operation LeaderboardsByRegionOperation{
        "LeaderboardRestControllerApi", "LeaderboardsByRegion", core::HttpVerb::Get, "/v1/leaderboards/region/{region}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // A fixed path without placeholders, so its calls pass no core::Path. It has the same security
    // setting as the other four.
    static constexpr core::Operation RegionsOperation{
        "LeaderboardRestControllerApi", "Regions", core::HttpVerb::Get, "/v1/leaderboards/regions",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::optional<std::vector<Model::Leaderboard>> AllLeaderboards() override;
    // Override makes the compiler reject this declaration if its signature drifts from the
    // interface.
    Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> AllLeaderboardsWithHttpInfo() override;
    base::Task<std::optional<std::vector<Model::Leaderboard>>> AllLeaderboardsAsync(
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>> AllLeaderboardsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
    // Reaches the server through the WithHttpInfo form declared next, as the other short forms do.
    std::optional<std::vector<Model::Leaderboard>> LeaderboardByPeriodAndRegion(
        const std::optional<std::string>& period, const std::optional<std::string>& region) override;
    Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> LeaderboardByPeriodAndRegionWithHttpInfo(
        const std::optional<std::string>& period, const std::optional<std::string>& region) override;
    base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardByPeriodAndRegionAsync(
        const std::optional<std::string>& period, const std::optional<std::string>& region,
        base::CancellationToken cancellationToken = {}) override;
    // Builds the request for the asynchronous pair; the short form above only unwraps its task.
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>> LeaderboardByPeriodAndRegionWithHttpInfoAsync(
        const std::optional<std::string>& period, const std::optional<std::string>& region,
        base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::Leaderboard>> LeaderboardsByPeriod(const std::optional<std::string>& period) override;
    Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> LeaderboardsByPeriodWithHttpInfo(
        const std::optional<std::string>& period) override;
    base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardsByPeriodAsync(
        const std::optional<std::string>& period, base::CancellationToken cancellationToken = {}) override;
    // Any change to the parameters here has to be repeated in the interface and in the three
    // sibling forms.
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>> LeaderboardsByPeriodWithHttpInfoAsync(
        const std::optional<std::string>& period, base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::Leaderboard>> LeaderboardsByRegion(const std::optional<std::string>& region) override;
    Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>> LeaderboardsByRegionWithHttpInfo(
        const std::optional<std::string>& region) override;
    base::Task<std::optional<std::vector<Model::Leaderboard>>> LeaderboardsByRegionAsync(
        const std::optional<std::string>& region, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Leaderboard>>>> LeaderboardsByRegionWithHttpInfoAsync(
        const std::optional<std::string>& region, base::CancellationToken cancellationToken = {}) override;
    // Its result type differs from the other queries, so the template arguments in the source file
    // differ as well.
    std::optional<std::vector<std::string>> Regions() override;
    Client::ApiResponse<std::optional<std::vector<std::string>>> RegionsWithHttpInfo() override;
    base::Task<std::optional<std::vector<std::string>>> RegionsAsync(base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<std::string>>>> RegionsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BLeaderboardApi::Api

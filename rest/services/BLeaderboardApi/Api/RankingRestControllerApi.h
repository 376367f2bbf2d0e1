/*
 * Declares three ranking queries as a blocking interface, an asynchronous interface, their
 * combination and the implementing class. All three take an optional RankingRequest and give an
 * optional list of Ranking, so the method chosen decides which slice is asked for. The class keeps
 * one operation constant per query, and its methods pass that constant on with the request as a
 * JSON body.
 */
#pragma once
// Slices of a ranking: the top, around a rank, around the calling user.
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "rest/services/BLeaderboardApi/Library.h"
#include "rest/services/BLeaderboardApi/Model/Ranking.h"
#include "rest/services/BLeaderboardApi/Model/RankingRequest.h"

namespace rest::BLeaderboardApi::Api {

// The blocking half. It derives virtually from IApiAccessor so that joining it with the
// asynchronous half leaves one such base, not two.
class IRankingRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    // An absent list and an empty list are separate results, so test the optional before using the
    // vector.
    virtual std::optional<std::vector<Model::Ranking>> NeighborRankings(
        const std::optional<Model::RankingRequest>& rankingRequest) = 0;
    // For callers that need the response around the data and not just the list.
    virtual Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> NeighborRankingsWithHttpInfo(
        const std::optional<Model::RankingRequest>& rankingRequest) = 0;
    // Shares its signature with the other two queries, so a mix-up between them is not caught by
    // the compiler.
    virtual std::optional<std::vector<Model::Ranking>> TopRankings(
        const std::optional<Model::RankingRequest>& rankingRequest) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> TopRankingsWithHttpInfo(
        const std::optional<Model::RankingRequest>& rankingRequest) = 0;
    // The signature has no user argument; the choice of this method is what centers the slice on
    // the caller.
    virtual std::optional<std::vector<Model::Ranking>> UserNeighborRankings(
        const std::optional<Model::RankingRequest>& rankingRequest) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> UserNeighborRankingsWithHttpInfo(
        const std::optional<Model::RankingRequest>& rankingRequest) = 0;
};

// The asynchronous half: the same queries and request type, with a trailing cancellation token and
// a task as the result.
class IRankingRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    // The token defaults to an empty one. The override repeats this default, because the static
    // type of the object decides which one applies.
    virtual base::Task<std::optional<std::vector<Model::Ranking>>> NeighborRankingsAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) = 0;
    // Its task yields the ApiResponse; the short form's task yields only the data inside it.
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>> NeighborRankingsWithHttpInfoAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<std::vector<Model::Ranking>>> TopRankingsAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>> TopRankingsWithHttpInfoAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) = 0;
    // Resolves to the same result type as the other two short forms.
    virtual base::Task<std::optional<std::vector<Model::Ranking>>> UserNeighborRankingsAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>> UserNeighborRankingsWithHttpInfoAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) = 0;
};

// Lets one reference offer both styles of call, with a single shared IApiAccessor beneath them.
class IRankingRestControllerApi : public IRankingRestControllerApiSync, public IRankingRestControllerApiAsync {};

// Gets its constructors from ApiEndpoint and adds only static constants and overrides, so it has
// no state of its own to set up.
class RankingRestControllerApi : public Client::ApiEndpoint, public IRankingRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation NeighborRankingsOperation{
        "RankingRestControllerApi", "NeighborRankings", core::HttpVerb::Post, "/v1/rankings/neighbors",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // A POST, since the query travels in the body; hence Json is given twice, first for what is
    // sent and then for what is received.
    static constexpr core::Operation TopRankingsOperation{
        "RankingRestControllerApi", "TopRankings", core::HttpVerb::Post, "/v1/rankings/top",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // Differs from the neighbor operation in its name and in the last path segment only. The name
    // string matches the method name, as in the other two constants.
    static constexpr core::Operation UserNeighborRankingsOperation{
        "RankingRestControllerApi", "UserNeighborRankings", core::HttpVerb::Post, "/v1/rankings/user-neighbors",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::optional<std::vector<Model::Ranking>> NeighborRankings(
        const std::optional<Model::RankingRequest>& rankingRequest) override;
    // The form that builds the request; the short one above calls it.
    Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> NeighborRankingsWithHttpInfo(
        const std::optional<Model::RankingRequest>& rankingRequest) override;
    base::Task<std::optional<std::vector<Model::Ranking>>> NeighborRankingsAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) override;
    // Asynchronous counterpart that names the same operation, so a changed parameter must be
    // changed in both.
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>> NeighborRankingsWithHttpInfoAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) override;
    // Takes the request by reference to const, so the caller's object is not modified.
    std::optional<std::vector<Model::Ranking>> TopRankings(const std::optional<Model::RankingRequest>& rankingRequest) override;
    Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> TopRankingsWithHttpInfo(
        const std::optional<Model::RankingRequest>& rankingRequest) override;
    base::Task<std::optional<std::vector<Model::Ranking>>> TopRankingsAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) override;
    // The short form above hands its token to this one, so cancellation takes the same path in
    // both.
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>> TopRankingsWithHttpInfoAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::Ranking>> UserNeighborRankings(
        const std::optional<Model::RankingRequest>& rankingRequest) override;
    // Returns the same response type as its siblings; only the operation constant in its
    // definition sets it apart.
    Client::ApiResponse<std::optional<std::vector<Model::Ranking>>> UserNeighborRankingsWithHttpInfo(
        const std::optional<Model::RankingRequest>& rankingRequest) override;
    base::Task<std::optional<std::vector<Model::Ranking>>> UserNeighborRankingsAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) override;
    // Last of the four forms of this query; a new query needs the same four here and in the
    // interfaces.
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Ranking>>>> UserNeighborRankingsWithHttpInfoAsync(
        const std::optional<Model::RankingRequest>& rankingRequest, base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BLeaderboardApi::Api

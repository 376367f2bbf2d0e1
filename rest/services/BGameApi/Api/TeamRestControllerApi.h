/*
 * Declares the client for the team endpoints as a blocking interface, a task-based interface, one
 * that joins them, and the class that implements both. Callers can depend on just the half they
 * use, or on the joined interface. The class holds one constexpr core::Operation per endpoint,
 * with verb, path, media types and security, and its methods combine that description with the
 * arguments of the call. Methods come in pairs: the plain one gives the data, the WithHttpInfo one
 * gives the ApiResponse around it. Adding an endpoint means touching the interfaces, the operation
 * constants and the overrides together.
 */
#pragma once
// Teams: creating, reading, drawing at random, the top list, searching, updating.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/TeamCreateRequest.h"
#include "rest/services/BGameApi/Model/TeamResponse.h"
#include "rest/services/BGameApi/Model/TeamUpdateRequest.h"

namespace rest::BGameApi::Api {

// Blocking half of the client. IApiAccessor is a virtual base because the task-based half derives
// from it too; without that, the joined interface would contain two copies and conversions to
// IApiAccessor would be ambiguous.
class ITeamRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    // The optional return value lets a call finish without a team to show, so callers test it
    // before use.
    virtual std::optional<Model::TeamResponse> CreateTeam(const std::optional<Model::TeamCreateRequest>& teamCreateRequest) = 0;
    // Gives the response object itself, for callers to whom the data alone is not enough; its
    // Data() is what CreateTeam returns.
    virtual Client::ApiResponse<std::optional<Model::TeamResponse>> CreateTeamWithHttpInfo(
        const std::optional<Model::TeamCreateRequest>& teamCreateRequest) = 0;
    // region defaults to std::nullopt, so GetRandomTeams(3) is a full call. Defaults on virtual
    // functions are picked by the static type of the object, which is why the overrides below
    // repeat the same value.
    virtual std::optional<std::vector<Model::TeamResponse>> GetRandomTeams(
        std::int32_t count, const std::optional<std::string>& region = std::nullopt) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> GetRandomTeamsWithHttpInfo(
        std::int32_t count, const std::optional<std::string>& region = std::nullopt) = 0;
    // The id is a required base::Guid rather than an optional, since it becomes part of the path.
    virtual std::optional<Model::TeamResponse> GetTeamInfo(const base::Guid& teamId) = 0;
    virtual Client::ApiResponse<std::optional<Model::TeamResponse>> GetTeamInfoWithHttpInfo(const base::Guid& teamId) = 0;
    // page and size have no defaults and must be given each time; only region may be left out.
    virtual std::optional<std::vector<Model::TeamResponse>> GetTopTeams(
        std::int32_t page, std::int32_t size, const std::optional<std::string>& region = std::nullopt) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> GetTopTeamsWithHttpInfo(
        std::int32_t page, std::int32_t size, const std::optional<std::string>& region = std::nullopt) = 0;
    // query has no default although it is an optional: a caller who wants no text has to pass
    // std::nullopt openly.
    virtual std::optional<std::vector<Model::TeamResponse>> SearchTeams(const std::optional<std::string>& query) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> SearchTeamsWithHttpInfo(
        const std::optional<std::string>& query) = 0;
    // The request model is optional but has no default, so leaving out the changes takes an
    // explicit std::nullopt.
    virtual std::optional<Model::TeamResponse> UpdateTeam(const base::Guid& teamId,
                                                          const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest) = 0;
    virtual Client::ApiResponse<std::optional<Model::TeamResponse>> UpdateTeamWithHttpInfo(
        const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest) = 0;
};

// Task-based half, with one counterpart for each method of the blocking half. The token is the
// last parameter throughout and defaults to a default-constructed one, so callers without a need
// to cancel can ignore it.
class ITeamRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    // Two layers to unwrap: first the task, then the optional inside it.
    virtual base::Task<std::optional<Model::TeamResponse>> CreateTeamAsync(
        const std::optional<Model::TeamCreateRequest>& teamCreateRequest, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> CreateTeamWithHttpInfoAsync(
        const std::optional<Model::TeamCreateRequest>& teamCreateRequest, base::CancellationToken cancellationToken = {}) = 0;
    // To pass a token the caller must also spell out region, because defaults can only be dropped
    // from the end: GetRandomTeamsAsync(3, std::nullopt, token).
    virtual base::Task<std::optional<std::vector<Model::TeamResponse>>> GetRandomTeamsAsync(
        std::int32_t count, const std::optional<std::string>& region = std::nullopt,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>> GetRandomTeamsWithHttpInfoAsync(
        std::int32_t count, const std::optional<std::string>& region = std::nullopt,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::TeamResponse>> GetTeamInfoAsync(const base::Guid& teamId,
                                                                            base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> GetTeamInfoWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    // As with the random teams, passing a token means writing region as well, even if it is
    // std::nullopt.
    virtual base::Task<std::optional<std::vector<Model::TeamResponse>>> GetTopTeamsAsync(
        std::int32_t page, std::int32_t size, const std::optional<std::string>& region = std::nullopt,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>> GetTopTeamsWithHttpInfoAsync(
        std::int32_t page, std::int32_t size, const std::optional<std::string>& region = std::nullopt,
        base::CancellationToken cancellationToken = {}) = 0;
    // The token directly follows the query, so SearchTeamsAsync(text, token) works without any
    // filler argument.
    virtual base::Task<std::optional<std::vector<Model::TeamResponse>>> SearchTeamsAsync(
        const std::optional<std::string>& query, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>> SearchTeamsWithHttpInfoAsync(
        const std::optional<std::string>& query, base::CancellationToken cancellationToken = {}) = 0;
    // Parameters keep the order of UpdateTeam, with the token added at the end.
    virtual base::Task<std::optional<Model::TeamResponse>> UpdateTeamAsync(
        const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest,
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> UpdateTeamWithHttpInfoAsync(
        const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest,
        base::CancellationToken cancellationToken = {}) = 0;
};

// Adds nothing of its own; it lets one reference serve both blocking and task-based calls. Both
// halves share the single virtual IApiAccessor.
class ITeamRestControllerApi : public ITeamRestControllerApiSync, public ITeamRestControllerApiAsync {};

// Implements every call of the joined interface on top of ApiEndpoint, whose constructors it
// inherits, so it is built with the same arguments and adds no data members. The operation
// constants are static constexpr members, which are implicitly inline since C++17 and need no
// definition in the source file. A new pure virtual in either interface makes this class abstract
// until it is overridden here.
class TeamRestControllerApi : public Client::ApiEndpoint, public ITeamRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation CreateTeamOperation{
        "TeamRestControllerApi", "CreateTeam", core::HttpVerb::Post, "/v1/teams/create",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The first media type is None because this call passes no core::Body; count and region travel
    // as query values and so do not show in the path.
    static constexpr core::Operation GetRandomTeamsOperation{
        "TeamRestControllerApi", "GetRandomTeams", core::HttpVerb::Get, "/v1/teams/random",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // {teamId} is filled by the core::Path argument of the same name, so a GetTeamInfo call has to
    // supply exactly that name.
    static constexpr core::Operation GetTeamInfoOperation{
        "TeamRestControllerApi", "GetTeamInfo", core::HttpVerb::Get, "/v1/teams/{teamId}/info",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The fixed path stays the same for each page; page, size and region come in as query
    // arguments.
    static constexpr core::Operation GetTopTeamsOperation{
        "TeamRestControllerApi", "GetTopTeams", core::HttpVerb::Get, "/v1/teams/top",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // Reads by Get with the search text in the query, so there is no request body and the first
    // media type is None.
    static constexpr core::Operation SearchTeamsOperation{
        "TeamRestControllerApi", "SearchTeams", core::HttpVerb::Get, "/v1/teams/search",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The one operation here that uses both a placeholder and a body: {teamId} selects the team,
    // and Json as first media type goes with teamUpdateRequest.
    static constexpr core::Operation UpdateTeamOperation{
        "TeamRestControllerApi", "UpdateTeam", core::HttpVerb::Put, "/v1/teams/{teamId}/update",
        core::MediaTypes::Json, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::optional<Model::TeamResponse> CreateTeam(const std::optional<Model::TeamCreateRequest>& teamCreateRequest) override;
    // The method behind CreateTeam; the short form calls it and keeps just the data.
    Client::ApiResponse<std::optional<Model::TeamResponse>> CreateTeamWithHttpInfo(
        const std::optional<Model::TeamCreateRequest>& teamCreateRequest) override;
    base::Task<std::optional<Model::TeamResponse>> CreateTeamAsync(
        const std::optional<Model::TeamCreateRequest>& teamCreateRequest,
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> CreateTeamWithHttpInfoAsync(
        const std::optional<Model::TeamCreateRequest>& teamCreateRequest,
        base::CancellationToken cancellationToken = {}) override;
    // The default for region has to equal the one in the interface. If they differed, the same
    // call would send different values depending on whether it went through the class or the
    // interface.
    std::optional<std::vector<Model::TeamResponse>> GetRandomTeams(
        std::int32_t count, const std::optional<std::string>& region = std::nullopt) override;
    Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> GetRandomTeamsWithHttpInfo(
        std::int32_t count, const std::optional<std::string>& region = std::nullopt) override;
    base::Task<std::optional<std::vector<Model::TeamResponse>>> GetRandomTeamsAsync(
        std::int32_t count, const std::optional<std::string>& region = std::nullopt,
        base::CancellationToken cancellationToken = {}) override;
    // Defaults for both trailing parameters mirror the interface, so
    // GetRandomTeamsWithHttpInfoAsync(3) means the same through either type.
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>> GetRandomTeamsWithHttpInfoAsync(
        std::int32_t count, const std::optional<std::string>& region = std::nullopt,
        base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::TeamResponse> GetTeamInfo(const base::Guid& teamId) override;
    Client::ApiResponse<std::optional<Model::TeamResponse>> GetTeamInfoWithHttpInfo(const base::Guid& teamId) override;
    base::Task<std::optional<Model::TeamResponse>> GetTeamInfoAsync(const base::Guid& teamId,
                                                                    base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> GetTeamInfoWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    // Callers walk through the list by calling again with another page; no position is remembered
    // between calls.
    std::optional<std::vector<Model::TeamResponse>> GetTopTeams(std::int32_t page, std::int32_t size,
                                                                const std::optional<std::string>& region = std::nullopt) override;
    Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> GetTopTeamsWithHttpInfo(
        std::int32_t page, std::int32_t size, const std::optional<std::string>& region = std::nullopt) override;
    base::Task<std::optional<std::vector<Model::TeamResponse>>> GetTopTeamsAsync(
        std::int32_t page, std::int32_t size, const std::optional<std::string>& region = std::nullopt,
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>> GetTopTeamsWithHttpInfoAsync(
        std::int32_t page, std::int32_t size, const std::optional<std::string>& region = std::nullopt,
        base::CancellationToken cancellationToken = {}) override;
    // Returns a list even if a single team matches, and the optional around it may be unset.
    std::optional<std::vector<Model::TeamResponse>> SearchTeams(const std::optional<std::string>& query) override;
    Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>> SearchTeamsWithHttpInfo(
        const std::optional<std::string>& query) override;
    base::Task<std::optional<std::vector<Model::TeamResponse>>> SearchTeamsAsync(
        const std::optional<std::string>& query, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::TeamResponse>>>> SearchTeamsWithHttpInfoAsync(
        const std::optional<std::string>& query, base::CancellationToken cancellationToken = {}) override;
    // Returns a TeamResponse like CreateTeam and GetTeamInfo, so one piece of calling code can
    // handle the result of all three.
    std::optional<Model::TeamResponse> UpdateTeam(const base::Guid& teamId,
                                                  const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest) override;
    Client::ApiResponse<std::optional<Model::TeamResponse>> UpdateTeamWithHttpInfo(
        const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest) override;
    base::Task<std::optional<Model::TeamResponse>> UpdateTeamAsync(
        const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest,
        base::CancellationToken cancellationToken = {}) override;
    // The base of UpdateTeamAsync, to be called directly when the response around the updated team
    // matters.
    base::Task<Client::ApiResponse<std::optional<Model::TeamResponse>>> UpdateTeamWithHttpInfoAsync(
        const base::Guid& teamId, const std::optional<Model::TeamUpdateRequest>& teamUpdateRequest,
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api

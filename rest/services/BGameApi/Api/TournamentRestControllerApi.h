/*
 * Describes the tournament endpoints once as constexpr operations and exposes them through a
 * blocking and a task-based interface, which a third interface joins and one class implements.
 * Reading calls return typed models in an optional, while calls that join, leave or submit a score
 * return nothing in their short form and raw JSON in their WithHttpInfo form. Every short method
 * has a WithHttpInfo partner that does the request and from which it takes its result. The
 * interfaces let callers be written against the calling style they need, without naming the class.
 */
#pragma once
// Team tournaments: the lists, a tournament's events, joining, leaving, scores.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // untyped answers and bodies

#include "base/Guid.h"
#include "rest/services/BGameApi/Library.h"
#include "rest/services/BGameApi/Model/EventDates.h"
#include "rest/services/BGameApi/Model/Tournament.h"

namespace rest::BGameApi::Api {

// Blocking half. Its base IApiAccessor is virtual so that the joined interface, which also
// inherits the task-based half, ends up with one shared copy.
class ITournamentRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    // An unset optional is a possible result and has to be checked before the dates are read.
    virtual std::optional<Model::EventDates> ActiveEvent(const base::Guid& tournamentId) = 0;
    virtual Client::ApiResponse<std::optional<Model::EventDates>> ActiveEventWithHttpInfo(const base::Guid& tournamentId) = 0;
    // Void, so the sole way to see the answer is the WithHttpInfo partner. The tournament comes
    // first and the team second; the types are equal and would not reveal a swap.
    virtual void JoinTournament(const base::Guid& tournamentId, const base::Guid& teamId) = 0;
    // The answer is nlohmann::json and not a model, so a caller has to check its shape before
    // reading fields from it.
    virtual Client::ApiResponse<nlohmann::json> JoinTournamentWithHttpInfo(const base::Guid& tournamentId,
                                                                           const base::Guid& teamId) = 0;
    // Takes the same ids in the same order as JoinTournament.
    virtual void LeaveTournament(const base::Guid& tournamentId, const base::Guid& teamId) = 0;
    virtual Client::ApiResponse<nlohmann::json> LeaveTournamentWithHttpInfo(const base::Guid& tournamentId,
                                                                            const base::Guid& teamId) = 0;
    // Same signature as ActiveEvent and PreviousEvent; the three differ only in the operation they
    // send.
    virtual std::optional<Model::EventDates> NextEvent(const base::Guid& tournamentId) = 0;
    virtual Client::ApiResponse<std::optional<Model::EventDates>> NextEventWithHttpInfo(const base::Guid& tournamentId) = 0;
    virtual std::optional<Model::EventDates> PreviousEvent(const base::Guid& tournamentId) = 0;
    virtual Client::ApiResponse<std::optional<Model::EventDates>> PreviousEventWithHttpInfo(const base::Guid& tournamentId) = 0;
    // The score is 64 bits wide: 3000000000 fits, although it is beyond the 32-bit maximum of
    // 2147483647. The second id belongs to a member, not to a team.
    virtual void SubmitScore(const base::Guid& tournamentId, const base::Guid& memberId, std::int64_t score) = 0;
    virtual Client::ApiResponse<nlohmann::json> SubmitScoreWithHttpInfo(const base::Guid& tournamentId,
                                                                        const base::Guid& memberId, std::int64_t score) = 0;
    // The vector sits in an optional, so no list and an empty list can be told apart.
    virtual std::optional<std::vector<Model::Tournament>> Tournaments() = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentsWithHttpInfo() = 0;
    // Like Tournaments, but narrowed to one team by its id.
    virtual std::optional<std::vector<Model::Tournament>> TournamentsOfTeam(const base::Guid& teamId) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentsOfTeamWithHttpInfo(
        const base::Guid& teamId) = 0;
};

// Task-based half, with a partner for each blocking method. The token comes last and has a
// default, so it can be left out of any call.
class ITournamentRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    // The dates are reached in two steps, through the task and then through the optional.
    virtual base::Task<std::optional<Model::EventDates>> ActiveEventAsync(const base::Guid& tournamentId,
                                                                          base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> ActiveEventWithHttpInfoAsync(
        const base::Guid& tournamentId, base::CancellationToken cancellationToken = {}) = 0;
    // The task carries no value; it can tell a caller about the completion of the call but not
    // about the contents of the answer.
    virtual base::Task<void> JoinTournamentAsync(const base::Guid& tournamentId, const base::Guid& teamId,
                                                 base::CancellationToken cancellationToken = {}) = 0;
    // Keeps the JSON that the void task leaves out.
    virtual base::Task<Client::ApiResponse<nlohmann::json>> JoinTournamentWithHttpInfoAsync(
        const base::Guid& tournamentId, const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<void> LeaveTournamentAsync(const base::Guid& tournamentId, const base::Guid& teamId,
                                                  base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> LeaveTournamentWithHttpInfoAsync(
        const base::Guid& tournamentId, const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    // All parameters before the token are required, so NextEventAsync(id, token) needs no filler
    // argument.
    virtual base::Task<std::optional<Model::EventDates>> NextEventAsync(const base::Guid& tournamentId,
                                                                        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> NextEventWithHttpInfoAsync(
        const base::Guid& tournamentId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::EventDates>> PreviousEventAsync(const base::Guid& tournamentId,
                                                                            base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> PreviousEventWithHttpInfoAsync(
        const base::Guid& tournamentId, base::CancellationToken cancellationToken = {}) = 0;
    // The token follows the score, which has no default, so a score is always stated by the
    // caller.
    virtual base::Task<void> SubmitScoreAsync(const base::Guid& tournamentId, const base::Guid& memberId, std::int64_t score,
                                              base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<nlohmann::json>> SubmitScoreWithHttpInfoAsync(
        const base::Guid& tournamentId, const base::Guid& memberId, std::int64_t score,
        base::CancellationToken cancellationToken = {}) = 0;
    // The token is the only parameter, and with its default the call can be written as
    // TournamentsAsync().
    virtual base::Task<std::optional<std::vector<Model::Tournament>>> TournamentsAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>> TournamentsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    // The team id has to be given; without one, TournamentsAsync is the call for the unfiltered
    // list.
    virtual base::Task<std::optional<std::vector<Model::Tournament>>> TournamentsOfTeamAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>> TournamentsOfTeamWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) = 0;
};

// An empty joint of the two halves, for callers who mix blocking and task-based calls on one
// object.
class ITournamentRestControllerApi : public ITournamentRestControllerApiSync, public ITournamentRestControllerApiAsync {};

// Implements both halves over ApiEndpoint and takes over its constructors, so creating one needs
// what ApiEndpoint needs. It adds static operation constants but no data members of its own. Each
// placeholder in a path below has a core::Path argument of the same name in the source file;
// changing a name on one side breaks that pairing without a compile error.
class TournamentRestControllerApi : public Client::ApiEndpoint, public ITournamentRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation ActiveEventOperation{
        "TournamentRestControllerApi", "ActiveEvent", core::HttpVerb::Get, "/v1/team/tournaments/active-event/{tournamentId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // Uses Get, with both ids in the path. For a tournament A and a team B the path ends in
    // join/A/B, so the placeholder order decides which id comes first.
    static constexpr core::Operation JoinTournamentOperation{
        "TournamentRestControllerApi", "JoinTournament", core::HttpVerb::Get, "/v1/team/tournaments/join/{tournamentId}/{teamId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // Mirrors the join operation, with leave in place of join in the path and the same two
    // placeholders.
    static constexpr core::Operation LeaveTournamentOperation{
        "TournamentRestControllerApi", "LeaveTournament", core::HttpVerb::Get, "/v1/team/tournaments/leave/{tournamentId}/{teamId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // The path differs from the ones for the active and the previous event just in its next-event
    // segment.
    static constexpr core::Operation NextEventOperation{
        "TournamentRestControllerApi", "NextEvent", core::HttpVerb::Get, "/v1/team/tournaments/next-event/{tournamentId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // Json as second media type stands for the answer, from which the EventDates are read.
    static constexpr core::Operation PreviousEventOperation{
        "TournamentRestControllerApi", "PreviousEvent", core::HttpVerb::Get, "/v1/team/tournaments/previous-event/{tournamentId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // The one Post in this class. The first media type is still None because no body is passed;
    // the score is a query argument and therefore missing from the path.
    static constexpr core::Operation SubmitScoreOperation{
        "TournamentRestControllerApi", "SubmitScore", core::HttpVerb::Post, "/v1/team/tournaments/submit-score/{tournamentId}/{memberId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // The shared root of the other paths, without a placeholder, so the call passes no arguments
    // with it.
    static constexpr core::Operation TournamentsOperation{
        "TournamentRestControllerApi", "Tournaments", core::HttpVerb::Get, "/v1/team/tournaments",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // The path speaks of active tournaments, which the method name TournamentsOfTeam does not
    // show; no further filter is added on the client side.
    static constexpr core::Operation TournamentsOfTeamOperation{
        "TournamentRestControllerApi", "TournamentsOfTeam", core::HttpVerb::Get, "/v1/team/tournaments/team-active-tournaments/{teamId}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::None};
    // clang-format on

    std::optional<Model::EventDates> ActiveEvent(const base::Guid& tournamentId) override;
    // ActiveEvent is built on this method and returns its Data().
    Client::ApiResponse<std::optional<Model::EventDates>> ActiveEventWithHttpInfo(const base::Guid& tournamentId) override;
    base::Task<std::optional<Model::EventDates>> ActiveEventAsync(const base::Guid& tournamentId,
                                                                  base::CancellationToken cancellationToken = {}) override;
    // Repeats the token default of the interface, since the default used depends on the static
    // type through which the call is made.
    base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> ActiveEventWithHttpInfoAsync(
        const base::Guid& tournamentId, base::CancellationToken cancellationToken = {}) override;
    // Calls JoinTournamentWithHttpInfo and lets its response go, so both send the same request.
    void JoinTournament(const base::Guid& tournamentId, const base::Guid& teamId) override;
    Client::ApiResponse<nlohmann::json> JoinTournamentWithHttpInfo(const base::Guid& tournamentId,
                                                                   const base::Guid& teamId) override;
    // Made from the WithHttpInfo task by Completion, not by a second request.
    base::Task<void> JoinTournamentAsync(const base::Guid& tournamentId, const base::Guid& teamId,
                                         base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> JoinTournamentWithHttpInfoAsync(
        const base::Guid& tournamentId, const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    void LeaveTournament(const base::Guid& tournamentId, const base::Guid& teamId) override;
    Client::ApiResponse<nlohmann::json> LeaveTournamentWithHttpInfo(const base::Guid& tournamentId,
                                                                    const base::Guid& teamId) override;
    // Works as JoinTournamentAsync does, with the leave operation underneath.
    base::Task<void> LeaveTournamentAsync(const base::Guid& tournamentId, const base::Guid& teamId,
                                          base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> LeaveTournamentWithHttpInfoAsync(
        const base::Guid& tournamentId, const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::EventDates> NextEvent(const base::Guid& tournamentId) override;
    Client::ApiResponse<std::optional<Model::EventDates>> NextEventWithHttpInfo(const base::Guid& tournamentId) override;
    base::Task<std::optional<Model::EventDates>> NextEventAsync(const base::Guid& tournamentId,
                                                                base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> NextEventWithHttpInfoAsync(
        const base::Guid& tournamentId, base::CancellationToken cancellationToken = {}) override;
    // The override must keep this exact signature; the keyword makes the compiler reject it if the
    // interface changes.
    std::optional<Model::EventDates> PreviousEvent(const base::Guid& tournamentId) override;
    Client::ApiResponse<std::optional<Model::EventDates>> PreviousEventWithHttpInfo(const base::Guid& tournamentId) override;
    base::Task<std::optional<Model::EventDates>> PreviousEventAsync(const base::Guid& tournamentId,
                                                                    base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> PreviousEventWithHttpInfoAsync(
        const base::Guid& tournamentId, base::CancellationToken cancellationToken = {}) override;
    // Each call sends one request of its own; scores are neither collected nor compared with
    // earlier ones in this class.
    void SubmitScore(const base::Guid& tournamentId, const base::Guid& memberId, std::int64_t score) override;
    Client::ApiResponse<nlohmann::json> SubmitScoreWithHttpInfo(const base::Guid& tournamentId, const base::Guid& memberId,
                                                                std::int64_t score) override;
    base::Task<void> SubmitScoreAsync(const base::Guid& tournamentId, const base::Guid& memberId, std::int64_t score,
                                      base::CancellationToken cancellationToken = {}) override;
    // The form to use when a task-based caller has to look at the answer to a submitted score.
    base::Task<Client::ApiResponse<nlohmann::json>> SubmitScoreWithHttpInfoAsync(
        const base::Guid& tournamentId, const base::Guid& memberId, std::int64_t score,
        base::CancellationToken cancellationToken = {}) override;
    // Fetches the list anew on each call, as the class keeps no copy of an earlier one.
    std::optional<std::vector<Model::Tournament>> Tournaments() override;
    Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentsWithHttpInfo() override;
    base::Task<std::optional<std::vector<Model::Tournament>>> TournamentsAsync(
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>> TournamentsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
    // The result is a list of its own, not a view into the one from Tournaments.
    std::optional<std::vector<Model::Tournament>> TournamentsOfTeam(const base::Guid& teamId) override;
    Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentsOfTeamWithHttpInfo(
        const base::Guid& teamId) override;
    base::Task<std::optional<std::vector<Model::Tournament>>> TournamentsOfTeamAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
    // TournamentsOfTeamAsync rests on this one, so a change to its arguments affects both
    // task-based forms but not the blocking ones.
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>> TournamentsOfTeamWithHttpInfoAsync(
        const base::Guid& teamId, base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BGameApi::Api

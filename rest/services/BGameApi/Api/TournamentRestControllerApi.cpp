/*
 * Sends the tournament requests, each as a blocking and a task-based call, and each with or
 * without the surrounding ApiResponse. The WithHttpInfo forms hand an operation constant and its
 * arguments to Invoke or InvokeAsync, and the short forms build on them. Calls that read something
 * unwrap a typed result with Data() or DataOf; joining, leaving and submitting a score fetch an
 * untyped nlohmann::json and drop it, so their short forms return void or a plain task. Nothing is
 * kept between calls here, so a join is not remembered when a score is submitted later.
 */
#include "rest/services/BGameApi/Api/TournamentRestControllerApi.h"

namespace rest::BGameApi::Api {

// The optional may come back unset, so a caller has to be ready for a tournament without event
// dates. The value is returned by value and does not depend on the temporary response.
std::optional<Model::EventDates> TournamentRestControllerApi::ActiveEvent(const base::Guid& tournamentId) {
    return ActiveEventWithHttpInfo(tournamentId).Data();
}
// The name "tournamentId" must equal the placeholder in ActiveEventOperation, as it ties the value
// to its place in the path.
Client::ApiResponse<std::optional<Model::EventDates>> TournamentRestControllerApi::ActiveEventWithHttpInfo(
    const base::Guid& tournamentId) {
    return Invoke<std::optional<Model::EventDates>>(ActiveEventOperation, core::Path("tournamentId", tournamentId));
}
// Moves its by-value token into the WithHttpInfo call, which saves a copy; the parameter is not
// used afterwards.
base::Task<std::optional<Model::EventDates>> TournamentRestControllerApi::ActiveEventAsync(
    const base::Guid& tournamentId, base::CancellationToken cancellationToken) {
    return DataOf(ActiveEventWithHttpInfoAsync(tournamentId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> TournamentRestControllerApi::ActiveEventWithHttpInfoAsync(
    const base::Guid& tournamentId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::EventDates>>(ActiveEventOperation, std::move(cancellationToken),
                                                         core::Path("tournamentId", tournamentId));
}

// Ignores the returned response on purpose of its void signature: the JSON answer can be had only
// from JoinTournamentWithHttpInfo.
void TournamentRestControllerApi::JoinTournament(const base::Guid& tournamentId, const base::Guid& teamId) {
    JoinTournamentWithHttpInfo(tournamentId, teamId);
}
// Both ids are base::Guid, so swapping them at the call would still compile. Inside, each is bound
// by name to its own placeholder, {tournamentId} or {teamId}.
Client::ApiResponse<nlohmann::json> TournamentRestControllerApi::JoinTournamentWithHttpInfo(const base::Guid& tournamentId,
                                                                                            const base::Guid& teamId) {
    return Invoke<nlohmann::json>(JoinTournamentOperation, core::Path("tournamentId", tournamentId),
                                  core::Path("teamId", teamId));
}
// Completion turns the task with a JSON response into a base::Task<void>, the counterpart of
// dropping the result in JoinTournament. DataOf would not fit, as the short form has no data to
// give.
base::Task<void> TournamentRestControllerApi::JoinTournamentAsync(const base::Guid& tournamentId, const base::Guid& teamId,
                                                                  base::CancellationToken cancellationToken) {
    return Completion(JoinTournamentWithHttpInfoAsync(tournamentId, teamId, std::move(cancellationToken)));
}
// The JSON type is the same as in the blocking form, so the raw answer can be read in the same way
// from both.
base::Task<Client::ApiResponse<nlohmann::json>> TournamentRestControllerApi::JoinTournamentWithHttpInfoAsync(
    const base::Guid& tournamentId, const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(JoinTournamentOperation, std::move(cancellationToken),
                                       core::Path("tournamentId", tournamentId), core::Path("teamId", teamId));
}

// Has the same shape as JoinTournament: the call is made for its effect and the answer is
// discarded.
void TournamentRestControllerApi::LeaveTournament(const base::Guid& tournamentId, const base::Guid& teamId) {
    LeaveTournamentWithHttpInfo(tournamentId, teamId);
}
// Differs from the join call just in the operation constant; the ids and their names are the same,
// so a mix-up of the two constants would not be noticed by the compiler.
Client::ApiResponse<nlohmann::json> TournamentRestControllerApi::LeaveTournamentWithHttpInfo(const base::Guid& tournamentId,
                                                                                             const base::Guid& teamId) {
    return Invoke<nlohmann::json>(LeaveTournamentOperation, core::Path("tournamentId", tournamentId),
                                  core::Path("teamId", teamId));
}
// A caller who wants the answer to leaving has to use the WithHttpInfo form, since the task
// returned here carries no value.
base::Task<void> TournamentRestControllerApi::LeaveTournamentAsync(const base::Guid& tournamentId, const base::Guid& teamId,
                                                                   base::CancellationToken cancellationToken) {
    return Completion(LeaveTournamentWithHttpInfoAsync(tournamentId, teamId, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> TournamentRestControllerApi::LeaveTournamentWithHttpInfoAsync(
    const base::Guid& tournamentId, const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(LeaveTournamentOperation, std::move(cancellationToken),
                                       core::Path("tournamentId", tournamentId), core::Path("teamId", teamId));
}

// Shares the EventDates type with ActiveEvent and PreviousEvent, so which event is meant depends
// solely on the operation behind the method.
std::optional<Model::EventDates> TournamentRestControllerApi::NextEvent(const base::Guid& tournamentId) {
    return NextEventWithHttpInfo(tournamentId).Data();
}
// The template argument fixes the type the answer is delivered in; it has to agree with the return
// type of this method and of NextEvent.
Client::ApiResponse<std::optional<Model::EventDates>> TournamentRestControllerApi::NextEventWithHttpInfo(
    const base::Guid& tournamentId) {
    return Invoke<std::optional<Model::EventDates>>(NextEventOperation, core::Path("tournamentId", tournamentId));
}
base::Task<std::optional<Model::EventDates>> TournamentRestControllerApi::NextEventAsync(
    const base::Guid& tournamentId, base::CancellationToken cancellationToken) {
    return DataOf(NextEventWithHttpInfoAsync(tournamentId, std::move(cancellationToken)));
}
// Passes the same single path argument as the blocking form, with the token placed before it.
base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> TournamentRestControllerApi::NextEventWithHttpInfoAsync(
    const base::Guid& tournamentId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::EventDates>>(NextEventOperation, std::move(cancellationToken),
                                                         core::Path("tournamentId", tournamentId));
}

// Takes the tournament alone and no reference date, so the caller cannot choose here what
// "previous" is measured from.
std::optional<Model::EventDates> TournamentRestControllerApi::PreviousEvent(const base::Guid& tournamentId) {
    return PreviousEventWithHttpInfo(tournamentId).Data();
}
Client::ApiResponse<std::optional<Model::EventDates>> TournamentRestControllerApi::PreviousEventWithHttpInfo(
    const base::Guid& tournamentId) {
    return Invoke<std::optional<Model::EventDates>>(PreviousEventOperation, core::Path("tournamentId", tournamentId));
}
base::Task<std::optional<Model::EventDates>> TournamentRestControllerApi::PreviousEventAsync(
    const base::Guid& tournamentId, base::CancellationToken cancellationToken) {
    return DataOf(PreviousEventWithHttpInfoAsync(tournamentId, std::move(cancellationToken)));
}
// Bound to PreviousEventOperation; the sibling calls for the active and the next event have
// identical signatures, so the constant is what sets this one apart.
base::Task<Client::ApiResponse<std::optional<Model::EventDates>>> TournamentRestControllerApi::PreviousEventWithHttpInfoAsync(
    const base::Guid& tournamentId, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::EventDates>>(PreviousEventOperation, std::move(cancellationToken),
                                                         core::Path("tournamentId", tournamentId));
}

// Takes a member id, where joining and leaving take a team id. Both are base::Guid, so the
// compiler does not catch one passed for the other.
void TournamentRestControllerApi::SubmitScore(const base::Guid& tournamentId, const base::Guid& memberId, std::int64_t score) {
    SubmitScoreWithHttpInfo(tournamentId, memberId, score);
}
// The ids go into the path and the score into the query. With a score of 1500, the arguments are
// the two ids plus score=1500, and there is no body. The number is passed on unchanged, negative
// values included.
Client::ApiResponse<nlohmann::json> TournamentRestControllerApi::SubmitScoreWithHttpInfo(const base::Guid& tournamentId,
                                                                                         const base::Guid& memberId,
                                                                                         std::int64_t score) {
    return Invoke<nlohmann::json>(SubmitScoreOperation, core::Path("tournamentId", tournamentId),
                                  core::Path("memberId", memberId), core::Query("score", score));
}
// The finished task says nothing about the answer's contents, because Completion leaves only the
// void result.
base::Task<void> TournamentRestControllerApi::SubmitScoreAsync(const base::Guid& tournamentId, const base::Guid& memberId,
                                                               std::int64_t score, base::CancellationToken cancellationToken) {
    return Completion(SubmitScoreWithHttpInfoAsync(tournamentId, memberId, score, std::move(cancellationToken)));
}
// Keeps score as a query argument, as the blocking form does; moving it to the path or a body
// would need a change in SubmitScoreOperation too.
base::Task<Client::ApiResponse<nlohmann::json>> TournamentRestControllerApi::SubmitScoreWithHttpInfoAsync(
    const base::Guid& tournamentId, const base::Guid& memberId, std::int64_t score, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(SubmitScoreOperation, std::move(cancellationToken),
                                       core::Path("tournamentId", tournamentId), core::Path("memberId", memberId),
                                       core::Query("score", score));
}

// Has no parameters, so filtering or paging the list is left to the caller.
std::optional<std::vector<Model::Tournament>> TournamentRestControllerApi::Tournaments() {
    return TournamentsWithHttpInfo().Data();
}
// Invoke gets the operation alone, as the path has no placeholder and there are no query values.
Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentRestControllerApi::TournamentsWithHttpInfo() {
    return Invoke<std::optional<std::vector<Model::Tournament>>>(TournamentsOperation);
}
base::Task<std::optional<std::vector<Model::Tournament>>> TournamentRestControllerApi::TournamentsAsync(
    base::CancellationToken cancellationToken) {
    return DataOf(TournamentsWithHttpInfoAsync(std::move(cancellationToken)));
}
// Here the token is the last argument, since no request arguments follow it.
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>>
TournamentRestControllerApi::TournamentsWithHttpInfoAsync(base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::Tournament>>>(TournamentsOperation, std::move(cancellationToken));
}

// Returns the same type as Tournaments, so code that shows one list can show the other.
std::optional<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsOfTeam(const base::Guid& teamId) {
    return TournamentsOfTeamWithHttpInfo(teamId).Data();
}
// The id of the team is the sole filter and goes into the path under the name "teamId".
Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentRestControllerApi::TournamentsOfTeamWithHttpInfo(
    const base::Guid& teamId) {
    return Invoke<std::optional<std::vector<Model::Tournament>>>(TournamentsOfTeamOperation, core::Path("teamId", teamId));
}
base::Task<std::optional<std::vector<Model::Tournament>>> TournamentRestControllerApi::TournamentsOfTeamAsync(
    const base::Guid& teamId, base::CancellationToken cancellationToken) {
    return DataOf(TournamentsOfTeamWithHttpInfoAsync(teamId, std::move(cancellationToken)));
}
// The list, its optional and the response are nested inside the task; TournamentsOfTeamAsync takes
// off the response layer.
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>>
TournamentRestControllerApi::TournamentsOfTeamWithHttpInfoAsync(const base::Guid& teamId,
                                                                base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::Tournament>>>(TournamentsOfTeamOperation, std::move(cancellationToken),
                                                                      core::Path("teamId", teamId));
}

}  // namespace rest::BGameApi::Api

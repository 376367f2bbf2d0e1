/*
 * Sends the tournament requests and hands back their answers, with four methods for each endpoint.
 * The WithHttpInfo forms do the real work: they pass the endpoint's Operation constant and its
 * path or query values to Invoke or InvokeAsync and return the full ApiResponse. The plain forms
 * call these and keep only the data, or nothing at all in the case of leaving a tournament.
 * Arguments are passed on as they come, without a check, and the methods share no data declared in
 * this class.
 */
#include "rest/services/BTournamentApi/Api/TournamentRestControllerApi.h"

namespace rest::BTournamentApi::Api {

// Goes through the virtual WithHttpInfo form, so a subclass that overrides that one changes this
// result as well. The optional is returned by value and therefore outlives the temporary
// ApiResponse, which is gone at the end of the statement.
std::optional<Model::Event> TournamentRestControllerApi::ActiveEvent(const base::Guid& tournament) {
    return ActiveEventWithHttpInfo(tournament).Data();
}
Client::ApiResponse<std::optional<Model::Event>> TournamentRestControllerApi::ActiveEventWithHttpInfo(
    const base::Guid& tournament) {
    // Verb, route and security come from the operation, so just the answer type and the id are
    // given here. The name "tournament" repeats the placeholder in the route and must change
    // together with it: for a tournament T the route reads /v1/tournaments/active-event/T.
    return Invoke<std::optional<Model::Event>>(ActiveEventOperation, core::Path("tournament", tournament));
}
// Gives a task for the event alone by wrapping the task of the WithHttpInfo form, as Data() does
// for the blocking call.
base::Task<std::optional<Model::Event>> TournamentRestControllerApi::ActiveEventAsync(const base::Guid& tournament,
                                                                                      base::CancellationToken cancellationToken) {
    // The token was taken by value and is not used again in this method, so it is moved on and not
    // copied. Do not read it after this point.
    return DataOf(ActiveEventWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Event>>> TournamentRestControllerApi::ActiveEventWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    // InvokeAsync wants the token straight after the operation and the request values last. The
    // public signature has it the other way round, with the token at the end so that it can have a
    // default.
    return InvokeAsync<std::optional<Model::Event>>(ActiveEventOperation, std::move(cancellationToken),
                                                    core::Path("tournament", tournament));
}

std::optional<Model::Player> TournamentRestControllerApi::ActivePlayer(const base::Guid& tournament) {
    return ActivePlayerWithHttpInfo(tournament).Data();
}
Client::ApiResponse<std::optional<Model::Player>> TournamentRestControllerApi::ActivePlayerWithHttpInfo(
    const base::Guid& tournament) {
    // The id sent is that of the tournament; the player is the answer, not an input.
    return Invoke<std::optional<Model::Player>>(ActivePlayerOperation, core::Path("tournament", tournament));
}
base::Task<std::optional<Model::Player>> TournamentRestControllerApi::ActivePlayerAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return DataOf(ActivePlayerWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Player>>> TournamentRestControllerApi::ActivePlayerWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    // Uses the same operation and path value as the blocking form, so a new route reaches both
    // through the constant. The answer type is written out in each method, so changing it means
    // editing all four and their declarations.
    return InvokeAsync<std::optional<Model::Player>>(ActivePlayerOperation, std::move(cancellationToken),
                                                     core::Path("tournament", tournament));
}

std::optional<Model::EventInfo> TournamentRestControllerApi::EventInfo(const base::Guid& tournament) {
    return EventInfoWithHttpInfo(tournament).Data();
}
Client::ApiResponse<std::optional<Model::EventInfo>> TournamentRestControllerApi::EventInfoWithHttpInfo(
    const base::Guid& tournament) {
    // The answer is Model::EventInfo, not the Model::Event of the active, next and previous event
    // calls. The qualifier is needed: inside a member body the bare name EventInfo finds this
    // class's method.
    return Invoke<std::optional<Model::EventInfo>>(EventInfoOperation, core::Path("tournament", tournament));
}
base::Task<std::optional<Model::EventInfo>> TournamentRestControllerApi::EventInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return DataOf(EventInfoWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::EventInfo>>> TournamentRestControllerApi::EventInfoWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::EventInfo>>(EventInfoOperation, std::move(cancellationToken),
                                                        core::Path("tournament", tournament));
}

// Takes no player argument, since the player is what comes back. Test the optional before using
// it.
std::optional<Model::Player> TournamentRestControllerApi::JoinTournament(const base::Guid& tournament) {
    return JoinTournamentWithHttpInfo(tournament).Data();
}
Client::ApiResponse<std::optional<Model::Player>> TournamentRestControllerApi::JoinTournamentWithHttpInfo(
    const base::Guid& tournament) {
    // Same answer type and parameter as ActivePlayer, so the operation constant alone makes this a
    // join and not a lookup.
    return Invoke<std::optional<Model::Player>>(JoinTournamentOperation, core::Path("tournament", tournament));
}
base::Task<std::optional<Model::Player>> TournamentRestControllerApi::JoinTournamentAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return DataOf(JoinTournamentWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Player>>> TournamentRestControllerApi::JoinTournamentWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::Player>>(JoinTournamentOperation, std::move(cancellationToken),
                                                     core::Path("tournament", tournament));
}

// Looks the match up by tournament id, while Match takes the id of the match itself. Both are
// base::Guid, so the compiler does not notice when one is passed for the other.
std::optional<Model::Match> TournamentRestControllerApi::LastMatch(const base::Guid& tournament) {
    return LastMatchWithHttpInfo(tournament).Data();
}
Client::ApiResponse<std::optional<Model::Match>> TournamentRestControllerApi::LastMatchWithHttpInfo(
    const base::Guid& tournament) {
    return Invoke<std::optional<Model::Match>>(LastMatchOperation, core::Path("tournament", tournament));
}
base::Task<std::optional<Model::Match>> TournamentRestControllerApi::LastMatchAsync(const base::Guid& tournament,
                                                                                    base::CancellationToken cancellationToken) {
    return DataOf(LastMatchWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Match>>> TournamentRestControllerApi::LastMatchWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    // The path name stays "tournament" although a match is returned, because the route ends in
    // {tournament}.
    return InvokeAsync<std::optional<Model::Match>>(LastMatchOperation, std::move(cancellationToken),
                                                    core::Path("tournament", tournament));
}

// Drops the ApiResponse that comes back. A caller who wants to look at the answer has to use
// LeaveTournamentWithHttpInfo.
void TournamentRestControllerApi::LeaveTournament(const base::Guid& tournament) { LeaveTournamentWithHttpInfo(tournament); }
Client::ApiResponse<nlohmann::json> TournamentRestControllerApi::LeaveTournamentWithHttpInfo(const base::Guid& tournament) {
    // The one endpoint here whose answer is raw JSON and not an optional model, so callers have to
    // inspect the value's kind themselves before reading from it.
    return Invoke<nlohmann::json>(LeaveTournamentOperation, core::Path("tournament", tournament));
}
base::Task<void> TournamentRestControllerApi::LeaveTournamentAsync(const base::Guid& tournament,
                                                                   base::CancellationToken cancellationToken) {
    // Completion stands where the other endpoints have DataOf, because a Task<void> has no data to
    // carry, just the end of the call.
    return Completion(LeaveTournamentWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<nlohmann::json>> TournamentRestControllerApi::LeaveTournamentWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return InvokeAsync<nlohmann::json>(LeaveTournamentOperation, std::move(cancellationToken),
                                       core::Path("tournament", tournament));
}

std::optional<Model::Match> TournamentRestControllerApi::Match(const base::Guid& match) {
    return MatchWithHttpInfo(match).Data();
}
Client::ApiResponse<std::optional<Model::Match>> TournamentRestControllerApi::MatchWithHttpInfo(const base::Guid& match) {
    // Here the path value is called "match", after the {match} placeholder: for a match M the
    // route is /v1/tournaments/match/M. Copying a body from a tournament call means changing this
    // name as well as the constant.
    return Invoke<std::optional<Model::Match>>(MatchOperation, core::Path("match", match));
}
base::Task<std::optional<Model::Match>> TournamentRestControllerApi::MatchAsync(const base::Guid& match,
                                                                                base::CancellationToken cancellationToken) {
    return DataOf(MatchWithHttpInfoAsync(match, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Match>>> TournamentRestControllerApi::MatchWithHttpInfoAsync(
    const base::Guid& match, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::Match>>(MatchOperation, std::move(cancellationToken), core::Path("match", match));
}

// An empty optional and an optional that holds a vector of zero matches are different results.
// Check the optional first, then the size.
std::optional<std::vector<Model::Match>> TournamentRestControllerApi::Matches(const base::Guid& tournament) {
    return MatchesWithHttpInfo(tournament).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Match>>> TournamentRestControllerApi::MatchesWithHttpInfo(
    const base::Guid& tournament) {
    // The optional wraps the list as a whole, not its single entries, and the request has no
    // paging or filter values, just the tournament id.
    return Invoke<std::optional<std::vector<Model::Match>>>(MatchesOperation, core::Path("tournament", tournament));
}
base::Task<std::optional<std::vector<Model::Match>>> TournamentRestControllerApi::MatchesAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return DataOf(MatchesWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Match>>>> TournamentRestControllerApi::MatchesWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::Match>>>(MatchesOperation, std::move(cancellationToken),
                                                                 core::Path("tournament", tournament));
}

std::optional<Model::Event> TournamentRestControllerApi::NextEvent(const base::Guid& tournament) {
    return NextEventWithHttpInfo(tournament).Data();
}
Client::ApiResponse<std::optional<Model::Event>> TournamentRestControllerApi::NextEventWithHttpInfo(
    const base::Guid& tournament) {
    // The tournament id is the sole value sent. There is no event id or time to say what "next" is
    // counted from, so the caller cannot step through events by calling this repeatedly with the
    // event it got last.
    return Invoke<std::optional<Model::Event>>(NextEventOperation, core::Path("tournament", tournament));
}
base::Task<std::optional<Model::Event>> TournamentRestControllerApi::NextEventAsync(const base::Guid& tournament,
                                                                                    base::CancellationToken cancellationToken) {
    return DataOf(NextEventWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Event>>> TournamentRestControllerApi::NextEventWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::Event>>(NextEventOperation, std::move(cancellationToken),
                                                    core::Path("tournament", tournament));
}

std::optional<Model::Event> TournamentRestControllerApi::PreviousEvent(const base::Guid& tournament) {
    return PreviousEventWithHttpInfo(tournament).Data();
}
Client::ApiResponse<std::optional<Model::Event>> TournamentRestControllerApi::PreviousEventWithHttpInfo(
    const base::Guid& tournament) {
    // Differs from ActiveEvent and NextEvent just in the constant. A wrong one would still
    // compile, as the three share their parameter and answer types.
    return Invoke<std::optional<Model::Event>>(PreviousEventOperation, core::Path("tournament", tournament));
}
base::Task<std::optional<Model::Event>> TournamentRestControllerApi::PreviousEventAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return DataOf(PreviousEventWithHttpInfoAsync(tournament, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Event>>> TournamentRestControllerApi::PreviousEventWithHttpInfoAsync(
    const base::Guid& tournament, base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<Model::Event>>(PreviousEventOperation, std::move(cancellationToken),
                                                    core::Path("tournament", tournament));
}

std::optional<std::vector<Model::Rank>> TournamentRestControllerApi::RanksOfMatch(const base::Guid& match) {
    return RanksOfMatchWithHttpInfo(match).Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Rank>>> TournamentRestControllerApi::RanksOfMatchWithHttpInfo(
    const base::Guid& match) {
    // Needs a match id, as Match does. The route segment is "ranks", so a match M gives
    // /v1/tournaments/ranks/M.
    return Invoke<std::optional<std::vector<Model::Rank>>>(RanksOfMatchOperation, core::Path("match", match));
}
base::Task<std::optional<std::vector<Model::Rank>>> TournamentRestControllerApi::RanksOfMatchAsync(
    const base::Guid& match, base::CancellationToken cancellationToken) {
    return DataOf(RanksOfMatchWithHttpInfoAsync(match, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Rank>>>>
TournamentRestControllerApi::RanksOfMatchWithHttpInfoAsync(const base::Guid& match, base::CancellationToken cancellationToken) {
    // The template argument has to agree with the declared result, optional and vector included;
    // DataOf above then strips the ApiResponse and leaves the optional list.
    return InvokeAsync<std::optional<std::vector<Model::Rank>>>(RanksOfMatchOperation, std::move(cancellationToken),
                                                                core::Path("match", match));
}

std::optional<Model::Player> TournamentRestControllerApi::SubmitScore(const base::Guid& player, std::int64_t score) {
    return SubmitScoreWithHttpInfo(player, score).Data();
}
Client::ApiResponse<std::optional<Model::Player>> TournamentRestControllerApi::SubmitScoreWithHttpInfo(const base::Guid& player,
                                                                                                       std::int64_t score) {
    // Both values travel as query parameters, since the route has no placeholder and the operation
    // names no request media type. A score of 1500 is sent as the parameter score with the value
    // 1500; zero and negative scores are passed on just the same.
    return Invoke<std::optional<Model::Player>>(SubmitScoreOperation, core::Query("player", player), core::Query("score", score));
}
base::Task<std::optional<Model::Player>> TournamentRestControllerApi::SubmitScoreAsync(
    const base::Guid& player, std::int64_t score, base::CancellationToken cancellationToken) {
    return DataOf(SubmitScoreWithHttpInfoAsync(player, score, std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<Model::Player>>> TournamentRestControllerApi::SubmitScoreWithHttpInfoAsync(
    const base::Guid& player, std::int64_t score, base::CancellationToken cancellationToken) {
    // Player and score follow the token in the same order as in the blocking form. They are
    // matched by name, so the names and not the positions have to be kept when this is edited.
    return InvokeAsync<std::optional<Model::Player>>(SubmitScoreOperation, std::move(cancellationToken),
                                                     core::Query("player", player), core::Query("score", score));
}

std::optional<std::vector<Model::Tournament>> TournamentRestControllerApi::Tournaments() {
    return TournamentsWithHttpInfo().Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentRestControllerApi::TournamentsWithHttpInfo() {
    // No values follow the operation, because the route /v1/tournaments has no placeholder and no
    // query parameters are used.
    return Invoke<std::optional<std::vector<Model::Tournament>>>(TournamentsOperation);
}
base::Task<std::optional<std::vector<Model::Tournament>>> TournamentRestControllerApi::TournamentsAsync(
    base::CancellationToken cancellationToken) {
    // With no other argument to pass, the token is all that is handed on.
    return DataOf(TournamentsWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>>
TournamentRestControllerApi::TournamentsWithHttpInfoAsync(base::CancellationToken cancellationToken) {
    return InvokeAsync<std::optional<std::vector<Model::Tournament>>>(TournamentsOperation, std::move(cancellationToken));
}

std::optional<std::vector<Model::Tournament>> TournamentRestControllerApi::TournamentsOfMine() {
    return TournamentsOfMineWithHttpInfo().Data();
}
Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentRestControllerApi::TournamentsOfMineWithHttpInfo() {
    // Same types and the same empty argument list as in Tournaments, so the constant alone selects
    // the caller's own list. Whose tournaments are meant is not passed as a value here.
    return Invoke<std::optional<std::vector<Model::Tournament>>>(TournamentsOfMineOperation);
}
base::Task<std::optional<std::vector<Model::Tournament>>> TournamentRestControllerApi::TournamentsOfMineAsync(
    base::CancellationToken cancellationToken) {
    return DataOf(TournamentsOfMineWithHttpInfoAsync(std::move(cancellationToken)));
}
base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>>
TournamentRestControllerApi::TournamentsOfMineWithHttpInfoAsync(base::CancellationToken cancellationToken) {
    // The token is the last argument here because there are no request values to come after it.
    return InvokeAsync<std::optional<std::vector<Model::Tournament>>>(TournamentsOfMineOperation, std::move(cancellationToken));
}

}  // namespace rest::BTournamentApi::Api

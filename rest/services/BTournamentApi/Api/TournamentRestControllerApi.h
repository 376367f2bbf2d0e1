/*
 * Describes the tournament service as two abstract interfaces, one blocking and one asynchronous,
 * a third that joins them, and a class that implements both. Code that needs one calling style can
 * depend on that interface alone. The class also holds the endpoint table, one constexpr Operation
 * per endpoint with verb, route, media types and security, which its blocking and asynchronous
 * methods share. Each endpoint has a plain method for the data and a WithHttpInfo method for the
 * complete response, in both styles.
 */
#pragma once
// Tournaments, their events, matches and ranks, joining, leaving, scores.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>  // untyped answers and bodies

#include "base/Guid.h"
#include "rest/services/BTournamentApi/Library.h"
#include "rest/services/BTournamentApi/Model/Event.h"
#include "rest/services/BTournamentApi/Model/EventInfo.h"
#include "rest/services/BTournamentApi/Model/Match.h"
#include "rest/services/BTournamentApi/Model/Player.h"
#include "rest/services/BTournamentApi/Model/Rank.h"
#include "rest/services/BTournamentApi/Model/Tournament.h"

namespace rest::BTournamentApi::Api {

// Blocking half of the service. Its methods are pure virtual, so adding one here forces each
// implementing class, test doubles included, to supply it before it can be instantiated. The base
// is virtual so that it is not duplicated when this is combined with the asynchronous half.
class ITournamentRestControllerApiSync : public virtual Client::IApiAccessor {
public:
    // The optional may be empty, and then there is no event to read; test it before dereferencing.
    virtual std::optional<Model::Event> ActiveEvent(const base::Guid& tournament) = 0;
    // Use this form when more than the data is needed. It wraps the same optional, so the check
    // for an empty one applies here too.
    virtual Client::ApiResponse<std::optional<Model::Event>> ActiveEventWithHttpInfo(const base::Guid& tournament) = 0;
    virtual std::optional<Model::Player> ActivePlayer(const base::Guid& tournament) = 0;
    virtual Client::ApiResponse<std::optional<Model::Player>> ActivePlayerWithHttpInfo(const base::Guid& tournament) = 0;
    // Method and model share the name EventInfo. The type is therefore written as Model::EventInfo
    // throughout, as the bare name means this method inside the class.
    virtual std::optional<Model::EventInfo> EventInfo(const base::Guid& tournament) = 0;
    virtual Client::ApiResponse<std::optional<Model::EventInfo>> EventInfoWithHttpInfo(const base::Guid& tournament) = 0;
    // Returns a player while taking a tournament id; SubmitScore is the call that takes a player
    // id.
    virtual std::optional<Model::Player> JoinTournament(const base::Guid& tournament) = 0;
    virtual Client::ApiResponse<std::optional<Model::Player>> JoinTournamentWithHttpInfo(const base::Guid& tournament) = 0;
    // Expects a tournament id, not a match id. Matches returns the whole list for the same id.
    virtual std::optional<Model::Match> LastMatch(const base::Guid& tournament) = 0;
    virtual Client::ApiResponse<std::optional<Model::Match>> LastMatchWithHttpInfo(const base::Guid& tournament) = 0;
    // No result at all, which sets this apart from the other plain methods, whose answers come as
    // optionals.
    virtual void LeaveTournament(const base::Guid& tournament) = 0;
    // The JSON is not wrapped in an optional. An absent value can therefore show just as a JSON
    // null, not as an empty optional.
    virtual Client::ApiResponse<nlohmann::json> LeaveTournamentWithHttpInfo(const base::Guid& tournament) = 0;
    // Takes the id of a match. Since tournament and match ids have the same type, the parameter
    // name is the caller's sole hint at which is wanted.
    virtual std::optional<Model::Match> Match(const base::Guid& match) = 0;
    virtual Client::ApiResponse<std::optional<Model::Match>> MatchWithHttpInfo(const base::Guid& match) = 0;
    // Two levels to check: whether there is a list, then whether it has entries. Calling size()
    // through an empty optional is undefined behaviour.
    virtual std::optional<std::vector<Model::Match>> Matches(const base::Guid& tournament) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Match>>> MatchesWithHttpInfo(const base::Guid& tournament) = 0;
    // Takes just the tournament, so asking again does not move on to a later event by itself.
    virtual std::optional<Model::Event> NextEvent(const base::Guid& tournament) = 0;
    virtual Client::ApiResponse<std::optional<Model::Event>> NextEventWithHttpInfo(const base::Guid& tournament) = 0;
    virtual std::optional<Model::Event> PreviousEvent(const base::Guid& tournament) = 0;
    virtual Client::ApiResponse<std::optional<Model::Event>> PreviousEventWithHttpInfo(const base::Guid& tournament) = 0;
    // Keyed by match, so getting the ranks of a whole tournament takes one call per match, with
    // the match ids coming from elsewhere, such as Matches.
    virtual std::optional<std::vector<Model::Rank>> RanksOfMatch(const base::Guid& match) = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Rank>>> RanksOfMatchWithHttpInfo(const base::Guid& match) = 0;
    // The first id is a player's, not a tournament's. The score is a signed 64-bit integer, so a
    // fractional score passed by a caller is cut off by the implicit conversion: 12.9 arrives as
    // 12.
    virtual std::optional<Model::Player> SubmitScore(const base::Guid& player, std::int64_t score) = 0;
    virtual Client::ApiResponse<std::optional<Model::Player>> SubmitScoreWithHttpInfo(const base::Guid& player,
                                                                                      std::int64_t score) = 0;
    // Needs no id, which makes it the natural starting point for code that has no tournament id
    // yet.
    virtual std::optional<std::vector<Model::Tournament>> Tournaments() = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentsWithHttpInfo() = 0;
    // Same result type as Tournaments, so code that shows one list can show the other unchanged.
    virtual std::optional<std::vector<Model::Tournament>> TournamentsOfMine() = 0;
    virtual Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentsOfMineWithHttpInfo() = 0;
};

// Asynchronous half, with the same endpoints as the blocking one. The Async suffix keeps the names
// apart, so a class can implement both without overloads that differ just in their return type,
// which C++ does not allow.
class ITournamentRestControllerApiAsync : public virtual Client::IApiAccessor {
public:
    // The token comes last and defaults to a value-initialised one, so it can be left out. Default
    // arguments of virtual functions are taken from the static type of the object, not from the
    // override that runs, so the implementing class has to repeat the same default.
    virtual base::Task<std::optional<Model::Event>> ActiveEventAsync(const base::Guid& tournament,
                                                                     base::CancellationToken cancellationToken = {}) = 0;
    // The response is nested inside the task: first the task's result, then the ApiResponse, then
    // the optional event.
    virtual base::Task<Client::ApiResponse<std::optional<Model::Event>>> ActiveEventWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Player>> ActivePlayerAsync(const base::Guid& tournament,
                                                                       base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Player>>> ActivePlayerWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::EventInfo>> EventInfoAsync(const base::Guid& tournament,
                                                                       base::CancellationToken cancellationToken = {}) = 0;
    // Gives the EventInfo model inside the response, where ActiveEventWithHttpInfoAsync gives an
    // Event; the two results are not interchangeable.
    virtual base::Task<Client::ApiResponse<std::optional<Model::EventInfo>>> EventInfoWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Player>> JoinTournamentAsync(const base::Guid& tournament,
                                                                         base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Player>>> JoinTournamentWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Match>> LastMatchAsync(const base::Guid& tournament,
                                                                   base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Match>>> LastMatchWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    // A Task<void> still has to be kept or waited for by a caller who needs to know when the call
    // has ended, even though it yields no value.
    virtual base::Task<void> LeaveTournamentAsync(const base::Guid& tournament,
                                                  base::CancellationToken cancellationToken = {}) = 0;
    // The way to reach the JSON answer asynchronously, as LeaveTournamentAsync does not pass it
    // on.
    virtual base::Task<Client::ApiResponse<nlohmann::json>> LeaveTournamentWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Match>> MatchAsync(const base::Guid& match,
                                                               base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Match>>> MatchWithHttpInfoAsync(
        const base::Guid& match, base::CancellationToken cancellationToken = {}) = 0;
    // Yields one optional list when the whole call has ended; matches are not delivered one by
    // one.
    virtual base::Task<std::optional<std::vector<Model::Match>>> MatchesAsync(const base::Guid& tournament,
                                                                              base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Match>>>> MatchesWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Event>> NextEventAsync(const base::Guid& tournament,
                                                                   base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Event>>> NextEventWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<Model::Event>> PreviousEventAsync(const base::Guid& tournament,
                                                                       base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Event>>> PreviousEventWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) = 0;
    // Takes a match id, like MatchAsync, so both can be started side by side once the id is known.
    virtual base::Task<std::optional<std::vector<Model::Rank>>> RanksOfMatchAsync(
        const base::Guid& match, base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Rank>>>> RanksOfMatchWithHttpInfoAsync(
        const base::Guid& match, base::CancellationToken cancellationToken = {}) = 0;
    // The score stands between the player and the token and has no default, so it cannot be left
    // out by mistake.
    virtual base::Task<std::optional<Model::Player>> SubmitScoreAsync(const base::Guid& player, std::int64_t score,
                                                                      base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<Model::Player>>> SubmitScoreWithHttpInfoAsync(
        const base::Guid& player, std::int64_t score, base::CancellationToken cancellationToken = {}) = 0;
    // The token is the sole parameter and it has a default, so the call can be written with empty
    // parentheses.
    virtual base::Task<std::optional<std::vector<Model::Tournament>>> TournamentsAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>> TournamentsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<std::optional<std::vector<Model::Tournament>>> TournamentsOfMineAsync(
        base::CancellationToken cancellationToken = {}) = 0;
    virtual base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>> TournamentsOfMineWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) = 0;
};

// Joins both halves for code that mixes the two styles. It adds no members; the virtual bases
// above give it a single Client::IApiAccessor, so converting to that type is not ambiguous.
class ITournamentRestControllerApi : public ITournamentRestControllerApiSync, public ITournamentRestControllerApiAsync {};

// Implements the joined interface on top of Client::ApiEndpoint and takes over that class's
// constructors, so it is built with the same arguments. It adds no data members of its own besides
// the static operations, and any per-object state lives in the base. As constexpr static members
// the operations are implicitly inline and need no definition in a source file.
class TournamentRestControllerApi : public Client::ApiEndpoint, public ITournamentRestControllerApi {
public:
    using ApiEndpoint::ApiEndpoint;

    // clang-format off
    static constexpr core::Operation ActiveEventOperation{
        "TournamentRestControllerApi", "ActiveEvent", core::HttpVerb::Get, "/v1/tournaments/active-event/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The first two strings repeat the class and method name and are plain text, so the compiler
    // does not update or check them when a method is renamed.
    static constexpr core::Operation ActivePlayerOperation{
        "TournamentRestControllerApi", "ActivePlayer", core::HttpVerb::Get, "/v1/tournaments/active-player/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The name in braces has to equal the one that EventInfoWithHttpInfo and its asynchronous twin
    // give to core::Path. A mismatch compiles without complaint, as both are just strings.
    static constexpr core::Operation EventInfoOperation{
        "TournamentRestControllerApi", "EventInfo", core::HttpVerb::Get, "/v1/tournaments/event-info/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The tournament id is part of the route and no request media type is set, so joining sends no
    // body.
    static constexpr core::Operation JoinTournamentOperation{
        "TournamentRestControllerApi", "JoinTournament", core::HttpVerb::Get, "/v1/tournaments/join/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // Ends in {tournament}, whereas the similar match route below ends in {match}.
    static constexpr core::Operation LastMatchOperation{
        "TournamentRestControllerApi", "LastMatch", core::HttpVerb::Get, "/v1/tournaments/last-match/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // Declares JSON as the answer type even though LeaveTournament returns nothing; the
    // WithHttpInfo forms do read the answer as JSON.
    static constexpr core::Operation LeaveTournamentOperation{
        "TournamentRestControllerApi", "LeaveTournament", core::HttpVerb::Get, "/v1/tournaments/leave/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // One of the two routes filled with a match id; the other is that of RanksOfMatch.
    static constexpr core::Operation MatchOperation{
        "TournamentRestControllerApi", "Match", core::HttpVerb::Get, "/v1/tournaments/match/{match}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // Differs from the route for a single match by just two letters, "matches" against "match",
    // and by the kind of id it takes. Take care when editing either.
    static constexpr core::Operation MatchesOperation{
        "TournamentRestControllerApi", "Matches", core::HttpVerb::Get, "/v1/tournaments/matches/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // Next, previous and active event are three separate routes, not one route with a parameter,
    // so each has its own constant.
    static constexpr core::Operation NextEventOperation{
        "TournamentRestControllerApi", "NextEvent", core::HttpVerb::Get, "/v1/tournaments/next-event/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    static constexpr core::Operation PreviousEventOperation{
        "TournamentRestControllerApi", "PreviousEvent", core::HttpVerb::Get, "/v1/tournaments/previous-event/{tournament}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The segment is "ranks" and not the method's name, so routes cannot be derived from method
    // names and are written out here.
    static constexpr core::Operation RanksOfMatchOperation{
        "TournamentRestControllerApi", "RanksOfMatch", core::HttpVerb::Get, "/v1/tournaments/ranks/{match}",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The sole POST in the table. No placeholder appears in the route and no request media type is
    // set, because player and score go into the query.
    static constexpr core::Operation SubmitScoreOperation{
        "TournamentRestControllerApi", "SubmitScore", core::HttpVerb::Post, "/v1/tournaments/submit-score",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The shortest route, with nothing to fill in. The other routes extend it by a fixed segment.
    static constexpr core::Operation TournamentsOperation{
        "TournamentRestControllerApi", "Tournaments", core::HttpVerb::Get, "/v1/tournaments",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // The fixed segment "mine" cannot be mistaken for a tournament id, as the routes that take an
    // id put another segment before it, such as join or matches.
    static constexpr core::Operation TournamentsOfMineOperation{
        "TournamentRestControllerApi", "TournamentsOfMine", core::HttpVerb::Get, "/v1/tournaments/mine",
        core::MediaTypes::None, core::MediaTypes::Json, core::Security::GameIdAndBearer};
    // clang-format on

    std::optional<Model::Event> ActiveEvent(const base::Guid& tournament) override;
    // The override keyword ties this to the interface: if the signature changes there and not
    // here, the build fails and no unrelated method is added silently.
    Client::ApiResponse<std::optional<Model::Event>> ActiveEventWithHttpInfo(const base::Guid& tournament) override;
    // Repeats the interface's default for the token. If the two differed, a call through this
    // class and one through the interface would pass different tokens.
    base::Task<std::optional<Model::Event>> ActiveEventAsync(const base::Guid& tournament,
                                                             base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Event>>> ActiveEventWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::Player> ActivePlayer(const base::Guid& tournament) override;
    Client::ApiResponse<std::optional<Model::Player>> ActivePlayerWithHttpInfo(const base::Guid& tournament) override;
    base::Task<std::optional<Model::Player>> ActivePlayerAsync(const base::Guid& tournament,
                                                               base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Player>>> ActivePlayerWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    // From here on in the class the bare name EventInfo means this method, which is why the model
    // type stays qualified.
    std::optional<Model::EventInfo> EventInfo(const base::Guid& tournament) override;
    Client::ApiResponse<std::optional<Model::EventInfo>> EventInfoWithHttpInfo(const base::Guid& tournament) override;
    base::Task<std::optional<Model::EventInfo>> EventInfoAsync(const base::Guid& tournament,
                                                               base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::EventInfo>>> EventInfoWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::Player> JoinTournament(const base::Guid& tournament) override;
    Client::ApiResponse<std::optional<Model::Player>> JoinTournamentWithHttpInfo(const base::Guid& tournament) override;
    base::Task<std::optional<Model::Player>> JoinTournamentAsync(const base::Guid& tournament,
                                                                 base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Player>>> JoinTournamentWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::Match> LastMatch(const base::Guid& tournament) override;
    Client::ApiResponse<std::optional<Model::Match>> LastMatchWithHttpInfo(const base::Guid& tournament) override;
    base::Task<std::optional<Model::Match>> LastMatchAsync(const base::Guid& tournament,
                                                           base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Match>>> LastMatchWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    // Calls LeaveTournamentWithHttpInfo and ignores what it returns.
    void LeaveTournament(const base::Guid& tournament) override;
    Client::ApiResponse<nlohmann::json> LeaveTournamentWithHttpInfo(const base::Guid& tournament) override;
    base::Task<void> LeaveTournamentAsync(const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<nlohmann::json>> LeaveTournamentWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    // Hides nothing in Model, but does take the bare name Match inside this class, so write
    // Model::Match for the type in new members.
    std::optional<Model::Match> Match(const base::Guid& match) override;
    Client::ApiResponse<std::optional<Model::Match>> MatchWithHttpInfo(const base::Guid& match) override;
    base::Task<std::optional<Model::Match>> MatchAsync(const base::Guid& match,
                                                       base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Match>>> MatchWithHttpInfoAsync(
        const base::Guid& match, base::CancellationToken cancellationToken = {}) override;
    // Returns the list by value; the caller owns it and may change it without touching this
    // object.
    std::optional<std::vector<Model::Match>> Matches(const base::Guid& tournament) override;
    Client::ApiResponse<std::optional<std::vector<Model::Match>>> MatchesWithHttpInfo(const base::Guid& tournament) override;
    base::Task<std::optional<std::vector<Model::Match>>> MatchesAsync(const base::Guid& tournament,
                                                                      base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Match>>>> MatchesWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    std::optional<Model::Event> NextEvent(const base::Guid& tournament) override;
    Client::ApiResponse<std::optional<Model::Event>> NextEventWithHttpInfo(const base::Guid& tournament) override;
    base::Task<std::optional<Model::Event>> NextEventAsync(const base::Guid& tournament,
                                                           base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Event>>> NextEventWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    // Takes the same parameter as NextEvent and returns the same type, so a mix-up between them
    // shows at run time, not at build time.
    std::optional<Model::Event> PreviousEvent(const base::Guid& tournament) override;
    Client::ApiResponse<std::optional<Model::Event>> PreviousEventWithHttpInfo(const base::Guid& tournament) override;
    base::Task<std::optional<Model::Event>> PreviousEventAsync(const base::Guid& tournament,
                                                               base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<Model::Event>>> PreviousEventWithHttpInfoAsync(
        const base::Guid& tournament, base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::Rank>> RanksOfMatch(const base::Guid& match) override;
    Client::ApiResponse<std::optional<std::vector<Model::Rank>>> RanksOfMatchWithHttpInfo(const base::Guid& match) override;
    base::Task<std::optional<std::vector<Model::Rank>>> RanksOfMatchAsync(
        const base::Guid& match, base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Rank>>>> RanksOfMatchWithHttpInfoAsync(
        const base::Guid& match, base::CancellationToken cancellationToken = {}) override;
    // Hands player and score on to SubmitScoreWithHttpInfo without limiting the score to a range,
    // so a caller with rules about valid scores has to apply them first.
    std::optional<Model::Player> SubmitScore(const base::Guid& player, std::int64_t score) override;
    Client::ApiResponse<std::optional<Model::Player>> SubmitScoreWithHttpInfo(const base::Guid& player,
                                                                              std::int64_t score) override;
    base::Task<std::optional<Model::Player>> SubmitScoreAsync(const base::Guid& player, std::int64_t score,
                                                              base::CancellationToken cancellationToken = {}) override;
    // Parameter order must stay player, score, token, as SubmitScoreAsync passes them on by
    // position.
    base::Task<Client::ApiResponse<std::optional<Model::Player>>> SubmitScoreWithHttpInfoAsync(
        const base::Guid& player, std::int64_t score, base::CancellationToken cancellationToken = {}) override;
    std::optional<std::vector<Model::Tournament>> Tournaments() override;
    Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentsWithHttpInfo() override;
    base::Task<std::optional<std::vector<Model::Tournament>>> TournamentsAsync(
        base::CancellationToken cancellationToken = {}) override;
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>> TournamentsWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
    // Has no parameter to say whose tournaments are meant, so it cannot be used to list those of
    // another player.
    std::optional<std::vector<Model::Tournament>> TournamentsOfMine() override;
    Client::ApiResponse<std::optional<std::vector<Model::Tournament>>> TournamentsOfMineWithHttpInfo() override;
    base::Task<std::optional<std::vector<Model::Tournament>>> TournamentsOfMineAsync(
        base::CancellationToken cancellationToken = {}) override;
    // The full response form behind TournamentsOfMineAsync; overriding it in a subclass changes
    // both, as the plain method calls it virtually.
    base::Task<Client::ApiResponse<std::optional<std::vector<Model::Tournament>>>> TournamentsOfMineWithHttpInfoAsync(
        base::CancellationToken cancellationToken = {}) override;
};

}  // namespace rest::BTournamentApi::Api

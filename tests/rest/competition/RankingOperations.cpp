// The leaderboard and tournament services' rows of the operation tests (Operations_test.cpp).
#include "tests/rest/competition/Operations.h"

#include "rest/services/BLeaderboardApi/Api/LeaderboardRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/RankingRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/ScoreRestControllerApi.h"
#include "rest/services/BTournamentApi/Api/RegionRestControllerApi.h"
#include "rest/services/BTournamentApi/Api/TournamentRestControllerApi.h"

namespace rest::competition_test {

namespace L = BLeaderboardApi::Model;

// The table of requests that the leaderboard and tournament clients are expected to make. Each row
// pairs a callable from COMPETITION_CALL with the method and path it should produce, a flag that
// is false for the one operation listed as not secured, and the JSON body, or nullopt where none
// is expected. Building the table sends nothing: an endpoint is made and the operation called when
// a row's callable is invoked with a base address and a form. The same row therefore serves the
// plain, HTTP-info and asynchronous forms, over a loopback service or a recording transport.
const std::vector<OperationCase>& RankingOperations() {
    // Built on the first call and kept. Names repeat ("Regions" twice, "SubmitScore" three times),
    // so a name alone does not identify a row. Arguments are evaluated inside a lambda that
    // captures nothing, so they have to be literals, temporaries or namespace-scope values such as
    // kTeam. Some rows pin edge cases: "eu/west" must become eu%2Fwest to stay one path segment,
    // an empty region leaves the path ending in a slash, and an empty query value is still sent as
    // "region=". A default RankingRequest writes region AE and zeros, and leaves "period" out of
    // its body.
    static const std::vector<OperationCase> cases = {
        // Leaderboards: every operation secured.
        {"AllLeaderboards", COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, AllLeaderboards), "GET /v1/leaderboards",
         true, std::nullopt},
        {"LeaderboardByPeriodAndRegion",
         COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, LeaderboardByPeriodAndRegion, "2025-01", "US"),
         "GET /v1/leaderboards/region/US/period/2025-01", true, std::nullopt},
        {"LeaderboardsByPeriod", COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, LeaderboardsByPeriod, "ALL TIME"),
         "GET /v1/leaderboards/period/ALL%20TIME", true, std::nullopt},
        {"LeaderboardsByRegion", COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, LeaderboardsByRegion, "eu/west"),
         "GET /v1/leaderboards/region/eu%2Fwest", true, std::nullopt},
        {"LeaderboardsByRegion", COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, LeaderboardsByRegion, ""),
         "GET /v1/leaderboards/region/", true, std::nullopt},
        {"Regions", COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, Regions), "GET /v1/leaderboards/regions", true,
         std::nullopt},
        {"NeighborRankings",
         COMPETITION_CALL(BLeaderboardApi, RankingRestControllerApi, NeighborRankings,
                          L::RankingRequest(L::RankingRequest::RegionEnum::US, "2025-01", 10, 5, 3)),
         "POST /v1/rankings/neighbors", true, R"({"region":"US","period":"2025-01","referenceRank":10,"threshold":5,"size":3})"},
        {"TopRankings", COMPETITION_CALL(BLeaderboardApi, RankingRestControllerApi, TopRankings, L::RankingRequest()),
         "POST /v1/rankings/top", true, R"({"region":"AE","referenceRank":0,"threshold":0,"size":0})"},
        {"UserNeighborRankings",
         COMPETITION_CALL(BLeaderboardApi, RankingRestControllerApi, UserNeighborRankings,
                          L::RankingRequest(L::RankingRequest::RegionEnum::WORLDWIDE)),
         "POST /v1/rankings/user-neighbors", true, R"({"region":"WORLD_WIDE","referenceRank":0,"threshold":0,"size":0})"},
        {"SubmitScore", COMPETITION_CALL(BLeaderboardApi, ScoreRestControllerApi, SubmitScore, "US", 1200),
         "POST /v1/scores?region=US&value=1200", true, std::nullopt},
        {"SubmitScore", COMPETITION_CALL(BLeaderboardApi, ScoreRestControllerApi, SubmitScore, "", -1),
         "POST /v1/scores?region=&value=-1", true, std::nullopt},
        // Tournaments: every operation secured but the region list.
        {"Regions", COMPETITION_CALL(BTournamentApi, RegionRestControllerApi, Regions), "GET /regions", false, std::nullopt},
        {"ActiveEvent", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, ActiveEvent, base::Guid()),
         "GET /v1/tournaments/active-event/00000000-0000-0000-0000-000000000000", true, std::nullopt},
        {"ActivePlayer", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, ActivePlayer, kTeam),
         "GET /v1/tournaments/active-player/" + kTeamText, true, std::nullopt},
        {"EventInfo", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, EventInfo, kTeam),
         "GET /v1/tournaments/event-info/" + kTeamText, true, std::nullopt},
        {"JoinTournament", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, JoinTournament, kTeam),
         "GET /v1/tournaments/join/" + kTeamText, true, std::nullopt},
        {"LastMatch", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, LastMatch, kTeam),
         "GET /v1/tournaments/last-match/" + kTeamText, true, std::nullopt},
        {"LeaveTournament", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, LeaveTournament, kTeam),
         "GET /v1/tournaments/leave/" + kTeamText, true, std::nullopt},
        {"Match", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, Match, kOther), "GET /v1/tournaments/match/" + kOtherText,
         true, std::nullopt},
        {"Matches", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, Matches, kTeam),
         "GET /v1/tournaments/matches/" + kTeamText, true, std::nullopt},
        {"NextEvent", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, NextEvent, kTeam),
         "GET /v1/tournaments/next-event/" + kTeamText, true, std::nullopt},
        {"PreviousEvent", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, PreviousEvent, kTeam),
         "GET /v1/tournaments/previous-event/" + kTeamText, true, std::nullopt},
        {"RanksOfMatch", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, RanksOfMatch, kOther),
         "GET /v1/tournaments/ranks/" + kOtherText, true, std::nullopt},
        {"SubmitScore", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, SubmitScore, kOther, -5),
         "POST /v1/tournaments/submit-score?player=" + kOtherText + "&score=-5", true, std::nullopt},
        {"Tournaments", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, Tournaments), "GET /v1/tournaments", true,
         std::nullopt},
        {"TournamentsOfMine", COMPETITION_CALL(BTournamentApi, TournamentRestControllerApi, TournamentsOfMine),
         "GET /v1/tournaments/mine", true, std::nullopt},
    };
    // The reference stays valid until static objects are destroyed at program exit, and every call
    // returns the same vector, so a caller may iterate over it or keep references to its rows
    // without copying. The language makes the initialisation happen once even when several threads
    // arrive together. The elements are const, so one test cannot alter the rows another one sees.
    return cases;
}

}  // namespace rest::competition_test

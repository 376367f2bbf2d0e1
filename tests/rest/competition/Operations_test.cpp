// Every operation of the game, leaderboard and tournament clients on the wire: one row per
// operation (and a few more for the edge of a parameter), each call made in all four forms over
// loopback and compared with the request it must send, and once more over a recording transport
// for the header parameters it is given; then the operation names that reach the exception
// factory, and the required-parameter refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rest/services/BGameApi/Api/EventLogRestControllerApi.h"
#include "rest/services/BGameApi/Api/HelpInventoryRestControllerApi.h"
#include "rest/services/BGameApi/Api/HelpRestControllerApi.h"
#include "rest/services/BGameApi/Api/MemberRestControllerApi.h"
#include "rest/services/BGameApi/Api/MessageRestControllerApi.h"
#include "rest/services/BGameApi/Api/ParticipationRestControllerApi.h"
#include "rest/services/BGameApi/Api/RewardRestControllerApi.h"
#include "rest/services/BGameApi/Api/RoomRestControllerApi.h"
#include "rest/services/BGameApi/Api/SessionRestControllerApi.h"
#include "rest/services/BGameApi/Api/TeamRestControllerApi.h"
#include "rest/services/BGameApi/Api/TournamentRestControllerApi.h"
#include "rest/services/BGameApi/Api/WalletRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/LeaderboardRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/RankingRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/ScoreRestControllerApi.h"
#include "rest/services/BTournamentApi/Api/RegionRestControllerApi.h"
#include "rest/services/BTournamentApi/Api/TournamentRestControllerApi.h"
#include "testkit/net/RawResponder.h"
#include "tests/rest/competition/Session.h"

namespace rest::competition_test {
namespace {

namespace G = BGameApi::Model;
namespace L = BLeaderboardApi::Model;
using Json = nlohmann::json;
using JsonMap = std::map<std::string, nlohmann::json>;

using Call = std::function<void(const std::string& base, Form form)>;

struct OperationCase {
    const char* name;              // the operation, as the exception factory is told it
    Call call;
    std::string request;           // request line without the version
    bool secured;                  // "X-GAME-ID" and "Authorization" go with it
    std::optional<std::string> body;
    std::string answer = "null";   // a success body that the result type reads
};

const base::DateTime kTime(2025, 1, 31, 13, 45, 0, base::DateTimeKind::Utc);

const std::vector<OperationCase>& Operations() {
    static const std::vector<OperationCase> cases = {
        // Event log and sessions.
        {"Create", COMPETITION_CALL(BGameApi, EventLogRestControllerApi, Create, kTeam,
                                    G::EventLogCreateRequest(JsonMap{{"ad", 1}}, G::EventLogCreateRequest::TypeEnum::SDKINIT, kTime)),
         "POST /v1/eventlog?sessionId=" + kTeamText, true, R"({"type":"SDK_INIT","data":{"ad":1},"time":"2025-01-31T13:45:00Z"})",
         "\"log-1\""},
        {"Create1",
         COMPETITION_CALL(BGameApi, SessionRestControllerApi, Create1,
                          G::SessionCreateRequest("dev-1", JsonMap{{"os", "14"}}, "idfv-1", "vendor-1", 42, "2.1.0",
                                                  G::SessionCreateRequest::PlatformEnum::ANDROID)),
         "POST /v1/eventlog/session", true,
         R"({"platform":"ANDROID","deviceId":"dev-1","deviceInfo":{"os":"14"},"idfv":"idfv-1","vendorId":"vendor-1",)"
         R"("gameVersionCode":42,"gameVersionName":"2.1.0"})",
         "\"session-1\""},
        // Help and its inventory: never secured.
        {"CreateHelpRequest", COMPETITION_CALL(BGameApi, HelpRestControllerApi, CreateHelpRequest, 3), "POST /v1/help/request?amount=3",
         false, std::nullopt},
        {"CreateHelpRequest", COMPETITION_CALL(BGameApi, HelpRestControllerApi, CreateHelpRequest, 0), "POST /v1/help/request?amount=0",
         false, std::nullopt},
        {"CreateHelpRequest", COMPETITION_CALL(BGameApi, HelpRestControllerApi, CreateHelpRequest, -5),
         "POST /v1/help/request?amount=-5", false, std::nullopt},
        {"GetAllActiveRequestsByTeam", COMPETITION_CALL(BGameApi, HelpRestControllerApi, GetAllActiveRequestsByTeam, kTeam),
         "GET /v1/help/" + kTeamText + "/requests", false, std::nullopt},
        {"GetWeeklyHelpResponseCount", COMPETITION_CALL(BGameApi, HelpRestControllerApi, GetWeeklyHelpResponseCount, kTeam),
         "GET /v1/help/" + kTeamText + "/count", false, std::nullopt, "7"},
        {"GetWeeklyHelpResponseCount", COMPETITION_CALL(BGameApi, HelpRestControllerApi, GetWeeklyHelpResponseCount, kTeam, kOther),
         "GET /v1/help/" + kTeamText + "/count?userId=" + kOtherText, false, std::nullopt, "7"},
        {"ResponseToRequest", COMPETITION_CALL(BGameApi, HelpRestControllerApi, ResponseToRequest, kOther),
         "POST /v1/help/" + kOtherText + "/response", false, std::nullopt},
        {"GetUserActiveInventoryList", COMPETITION_CALL(BGameApi, HelpInventoryRestControllerApi, GetUserActiveInventoryList),
         "GET /v1/help/inventory/list", false, std::nullopt},
        {"UseInventory", COMPETITION_CALL(BGameApi, HelpInventoryRestControllerApi, UseInventory, kTeam),
         "POST /v1/help/inventory/" + kTeamText + "/use", false, std::nullopt},
        // Members: never secured.
        {"ChangeRole", COMPETITION_CALL(BGameApi, MemberRestControllerApi, ChangeRole, kOther, "CO_LEADER"),
         "POST /v1/members/" + kOtherText + "/role?role=CO_LEADER", false, std::nullopt},
        {"ChangeRole", COMPETITION_CALL(BGameApi, MemberRestControllerApi, ChangeRole, kOther, ""),
         "POST /v1/members/" + kOtherText + "/role?role=", false, std::nullopt},
        {"GetMemberList", COMPETITION_CALL(BGameApi, MemberRestControllerApi, GetMemberList, kTeam),
         "GET /v1/members/" + kTeamText + "/list", false, std::nullopt},
        // Messages: secured.
        {"GetMessages", COMPETITION_CALL(BGameApi, MessageRestControllerApi, GetMessages, kTeam),
         "GET /v1/messages/" + kTeamText + "/get-messages", true, std::nullopt},
        {"SendMessage", COMPETITION_CALL(BGameApi, MessageRestControllerApi, SendMessage, kTeam, G::SendMessageRequest("hi & bye")),
         "POST /v1/messages/" + kTeamText + "/send", true, R"({"content":"hi & bye"})"},
        // Participation and rewards: never secured.
        {"CreateRequest", COMPETITION_CALL(BGameApi, ParticipationRestControllerApi, CreateRequest, kTeam),
         "POST /v1/participation/" + kTeamText + "/join", false, std::nullopt},
        {"GetPendingRequests", COMPETITION_CALL(BGameApi, ParticipationRestControllerApi, GetPendingRequests, kTeam),
         "GET /v1/participation/" + kTeamText + "/requests", false, std::nullopt},
        {"HandleRequest", COMPETITION_CALL(BGameApi, ParticipationRestControllerApi, HandleRequest, kOther, "APPROVED"),
         "POST /v1/participation/" + kOtherText + "/handle?status=APPROVED", false, std::nullopt},
        {"HandleRequest", COMPETITION_CALL(BGameApi, ParticipationRestControllerApi, HandleRequest, kOther, ""),
         "POST /v1/participation/" + kOtherText + "/handle?status=", false, std::nullopt},
        {"KickMember", COMPETITION_CALL(BGameApi, ParticipationRestControllerApi, KickMember, kOther, "too loud & rude"),
         "POST /v1/participation/kick?memberId=" + kOtherText + "&reason=too%20loud%20%26%20rude", false, std::nullopt},
        {"LeaveTeam", COMPETITION_CALL(BGameApi, ParticipationRestControllerApi, LeaveTeam), "POST /v1/participation/leave", false,
         std::nullopt},
        {"ClaimReward", COMPETITION_CALL(BGameApi, RewardRestControllerApi, ClaimReward, kTeam),
         "POST /v1/team/tournaments/rewards/claim/" + kTeamText, false, std::nullopt},
        {"GetEligibleRewardsForCurrentMember", COMPETITION_CALL(BGameApi, RewardRestControllerApi, GetEligibleRewardsForCurrentMember),
         "GET /v1/team/tournaments/rewards", false, std::nullopt},
        // Rooms and teams: secured.
        {"GetMembers", COMPETITION_CALL(BGameApi, RoomRestControllerApi, GetMembers, kTeam), "GET /v1/rooms/" + kTeamText + "/members",
         true, std::nullopt},
        {"GetRoom", COMPETITION_CALL(BGameApi, RoomRestControllerApi, GetRoom, kTeam), "GET /v1/rooms/" + kTeamText + "/room", true,
         std::nullopt},
        {"CreateTeam",
         COMPETITION_CALL(BGameApi, TeamRestControllerApi, CreateTeam,
                          G::TeamCreateRequest("Owls", "night", "a.png", G::TeamCreateRequest::TypeEnum::PRIVATE, 3,
                                               G::TeamCreateRequest::RegionEnum::WORLDWIDE)),
         "POST /v1/teams/create", true,
         R"({"type":"PRIVATE","region":"WORLD_WIDE","name":"Owls","description":"night","avatarUrl":"a.png","requiredLevel":3})"},
        {"GetRandomTeams", COMPETITION_CALL(BGameApi, TeamRestControllerApi, GetRandomTeams, 3), "GET /v1/teams/random?count=3", true,
         std::nullopt},
        {"GetRandomTeams", COMPETITION_CALL(BGameApi, TeamRestControllerApi, GetRandomTeams, 3, ""),
         "GET /v1/teams/random?count=3&region=", true, std::nullopt},
        {"GetRandomTeams", COMPETITION_CALL(BGameApi, TeamRestControllerApi, GetRandomTeams, -1, "US&x=1"),
         "GET /v1/teams/random?count=-1&region=US%26x%3D1", true, std::nullopt},
        {"GetTeamInfo", COMPETITION_CALL(BGameApi, TeamRestControllerApi, GetTeamInfo, kTeam), "GET /v1/teams/" + kTeamText + "/info",
         true, std::nullopt},
        {"GetTopTeams", COMPETITION_CALL(BGameApi, TeamRestControllerApi, GetTopTeams, 0, 20), "GET /v1/teams/top?page=0&size=20", true,
         std::nullopt},
        {"GetTopTeams", COMPETITION_CALL(BGameApi, TeamRestControllerApi, GetTopTeams, 0, 0, "EMEA"),
         "GET /v1/teams/top?page=0&size=0&region=EMEA", true, std::nullopt},
        {"SearchTeams", COMPETITION_CALL(BGameApi, TeamRestControllerApi, SearchTeams, "night owls"),
         "GET /v1/teams/search?query=night%20owls", true, std::nullopt},
        {"UpdateTeam", COMPETITION_CALL(BGameApi, TeamRestControllerApi, UpdateTeam, kTeam, G::TeamUpdateRequest("calm")),
         "PUT /v1/teams/" + kTeamText + "/update", true, R"({"description":"calm"})"},
        // Team tournaments: never secured.
        {"ActiveEvent", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, ActiveEvent, kTeam),
         "GET /v1/team/tournaments/active-event/" + kTeamText, false, std::nullopt},
        {"JoinTournament", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, JoinTournament, kTeam, kOther),
         "GET /v1/team/tournaments/join/" + kTeamText + "/" + kOtherText, false, std::nullopt},
        {"LeaveTournament", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, LeaveTournament, kTeam, kOther),
         "GET /v1/team/tournaments/leave/" + kTeamText + "/" + kOtherText, false, std::nullopt},
        {"NextEvent", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, NextEvent, kTeam),
         "GET /v1/team/tournaments/next-event/" + kTeamText, false, std::nullopt},
        {"PreviousEvent", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, PreviousEvent, kTeam),
         "GET /v1/team/tournaments/previous-event/" + kTeamText, false, std::nullopt},
        {"SubmitScore", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, SubmitScore, kTeam, kOther, 250),
         "POST /v1/team/tournaments/submit-score/" + kTeamText + "/" + kOtherText + "?score=250", false, std::nullopt},
        {"SubmitScore", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, SubmitScore, base::Guid(), kOther, -1),
         "POST /v1/team/tournaments/submit-score/00000000-0000-0000-0000-000000000000/" + kOtherText + "?score=-1", false, std::nullopt},
        {"Tournaments", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, Tournaments), "GET /v1/team/tournaments", false,
         std::nullopt},
        {"TournamentsOfTeam", COMPETITION_CALL(BGameApi, TournamentRestControllerApi, TournamentsOfTeam, kTeam),
         "GET /v1/team/tournaments/team-active-tournaments/" + kTeamText, false, std::nullopt},
        // Wallet: secured.
        {"DebugHeaders", COMPETITION_CALL(BGameApi, WalletRestControllerApi, DebugHeaders), "GET /v1/wallet/debug", true, std::nullopt},
        {"DeleteValue", COMPETITION_CALL(BGameApi, WalletRestControllerApi, DeleteValue, "coins"), "DELETE /v1/wallet/coins", true,
         std::nullopt},
        {"GetData", COMPETITION_CALL(BGameApi, WalletRestControllerApi, GetData), "GET /v1/wallet", true, std::nullopt},
        {"GetValue", COMPETITION_CALL(BGameApi, WalletRestControllerApi, GetValue, "debug"), "GET /v1/wallet/debug", true, std::nullopt},
        {"GetValue", COMPETITION_CALL(BGameApi, WalletRestControllerApi, GetValue, "a/b?c d"), "GET /v1/wallet/a%2Fb%3Fc%20d", true,
         std::nullopt},
        {"GetValue", COMPETITION_CALL(BGameApi, WalletRestControllerApi, GetValue, ""), "GET /v1/wallet/", true, std::nullopt},
        {"UpdateData", COMPETITION_CALL(BGameApi, WalletRestControllerApi, UpdateData, JsonMap{{"coins", 5}, {"skin", "red"}}),
         "PUT /v1/wallet", true, R"({"coins":5,"skin":"red"})"},
        {"UpdateData", COMPETITION_CALL(BGameApi, WalletRestControllerApi, UpdateData, JsonMap{}), "PUT /v1/wallet", true, "{}"},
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
    return cases;
}

// A request as the responder received it: its line without the version, its headers but Host and
// User-Agent, and its body.
struct Received {
    std::string line;
    std::vector<std::string> headers;
    std::string body;
};

Received Split(const std::string& raw) {
    Received received;
    const auto headEnd = raw.find("\r\n\r\n");
    std::string head = raw.substr(0, headEnd);
    received.body = raw.substr(headEnd + 4);
    std::size_t at = 0;
    bool first = true;
    while (at <= head.size()) {
        auto end = head.find("\r\n", at);
        if (end == std::string::npos) end = head.size();
        const std::string line = head.substr(at, end - at);
        if (first) {
            received.line = line.substr(0, line.rfind(' '));
            first = false;
        } else if (line.rfind("Host:", 0) != 0 && line.rfind("User-Agent:", 0) != 0) {
            received.headers.push_back(line);
        }
        at = end + 2;
    }
    return received;
}

std::vector<std::string> ExpectedHeaders(const OperationCase& c) {
    std::vector<std::string> headers{"Accept: application/json"};
    if (c.secured) {
        headers.push_back("X-GAME-ID: game-7 ");
        headers.push_back("Authorization: Bearer tok-1");
    }
    if (c.body) {
        headers.push_back("Content-Type: application/json; charset=utf-8");
        headers.push_back("Content-Length: " + std::to_string(c.body->size()));
    } else if (c.request.rfind("GET ", 0) != 0 && c.request.rfind("DELETE ", 0) != 0) {
        headers.push_back("Content-Length: 0");
    }
    return headers;
}

// Answers each request with the body that the current case's result reads, or with an error.
class Service {
public:
    Service()
        : responder_([this](const std::string&) {
              std::lock_guard lock(mutex_);
              return status_ == 200 ? testkit::RawResponder::Response("200 OK", "Content-Type: application/json\r\n", answer_)
                                    : testkit::RawResponder::Response("409 Conflict", "", "taken");
          }) {}
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        answer_ = std::move(body);
    }
    std::string Base() const { return responder_.Base(); }
    std::vector<std::string> Requests() const { return responder_.Requests(); }

private:
    std::mutex mutex_;
    int status_ = 200;
    std::string answer_;
    testkit::RawResponder responder_;
};

TEST(CompetitionOperationsTest, EachOperationSendsItsRequestInAllFourForms) {
    Service service;
    std::size_t sent = 0;
    for (const auto& c : Operations()) {
        SCOPED_TRACE(c.request);
        service.Answer(200, c.answer);
        for (const Form form : kForms) {
            SCOPED_TRACE(static_cast<int>(form));
            ASSERT_NO_THROW(c.call(service.Base(), form));
            const auto requests = service.Requests();
            ASSERT_EQ(requests.size(), ++sent);
            const Received received = Split(requests.back());
            EXPECT_EQ(received.line, c.request);
            EXPECT_EQ(received.headers, ExpectedHeaders(c));
            EXPECT_EQ(received.body, c.body.value_or(""));
        }
    }
}

// What the endpoint hands its transport, before the transport drops a "Content-Type" that no body
// carries: the media types, then the security headers, in that order.
TEST(CompetitionOperationsTest, EachOperationHandsItsTransportTheHeaderParametersOfItsRow) {
    for (const auto& c : Operations()) {
        SCOPED_TRACE(c.request);
        std::vector<std::string> expected;
        if (c.body) expected.push_back("Content-Type: application/json");
        expected.push_back("Accept: application/json");
        if (c.secured) {
            expected.push_back("X-GAME-ID: game-7 ");
            expected.push_back("Authorization: Bearer tok-1");
        }
        for (const Form form : kForms) {
            SCOPED_TRACE(static_cast<int>(form));
            ASSERT_NO_THROW(c.call("", form));
            EXPECT_EQ(recordedHeaders(), expected);
        }
    }
}

TEST(CompetitionOperationsTest, AnErrorAnswerNamesTheOperation) {
    Service service;
    service.Answer(409, "");
    for (const auto& c : Operations()) {
        SCOPED_TRACE(c.request);
        for (const Form form : kForms) {
            try {
                c.call(service.Base(), form);
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(e.what(), "Error calling " + std::string(c.name) + ": taken");
            }
        }
    }
}

// The operations whose required argument is none: refused with 400 before anything is sent, by
// the asynchronous forms through their task.
struct MissingCase {
    Call call;
    const char* message;
};

TEST(CompetitionOperationsTest, AMissingRequiredArgumentIsRefusedBeforeSending) {
    const std::vector<MissingCase> cases = {
        {COMPETITION_CALL(BGameApi, SessionRestControllerApi, Create1, std::nullopt),
         "Missing required parameter 'sessionCreateRequest' when calling SessionRestControllerApi->Create1"},
        {COMPETITION_CALL(BGameApi, EventLogRestControllerApi, Create, kTeam, std::nullopt),
         "Missing required parameter 'eventLogCreateRequest' when calling EventLogRestControllerApi->Create"},
        {COMPETITION_CALL(BGameApi, MemberRestControllerApi, ChangeRole, kTeam, std::nullopt),
         "Missing required parameter 'role' when calling MemberRestControllerApi->ChangeRole"},
        {COMPETITION_CALL(BGameApi, MessageRestControllerApi, SendMessage, kTeam, std::nullopt),
         "Missing required parameter 'sendMessageRequest' when calling MessageRestControllerApi->SendMessage"},
        {COMPETITION_CALL(BGameApi, ParticipationRestControllerApi, HandleRequest, kTeam, std::nullopt),
         "Missing required parameter 'status' when calling ParticipationRestControllerApi->HandleRequest"},
        {COMPETITION_CALL(BGameApi, ParticipationRestControllerApi, KickMember, kTeam, std::nullopt),
         "Missing required parameter 'reason' when calling ParticipationRestControllerApi->KickMember"},
        {COMPETITION_CALL(BGameApi, TeamRestControllerApi, CreateTeam, std::nullopt),
         "Missing required parameter 'teamCreateRequest' when calling TeamRestControllerApi->CreateTeam"},
        {COMPETITION_CALL(BGameApi, TeamRestControllerApi, SearchTeams, std::nullopt),
         "Missing required parameter 'query' when calling TeamRestControllerApi->SearchTeams"},
        {COMPETITION_CALL(BGameApi, TeamRestControllerApi, UpdateTeam, kTeam, std::nullopt),
         "Missing required parameter 'teamUpdateRequest' when calling TeamRestControllerApi->UpdateTeam"},
        {COMPETITION_CALL(BGameApi, WalletRestControllerApi, DeleteValue, std::nullopt),
         "Missing required parameter 'key' when calling WalletRestControllerApi->DeleteValue"},
        {COMPETITION_CALL(BGameApi, WalletRestControllerApi, GetValue, std::nullopt),
         "Missing required parameter 'key' when calling WalletRestControllerApi->GetValue"},
        {COMPETITION_CALL(BGameApi, WalletRestControllerApi, UpdateData, std::nullopt),
         "Missing required parameter 'requestBody' when calling WalletRestControllerApi->UpdateData"},
        {COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, LeaderboardByPeriodAndRegion, std::nullopt, std::nullopt),
         "Missing required parameter 'period' when calling LeaderboardRestControllerApi->LeaderboardByPeriodAndRegion"},
        {COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, LeaderboardByPeriodAndRegion, "2025", std::nullopt),
         "Missing required parameter 'region' when calling LeaderboardRestControllerApi->LeaderboardByPeriodAndRegion"},
        {COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, LeaderboardsByPeriod, std::nullopt),
         "Missing required parameter 'period' when calling LeaderboardRestControllerApi->LeaderboardsByPeriod"},
        {COMPETITION_CALL(BLeaderboardApi, LeaderboardRestControllerApi, LeaderboardsByRegion, std::nullopt),
         "Missing required parameter 'region' when calling LeaderboardRestControllerApi->LeaderboardsByRegion"},
        {COMPETITION_CALL(BLeaderboardApi, RankingRestControllerApi, NeighborRankings, std::nullopt),
         "Missing required parameter 'rankingRequest' when calling RankingRestControllerApi->NeighborRankings"},
        {COMPETITION_CALL(BLeaderboardApi, RankingRestControllerApi, TopRankings, std::nullopt),
         "Missing required parameter 'rankingRequest' when calling RankingRestControllerApi->TopRankings"},
        {COMPETITION_CALL(BLeaderboardApi, RankingRestControllerApi, UserNeighborRankings, std::nullopt),
         "Missing required parameter 'rankingRequest' when calling RankingRestControllerApi->UserNeighborRankings"},
        {COMPETITION_CALL(BLeaderboardApi, ScoreRestControllerApi, SubmitScore, std::nullopt, 5),
         "Missing required parameter 'region' when calling ScoreRestControllerApi->SubmitScore"},
    };
    testkit::RawResponder responder(testkit::RawResponder::Response("200 OK", "", "null"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (const Form form : kForms) {
            try {
                c.call(responder.Base(), form);
                ADD_FAILURE() << "no error";
            } catch (const core::ApiException<BGameApi::Library>& e) {
                EXPECT_EQ(e.ErrorCode(), 400);
                EXPECT_EQ(e.what(), std::string(c.message));
                EXPECT_FALSE(e.ErrorContent());
            } catch (const core::ApiException<BLeaderboardApi::Library>& e) {
                EXPECT_EQ(e.ErrorCode(), 400);
                EXPECT_EQ(e.what(), std::string(c.message));
                EXPECT_FALSE(e.ErrorContent());
            }
            if (form == Form::Async || form == Form::WithHttpInfoAsync) {
                EXPECT_TRUE(taskReturned) << "raised by the call itself";
            }
        }
    }
    EXPECT_TRUE(responder.Requests().empty());
}

}  // namespace
}  // namespace rest::competition_test

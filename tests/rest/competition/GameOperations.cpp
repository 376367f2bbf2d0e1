// The game service's rows of the operation tests (Operations_test.cpp).
#include "tests/rest/competition/Operations.h"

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

namespace rest::competition_test {

namespace G = BGameApi::Model;

// Each row gives the operation's name, the call, the expected verb with path and query, whether
// the call is secured, the expected body and, in some rows, a reply for the call to read. A body
// of nullopt means that none is sent, which is not the same as "{}": UpdateData with an empty map
// still sends an empty object. An operation may have several rows, one for each edge case, so its
// name is not a unique key. The flag goes with the controller: the wallet, team, room, message,
// event log and session rows have true, the others false.
const std::vector<OperationCase>& GameOperations() {
    // The rows fix how arguments reach the address. Text is percent-encoded, also within a path:
    // "a/b?c d" becomes a%2Fb%3Fc%20d and remains one segment. An optional argument that is left
    // off drops its parameter, but an empty string keeps it, as in "count=3&region=". Zero,
    // negative numbers and the all-zero id are sent as they are, without a check. GetValue with
    // "debug" asks for the same address as DebugHeaders, and with an empty key it leaves the
    // closing slash, unlike GetData. The table is static, so it is built on the first call only.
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
    };
    // The caller gets a reference to the one static table, not a copy. It stays valid after the
    // return, so tests may hold on to the rows, and being const it cannot be changed by one test
    // to the cost of another.
    return cases;
}

}  // namespace rest::competition_test

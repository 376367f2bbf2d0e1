// What the competition operations make of the answers: texts as they came, numbers, lists in
// order, untyped values and maps, answers the models refuse, statuses that are no success, and
// the security headers of a configuration that holds less than the session's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rest/services/BGameApi/Api/HelpRestControllerApi.h"
#include "rest/services/BGameApi/Api/MemberRestControllerApi.h"
#include "rest/services/BGameApi/Api/SessionRestControllerApi.h"
#include "rest/services/BGameApi/Api/TeamRestControllerApi.h"
#include "rest/services/BGameApi/Api/WalletRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/LeaderboardRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/RankingRestControllerApi.h"
#include "rest/services/BTournamentApi/Api/RegionRestControllerApi.h"
#include "rest/services/BTournamentApi/Api/TournamentRestControllerApi.h"
#include "testkit/net/RawResponder.h"
#include "tests/rest/competition/Session.h"

namespace rest::competition_test {
namespace {

using testing::HasSubstr;
using testkit::RawResponder;

std::string Ok(std::string_view body, std::string_view status = "200 OK") {
    return RawResponder::Response(status, "Content-Type: application/json\r\n", body);
}

TEST(CompetitionAnswersTest, TextsNumbersListsAndUntypedValues) {
    {
        RawResponder responder(Ok("\"sess-9\"", "201 Created"));
        BGameApi::Api::SessionRestControllerApi api(Session<BGameApi::Client>(responder.Base()));
        EXPECT_EQ(api.Create1(BGameApi::Model::SessionCreateRequest("d", std::map<std::string, nlohmann::json>{}, "i", "v", 1, "n")),
                  "\"sess-9\"")
            << "a text result keeps the quotes of a JSON string";
    }
    {
        RawResponder responder(Ok("12"));
        BGameApi::Api::HelpRestControllerApi api(Session<BGameApi::Client>(responder.Base()));
        EXPECT_EQ(api.GetWeeklyHelpResponseCount(kTeam), 12);
        EXPECT_EQ(api.GetWeeklyHelpResponseCountAsync(kTeam).Result(), 12);
    }
    {
        RawResponder responder(Ok(R"(["US","WORLD_WIDE","xx"])"));
        BTournamentApi::Api::RegionRestControllerApi regions(Session<BTournamentApi::Client>(responder.Base()));
        EXPECT_EQ(regions.Regions(), (std::vector<std::string>{"US", "WORLD_WIDE", "xx"})) << "unchanged, not mapped to regions";
        EXPECT_EQ(responder.Requests().back().find("X-GAME-ID"), std::string::npos);
    }
    {
        RawResponder responder(Ok("[]"));
        BTournamentApi::Api::TournamentRestControllerApi api(Session<BTournamentApi::Client>(responder.Base()));
        for (const auto& list : {api.Tournaments(), api.TournamentsOfMine()}) {
            ASSERT_TRUE(list);
            EXPECT_TRUE(list->empty());
        }
        EXPECT_TRUE(api.Matches(kTeam)->empty());
        EXPECT_TRUE(api.RanksOfMatch(kTeam)->empty());
    }
    {
        RawResponder responder([](const std::string& request) {
            if (request.rfind("GET /v1/wallet/debug ", 0) == 0) return Ok(R"({"X-GAME-ID":"game-7 ","Accept":"application/json"})");
            if (request.rfind("GET /v1/wallet/coins ", 0) == 0) return Ok(R"({"n":[1,2.5,null]})");
            return Ok(R"({"coins":5,"skin":{"c":"red"}})");
        });
        BGameApi::Api::WalletRestControllerApi wallet(Session<BGameApi::Client>(responder.Base()));
        EXPECT_EQ(wallet.DebugHeaders()->at("X-GAME-ID"), "game-7 ");
        EXPECT_EQ(wallet.GetValue("coins"), nlohmann::json::parse(R"({"n":[1,2.5,null]})")) << "handed over as it came";
        const auto data = wallet.GetData();
        ASSERT_TRUE(data);
        EXPECT_EQ(data->at("skin")["c"], "red");
    }
    {
        const std::string profile = R"("profile":{"userId":"0f8fad5b-d9cb-469f-a165-70867728950e","displayName":"A","avatarIconUrl":"a",)"
                                    R"("avatarIconIndex":1})";
        RawResponder responder(Ok(R"([{"rank":1,"value":90,)" + profile + R"(},{"rank":2,"value":80,)" + profile + "}]"));
        BLeaderboardApi::Api::RankingRestControllerApi api(Session<BLeaderboardApi::Client>(responder.Base()));
        const auto top = api.TopRankingsAsync(BLeaderboardApi::Model::RankingRequest()).Result();
        ASSERT_TRUE(top);
        ASSERT_EQ(top->size(), 2u);
        EXPECT_EQ((*top)[0].Rank, 1);
        EXPECT_EQ((*top)[1].Value, 80);
    }
}

TEST(CompetitionAnswersTest, AnAnswerTheModelsRefuseIsAnUnreadableAnswer) {
    RawResponder responder(Ok(R"([{"type":"ALL_TIME","region":"US","id":"0f8fad5b-d9cb-469f-a165-70867728950e","name":null}])"));
    BLeaderboardApi::Api::LeaderboardRestControllerApi api(Session<BLeaderboardApi::Client>(responder.Base()));
    try {
        api.AllLeaderboards();
        ADD_FAILURE() << "no error";
    } catch (const BLeaderboardApi::Client::ApiException& e) {
        EXPECT_EQ(e.ErrorCode(), 500);
        EXPECT_THAT(e.what(), HasSubstr("name is a required property for Leaderboard and cannot be null"));
    }
    const auto task = api.LeaderboardsByRegionAsync("US");
    EXPECT_THROW(task.Wait(), BLeaderboardApi::Client::ApiException);
}

TEST(CompetitionAnswersTest, StatusesThatAreNoSuccess) {
    {
        RawResponder responder(RawResponder::Response("404 Not Found", "X-Trace: t1\r\n", "no team"));
        BGameApi::Api::MemberRestControllerApi api(Session<BGameApi::Client>(responder.Base()));
        try {
            api.GetMemberList(kTeam);
            ADD_FAILURE() << "no error";
        } catch (const BGameApi::Client::ApiException& e) {
            EXPECT_EQ(e.ErrorCode(), 404);
            EXPECT_STREQ(e.what(), "Error calling GetMemberList: no team");
            EXPECT_EQ(e.ErrorContent(), "no team");
            EXPECT_EQ(e.Headers()->At("X-Trace"), std::vector<std::string>{"t1"});
        }
    }
    {
        RawResponder responder(RawResponder::Response("404 Not Found", "", "gone"));
        BTournamentApi::Api::TournamentRestControllerApi api(Session<BTournamentApi::Client>(responder.Base()));
        try {
            api.LeaveTournamentAsync(kTeam).Wait();
            ADD_FAILURE() << "no error";
        } catch (const BTournamentApi::Client::ApiException& e) {
            EXPECT_EQ(e.ErrorCode(), 404);
            EXPECT_STREQ(e.what(), "Error calling LeaveTournament: gone");
        }
    }
    {
        // Below 400 and no success: no error, and no data.
        RawResponder responder(RawResponder::Response("304 Not Modified", "", ""));
        BGameApi::Api::HelpRestControllerApi help(Session<BGameApi::Client>(responder.Base()));
        EXPECT_EQ(help.GetWeeklyHelpResponseCount(kTeam), 0);
        EXPECT_FALSE(help.GetAllActiveRequestsByTeam(kTeam));
        const auto response = help.GetAllActiveRequestsByTeamWithHttpInfo(kTeam);
        EXPECT_EQ(response.StatusCode(), 304);
    }
    {
        // A factory that lets a 500 pass: the response comes back, its data empty.
        RawResponder responder(RawResponder::Response("500 Internal Server Error", "", "boom"));
        BGameApi::Api::WalletRestControllerApi wallet(Session<BGameApi::Client>(responder.Base()));
        wallet.SetExceptionFactory(BGameApi::Client::ExceptionFactory());
        EXPECT_EQ(wallet.DeleteValueWithHttpInfo("coins").StatusCode(), 500);
        EXPECT_FALSE(wallet.DeleteValue("coins"));
    }
}

TEST(CompetitionAnswersTest, SecurityHeadersFollowWhatTheConfigurationHolds) {
    struct Case {
        std::optional<std::string> token, key, prefix;
        std::vector<std::string> present, absent;
    };
    const std::vector<Case> cases = {
        {"tok", std::nullopt, std::nullopt, {"Authorization: Bearer tok\r\n"}, {"X-GAME-ID"}},
        {"", "k1", std::nullopt, {"X-GAME-ID: k1\r\n"}, {"Authorization"}},
        {std::nullopt, "k1", "game-7", {"X-GAME-ID: game-7 k1\r\n"}, {"Authorization"}},
        {std::nullopt, std::nullopt, std::nullopt, {}, {"Authorization", "X-GAME-ID"}},
    };
    RawResponder responder(Ok("null"));
    for (const auto& c : cases) {
        auto configuration = std::make_shared<BGameApi::Client::Configuration>();
        configuration->SetBasePath(responder.Base());
        configuration->SetAccessToken(c.token);
        if (c.key) configuration->AddApiKey("X-GAME-ID", *c.key);
        if (c.prefix) configuration->AddApiKeyPrefix("X-GAME-ID", *c.prefix);
        BGameApi::Api::WalletRestControllerApi wallet(configuration);
        wallet.GetData();
        const std::string request = responder.Requests().back();
        for (const auto& header : c.present) EXPECT_THAT(request, HasSubstr(header));
        for (const auto& header : c.absent) EXPECT_THAT(request, testing::Not(HasSubstr(header)));
    }
}

TEST(CompetitionAnswersTest, AnEndpointServesThroughItsInterfaces) {
    RawResponder responder(Ok("[]"));
    auto api = std::make_shared<BGameApi::Api::TeamRestControllerApi>(Session<BGameApi::Client>(responder.Base()));
    std::shared_ptr<BGameApi::Api::ITeamRestControllerApi> team = api;
    EXPECT_EQ(team->GetBasePath(), responder.Base());
    EXPECT_TRUE(team->GetTopTeams(0, 20)->empty()) << "the optional region may be left out through the interface too";
    BGameApi::Api::ITeamRestControllerApiAsync& async = *api;
    EXPECT_TRUE(async.GetRandomTeamsAsync(2).Result()->empty());
    ASSERT_EQ(responder.Requests().size(), 2u);
    EXPECT_EQ(responder.Requests()[1].rfind("GET /v1/teams/random?count=2 ", 0), 0u);
}

}  // namespace
}  // namespace rest::competition_test

// Every operation of the game, leaderboard and tournament clients on the wire: each row of
// Operations.h made in all four forms over loopback and compared with the request it must send,
// and once more over a recording transport for the header parameters it is given; then the
// operation names that reach the exception factory, and the required-parameter refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "rest/services/BGameApi/Api/EventLogRestControllerApi.h"
#include "rest/services/BGameApi/Api/MemberRestControllerApi.h"
#include "rest/services/BGameApi/Api/MessageRestControllerApi.h"
#include "rest/services/BGameApi/Api/ParticipationRestControllerApi.h"
#include "rest/services/BGameApi/Api/SessionRestControllerApi.h"
#include "rest/services/BGameApi/Api/TeamRestControllerApi.h"
#include "rest/services/BGameApi/Api/WalletRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/LeaderboardRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/RankingRestControllerApi.h"
#include "rest/services/BLeaderboardApi/Api/ScoreRestControllerApi.h"
#include "testkit/net/RawResponder.h"
#include "tests/rest/competition/Operations.h"

namespace rest::competition_test {
namespace {

// Every row of every client.
const std::vector<OperationCase>& Operations() {
    static const std::vector<OperationCase> cases = [] {
        std::vector<OperationCase> all = GameOperations();
        const auto& ranking = RankingOperations();
        all.insert(all.end(), ranking.begin(), ranking.end());
        return all;
    }();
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

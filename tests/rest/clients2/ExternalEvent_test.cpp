// The external-event client: listing with the game's key and token, storing with basic
// authentication alone, the platform name as one path segment, the refusals, and the models.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rest/core/JsonSettings.h"
#include "rest/services/BExternalEventApi/Api/ExternalEventRestControllerApi.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using namespace BExternalEventApi::Api;
using namespace BExternalEventApi::Model;
using Client = BExternalEventApi::Client;
using testing::HasSubstr;
using wire::Line;

const base::Guid Game = *base::Guid::TryParse("0f8fad5b-d9cb-469f-a165-70867728950e");
const base::Guid User = *base::Guid::TryParse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
ExternalEventRequest Purchase() { return ExternalEventRequest(Game, User, "android", EventData{{"sku", "gems_10"}, {"qty", 2}}); }
const std::string PurchaseJson =
    R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","mobilePlatform":"android",)"
    R"("data":{"qty":2,"sku":"gems_10"}})";
const std::string EventsJson =
    R"([{"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","createdAt":"2026-02-03T04:05:06Z","gameId":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
    R"("userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","platform":"ios","externalPlatformName":"shop","data":{"k":[1]}}])";
const std::string StatusJson = R"({"success":true,"message":"stored"})";

// The session's configuration (token and game key), with a user name and password when given.
std::shared_ptr<Client::Configuration> WithLogin(const std::string& base, std::optional<std::string> user,
                                                 std::optional<std::string> password) {
    auto configuration = wire::SessionConfiguration<Client>(base);
    configuration->SetUsername(std::move(user));
    configuration->SetPassword(std::move(password));
    return configuration;
}

class ExternalEventTest : public ::testing::Test {
protected:
    wire::ScriptedResponder responder;
    ExternalEventRestControllerApi events{WithLogin(responder.Base(), "ann", "s3cret")};
};

TEST_F(ExternalEventTest, EveryOperationOnTheWire) {
    const std::vector<std::string> keyAndToken{"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1"};
    const std::vector<std::string> basic{"Accept: application/json", "Authorization: Basic YW5uOnMzY3JldA==",
                                         "Content-Type: application/json; charset=utf-8"};
    const std::vector<wire::WireRow> rows{
        {"FindExternalEvents", [&] { return EVERY_FORM(events, FindExternalEvents, "shop"); }, Line("GET", "/v1/events/shop"), keyAndToken,
         "", EventsJson},
        {"FindExternalEvents with a blank and a slash", [&] { return EVERY_FORM(events, FindExternalEvents, "my shop/eu"); },
         Line("GET", "/v1/events/my%20shop%2Feu"), keyAndToken, "", "[]"},
        {"FindExternalEvents with an empty name", [&] { return EVERY_FORM(events, FindExternalEvents, ""); }, Line("GET", "/v1/events/"),
         keyAndToken, "", "[]"},
        {"Save", [&] { return EVERY_FORM(events, Save, "shop", Purchase()); }, Line("POST", "/v1/events/shop"), basic, PurchaseJson,
         StatusJson},
    };
    wire::CheckWireTable(responder, rows);
    wire::CheckHeaderParameters<BExternalEventApi::Library>(rows, {&events});
}

TEST_F(ExternalEventTest, SaveSendsBasicAuthenticationAloneAndExactly) {
    struct Row {
        const char* name;
        std::optional<std::string> user, password;
        std::vector<std::string> authorization;
    };
    const std::vector<Row> rows{
        {"both", "ann", "s3cret", {"Authorization: Basic YW5uOnMzY3JldA=="}},
        {"a user name alone", "ann", std::nullopt, {"Authorization: Basic YW5uOg=="}},
        {"a user name and an empty password", "ann", "", {"Authorization: Basic YW5uOg=="}},
        {"a password alone", std::nullopt, "s3cret", {"Authorization: Basic OnMzY3JldA=="}},
        {"UTF-8 and a colon in the password", "zo\xc3\xab", "p\xc3\xa4ss:w", {"Authorization: Basic em/Dqzpww6Rzczp3"}},
        {"neither", std::nullopt, std::nullopt, {}},
        {"two empty texts", "", "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExternalEventRestControllerApi api(WithLogin(responder.Base(), row.user, row.password));
        responder.Answer(StatusJson);
        api.Save("shop", Purchase());
        std::vector<std::string> expected{"Accept: application/json"};
        expected.insert(expected.end(), row.authorization.begin(), row.authorization.end());
        expected.push_back("Content-Type: application/json; charset=utf-8");
        EXPECT_EQ(responder.Requests().back().headers, expected) << "no game key and no token";
    }
}

TEST_F(ExternalEventTest, AMissingRequiredParameterIsRefusedBeforeAnythingIsSent) {
    const std::string when = "' when calling ExternalEventRestControllerApi->";
    const wire::MissingParameterRows rows{
        {EVERY_FORM(events, FindExternalEvents, std::nullopt), "externalPlatformName" + when + "FindExternalEvents"},
        {EVERY_FORM(events, Save, std::nullopt, std::nullopt), "externalPlatformName" + when + "Save"},
        {EVERY_FORM(events, Save, std::nullopt, Purchase()), "externalPlatformName" + when + "Save"},
        {EVERY_FORM(events, Save, "shop", std::nullopt), "externalEventRequest" + when + "Save"},
    };
    wire::ExpectMissingParameters<Client::ApiException>(rows);
    EXPECT_TRUE(responder.Raw().empty());
}

TEST_F(ExternalEventTest, AnswersAreDecoded) {
    responder.Answer(EventsJson);
    const EventList list = events.FindExternalEventsAsync("shop").Result();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id, User);
    EXPECT_EQ(list[0].CreatedAt, base::DateTime(2026, 2, 3, 4, 5, 6, base::DateTimeKind::Utc));
    EXPECT_EQ(list[0].GameId, Game);
    EXPECT_EQ(list[0].Platform, "ios");
    EXPECT_EQ(list[0].ExternalPlatformName, "shop");
    EXPECT_EQ(list[0].Data->at("k").dump(), "[1]");

    responder.Answer(R"({"success":false,"message":null})");
    const StatusResponse refused = events.Save("shop", Purchase());
    EXPECT_FALSE(refused.Success) << "a refusal below 400 is a normal result";
    EXPECT_FALSE(refused.Message);
    responder.Answer(R"({"success":true})");
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { events.Save("shop", Purchase()); }).first, 500) << "the message is required";
    responder.Answer("bad login", "401 Unauthorized");
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { events.SaveAsync("shop", Purchase()).Wait(); }),
              std::make_pair(401, std::string("Error calling Save: bad login")));
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { events.FindExternalEvents("shop"); }),
              std::make_pair(401, std::string("Error calling FindExternalEvents: bad login")));
}

TEST(ExternalEventModelTest, FullConstructorsRefuseTheFirstMissingText) {
    const std::vector<std::pair<std::function<void()>, std::string>> rows{
        {[] { (void)ExternalEventRequest(); }, "mobilePlatform is a required property for ExternalEventRequest"},
        {[] { (void)ExternalEventRequest(Game, User, ""); }, "data is a required property for ExternalEventRequest"},
        {[] { (void)ExternalEventRequest({}, {}, "", EventData{}); }, ""},
        {[] { (void)ExternalEventResponse(); }, "platform is a required property for ExternalEventResponse"},
        {[] { (void)ExternalEventResponse({}, {}, {}, {}, "p"); }, "externalPlatformName is a required property for ExternalEventResponse"},
        {[] { (void)ExternalEventResponse({}, {}, {}, {}, "p", "x"); }, "data is a required property for ExternalEventResponse"},
        {[] { (void)ExternalEventResponse({}, {}, {}, {}, "p", "x", EventData{}); }, ""},
        {[] { (void)StatusResponse(true); }, "message is a required property for StatusResponse"},
        {[] { (void)StatusResponse(false, ""); }, ""},
    };
    for (const auto& [make, expected] : rows)
        EXPECT_EQ(wire::RefusalOf(make), expected.empty() ? "no error" : expected + " and cannot be null");
}

TEST(ExternalEventModelTest, JsonAndText) {
    const auto options = core::ResolveJsonOptions(nullptr);
    EXPECT_EQ(core::ToJsonText(ExternalEventRequest({}, {}, "", EventData{}), options),
              R"({"gameId":"00000000-0000-0000-0000-000000000000","userId":"00000000-0000-0000-0000-000000000000","mobilePlatform":"","data":{}})")
        << "every member written, the all-zero identifiers too";
    EXPECT_EQ(core::ToJsonText(StatusResponse(false, "m"), options), R"({"success":false,"message":"m"})");
    EXPECT_EQ(ExternalEventResponse(User, {}, Game, User, "ios", "shop", EventData{}).ToString(),
              "class ExternalEventResponse {\n  Id: 7c9e6679-7425-40de-944b-e07fc1f90ae7\n  CreatedAt: 01/01/0001 00:00:00\n"
              "  GameId: 0f8fad5b-d9cb-469f-a165-70867728950e\n  UserId: 7c9e6679-7425-40de-944b-e07fc1f90ae7\n  Platform: ios\n"
              "  ExternalPlatformName: shop\n  Data: Map\n}\n");
    EXPECT_THAT(StatusResponse(true, "ok").ToJson(), HasSubstr("\"success\": true,\n  \"message\": \"ok\""));
    wire::UnderBothNullDefaults([](const core::JsonOptions& options) {
        const ExternalEventRequest back = wire::RoundTrip(Purchase(), options);
        EXPECT_EQ(back.GameId, Game);
        EXPECT_EQ(back.Data->at("sku"), "gems_10");
        EXPECT_THROW(core::FromJsonText<ExternalEventRequest>(R"({"gameId":"0f8fad5b-d9cb-469f-a165-70867728950e","mobilePlatform":"a","data":{}})",
                                                              options),
                     core::JsonError)
            << "the user id is required";
    });
}

}  // namespace
}  // namespace rest

// The activity client: its four operations on the wire over loopback, with everything in the
// query and no body, and the refusals before anything is sent.
#include <gtest/gtest.h>

#include "rest/services/BActivityApi/Api/ActivityRestControllerApi.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using BActivityApi::Api::ActivityRestControllerApi;
using Client = BActivityApi::Client;
using wire::Line;

class ActivityTest : public ::testing::Test {
protected:
    wire::ScriptedResponder responder;
    ActivityRestControllerApi activities{wire::SessionConfiguration<Client>(responder.Base())};
};

TEST_F(ActivityTest, EveryOperationOnTheWire) {
    const std::vector<std::string> headers{"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1"};
    auto& a = activities;
    const std::vector<wire::WireRow> rows{
        {"Create", [&] { return EVERY_FORM(a, Create, "level start", "{\"n\":1}"); },
         Line("POST", "/v1.0.8/activities?name=level%20start&data=%7B%22n%22%3A1%7D"), headers, "", "created"},
        {"Create1", [&] { return EVERY_FORM(a, Create1, "win", "3"); }, Line("POST", "/v2/activities?name=win&data=3"), headers, "",
         "created"},
        {"Save", [&] { return EVERY_FORM(a, Save, "dev-1", "win", "3"); },
         Line("POST", "/v1.0.8/activities/save?deviceId=dev-1&name=win&data=3"), headers, "", "saved"},
        {"Save1", [&] { return EVERY_FORM(a, Save1, "dev 1", "a&b", ""); },
         Line("POST", "/v2/activities/save?deviceId=dev%201&name=a%26b&data="), headers, "", "saved"},
        {"Create with empty texts", [&] { return EVERY_FORM(a, Create, "", ""); }, Line("POST", "/v1.0.8/activities?name=&data="),
         headers, "", "created"},
    };
    wire::CheckWireTable(responder, rows);
    wire::CheckHeaderParameters<BActivityApi::Library>(rows, {&activities});
}

TEST_F(ActivityTest, AMissingRequiredParameterIsRefusedBeforeAnythingIsSent) {
    auto& a = activities;
    const std::string when = "' when calling ActivityRestControllerApi->";
    const wire::MissingParameterRows rows{
        {EVERY_FORM(a, Create, std::nullopt, std::nullopt), "name" + when + "Create"},
        {EVERY_FORM(a, Create, "n", std::nullopt), "data" + when + "Create"},
        {EVERY_FORM(a, Create1, std::nullopt, "d"), "name" + when + "Create1"},
        {EVERY_FORM(a, Create1, "n", std::nullopt), "data" + when + "Create1"},
        {EVERY_FORM(a, Save, std::nullopt, std::nullopt, std::nullopt), "deviceId" + when + "Save"},
        {EVERY_FORM(a, Save, "dev", std::nullopt, "d"), "name" + when + "Save"},
        {EVERY_FORM(a, Save, "dev", "n", std::nullopt), "data" + when + "Save"},
        {EVERY_FORM(a, Save1, std::nullopt, "n", "d"), "deviceId" + when + "Save1"},
        {EVERY_FORM(a, Save1, "dev", std::nullopt, std::nullopt), "name" + when + "Save1"},
        {EVERY_FORM(a, Save1, "dev", "n", std::nullopt), "data" + when + "Save1"},
    };
    wire::ExpectMissingParameters<Client::ApiException>(rows);
    EXPECT_TRUE(responder.Raw().empty());
}

TEST_F(ActivityTest, GoldenRequestAndTextAnswers) {
    responder.Answer(R"({"ok":true})");
    const auto response = activities.Save1WithHttpInfoAsync("dev 1", "a&b", "").Result();
    EXPECT_EQ(response.Data(), R"({"ok":true})") << "the body as it came, unparsed";
    ASSERT_EQ(responder.Raw().size(), 1u);
    EXPECT_EQ(responder.Raw()[0], responder.Head("POST /v2/activities/save?deviceId=dev%201&name=a%26b&data= HTTP/1.1") +
                                      "Accept: application/json\r\nX-GAME-ID: game-7 \r\nAuthorization: Bearer tok-1\r\n"
                                      "Content-Length: 0\r\n\r\n");

    responder.Answer("nope", "403 Forbidden");
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { activities.Create1Async("n", "d").Wait(); }),
              std::make_pair(403, std::string("Error calling Create1: nope")));
    responder.Answer("elsewhere", "302 Found", "");  // no Location: not followed
    const auto moved = activities.CreateWithHttpInfo("n", "d");
    EXPECT_EQ(moved.StatusCode(), 302);
    EXPECT_EQ(activities.Save("dev", "n", "d"), "") << "a redirect is no error and gives no data";
}

TEST_F(ActivityTest, ConfigurationWithoutCredentialsSendsNoSecurityHeader) {
    ActivityRestControllerApi bare(wire::SessionConfiguration<Client>(responder.Base(), "", ""));
    responder.Answer("ok");
    EXPECT_EQ(bare.Create("n", "d"), "ok");
    ASSERT_EQ(responder.Requests().size(), 1u);
    EXPECT_EQ(responder.Requests()[0].headers, std::vector<std::string>{"Accept: application/json"});
}

}  // namespace
}  // namespace rest

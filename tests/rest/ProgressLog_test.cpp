// The level-progress client on the endpoint and model frame: the record the game posts for every
// level won, byte for byte on loopback, and the record's own JSON and text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rest/core/JsonSettings.h"
#include "rest/services/BLevelApi/Api/ProgressLogRestControllerV2Api.h"
#include "testkit/net/RawResponder.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using BLevelApi::Api::ProgressLogRestControllerV2Api;
using BLevelApi::Model::ProgressLogRequest;
using Client = BLevelApi::Client;
using testing::HasSubstr;
using LevelType = ProgressLogRequest::LevelTypeEnum;
using Platform = ProgressLogRequest::PlatformEnum;

// The sample shared by most tests: six texts set and the platform none, so the bodies expected on
// the wire have no "platform" key. It comes back by value, so a test can change its own copy.
ProgressLogRequest Record() {
    return ProgressLogRequest(12, LevelType::TYPE2, std::nullopt, "organic", "spring", "store", "dev-1", "ad-9", "2.1.0");
}

TEST(ProgressLogTest, GoldenRequestOnTheWire) {
    // The quotation marks belong to the body bytes. That lets the checks below tell a raw text
    // result from a decoded JSON string, which would come back as saved without them.
    testkit::RawResponder responder(testkit::RawResponder::Response("201 Created", "Content-Type: text/plain\r\n", "\"saved\""));
    ProgressLogRestControllerV2Api api(wire::SessionConfiguration<Client>(responder.Base()));

    const auto response = api.SubmitProgressWithHttpInfoAsync(Record()).Result();

    // The order of members is compared too: levelType stands before level, although the
    // constructor takes the level first. Content-Length below is computed from this string, so the
    // two stay in step when it is edited.
    const std::string body =
        R"({"levelType":"TYPE_2","level":12,"network":"organic","campaign":"spring","channel":"store","deviceId":"dev-1",)"
        R"("vendorAdId":"ad-9","appVersion":"2.1.0"})";
    // An assertion rather than an expectation, because the next check reads element 0 and would
    // run past the end of an empty list.
    ASSERT_EQ(responder.Requests().size(), 1u);
    // The comparison covers header order and spacing, including the blank after game-7 and the
    // escaped slash in the user agent. The port is read from the responder, since the Host line
    // repeats it.
    EXPECT_EQ(responder.Requests()[0],
              "POST /v2/progress HTTP/1.1\r\n"
              "Host: 127.0.0.1:" + std::to_string(responder.port()) + "\r\n"
              "User-Agent: OpenAPI-Generator%2F1.0.0%2Fcpp\r\n"
              "Accept: application/json\r\n"
              "X-GAME-ID: game-7 \r\n"
              "Authorization: Bearer tok-1\r\n"
              "Content-Type: application/json; charset=utf-8\r\n"
              "Content-Length: " + std::to_string(body.size()) + "\r\n"
              "\r\n" + body);
    EXPECT_EQ(response.StatusCode(), 201);
    EXPECT_EQ(response.Data(), "\"saved\"") << "a text result is the body as it came";
    // These two calls raise the count from 1 to 3. They run in this order, so request 1 below is
    // the synchronous one.
    EXPECT_EQ(api.SubmitProgress(Record()), "\"saved\"");
    EXPECT_EQ(api.SubmitProgressAsync(Record()).Result(), "\"saved\"");
    EXPECT_EQ(responder.Requests().size(), 3u);
    EXPECT_EQ(responder.Requests()[1], responder.Requests()[0]) << "the synchronous form sends the same request";
}

TEST(ProgressLogTest, EveryFormOnTheWireAndEveryFormRefusesAMissingRecord) {
    wire::ScriptedResponder responder;
    ProgressLogRestControllerV2Api api(wire::SessionConfiguration<Client>(responder.Base()));
    const std::string body =
        R"({"levelType":"TYPE_2","level":12,"network":"organic","campaign":"spring","channel":"store","deviceId":"dev-1",)"
        R"("vendorAdId":"ad-9","appVersion":"2.1.0"})";
    // One row holds the operation's name, its calls, the request line, the headers, the body and
    // the expected result. The calls sit in a lambda, so building the row sends nothing. It
    // captures api by reference, so api has to outlive the rows.
    const std::vector<wire::WireRow> rows{{"SubmitProgress", [&] { return EVERY_FORM(api, SubmitProgress, Record()); },
                                           wire::Line("POST", "/v2/progress"),
                                           {"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1",
                                            "Content-Type: application/json; charset=utf-8"},
                                           body, "\"saved\""}};
    wire::CheckWireTable(responder, rows);
    // The baseline is taken after the table has sent its requests. The refused calls that follow
    // must leave this number as it is.
    const auto sent = responder.Raw().size();
    // The same refusal is expected from each form the macro yields, with code and message compared
    // as one pair.
    for (const auto& form : EVERY_FORM(api, SubmitProgress, std::nullopt))
        EXPECT_EQ(wire::ErrorOf<Client::ApiException>(form),
                  std::make_pair(400, std::string("Missing required parameter 'progressLogRequest' when calling "
                                                  "ProgressLogRestControllerV2Api->SubmitProgress")));
    EXPECT_EQ(responder.Raw().size(), sent);
    // The first lambda lets the helper read the current request count when it needs it. Just the
    // asynchronous forms go in here, unlike the table above.
    wire::ExpectCanceledByTheCaller([&] { return responder.Raw().size(); },
                                    {{"SubmitProgress", ASYNC_FORMS(api, SubmitProgress, Record())}});
    wire::CheckHeaderParameters<BLevelApi::Library>(rows, {&api});
}

TEST(ProgressLogTest, AMissingRecordIsRefusedBeforeAnythingIsSent) {
    testkit::RawResponder responder(testkit::RawResponder::Response("201 Created", "", ""));
    ProgressLogRestControllerV2Api api(wire::SessionConfiguration<Client>(responder.Base()));
    const std::string message = "Missing required parameter 'progressLogRequest' when calling ProgressLogRestControllerV2Api->SubmitProgress";

    // Declared outside the assertion because the macro puts its statement in a scope of its own,
    // and the task is still needed for the checks below.
    base::Task<Client::ApiResponse<std::string>> task;
    // The refusal has to be stored in the task, not thrown by the call. If the call did throw,
    // task would remain default-constructed, so the test stops here instead of waiting on it.
    ASSERT_NO_THROW(task = api.SubmitProgressWithHttpInfoAsync(std::nullopt)) << "the asynchronous form never raises";
    try {
        task.Wait();
        // Reached when Wait returns normally. Without this line a call that went through would
        // skip the catch block and pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const Client::ApiException& e) {
        // The responder is set to answer 201, so a 400 can only have been made by the client
        // itself.
        EXPECT_EQ(e.ErrorCode(), 400);
        EXPECT_EQ(e.what(), message);
    }
    // Waiting has already rethrown the error once; the task must still report the fault
    // afterwards.
    EXPECT_TRUE(task.IsFaulted());
    try {
        // The synchronous form has no task to carry the error, so it leaves the call directly,
        // with the same code and message.
        api.SubmitProgress(std::nullopt);
        ADD_FAILURE() << "no error";
    } catch (const Client::ApiException& e) {
        EXPECT_EQ(e.ErrorCode(), 400);
        EXPECT_EQ(e.what(), message);
    }
    // Checked last so that it covers both forms: a request from either would be in this list.
    EXPECT_TRUE(responder.Requests().empty());
}

TEST(ProgressLogTest, AnErrorAnswerEndsTheCallWithTheFactorysException) {
    testkit::RawResponder responder(testkit::RawResponder::Response("409 Conflict", "X-Reason: duplicate\r\n", "already logged"));
    ProgressLogRestControllerV2Api api(wire::SessionConfiguration<Client>(responder.Base()));

    // The expected message is the operation's name followed by the body, "already logged". The
    // helper is also given the bare body and the X-Reason header, so the exception must keep the
    // parts of the answer as well as the text.
    wire::ExpectErrorAnswer<Client::ApiException>([&] { api.SubmitProgressWithHttpInfoAsync(Record()).Wait(); }, 409,
                                                  "Error calling SubmitProgress: already logged", "already logged", "X-Reason",
                                                  "duplicate");
}

TEST(ProgressLogTest, RecordConstructorRefusesTheFirstMissingText) {
    // Runs a constructor and returns the ParamName of its refusal. The constructor puts a whole
    // sentence there, which is why the expectations compare full texts. Another type of exception
    // is not caught and fails the test.
    const auto refusal = [](auto make) {
        try {
            make();
        } catch (const core::MissingArgumentError& e) {
            return e.ParamName();
        }
        return std::string("no error");
    };
    // With all six texts missing the report names network, the first of them in constructor order.
    EXPECT_EQ(refusal([] { ProgressLogRequest(); }), "network is a required property for ProgressLogRequest and cannot be null");
    // A channel is given while network and campaign are not, so the answer still has to be the
    // earlier of the missing ones.
    EXPECT_EQ(refusal([] { ProgressLogRequest(1, LevelType::TYPE1, std::nullopt, std::nullopt, std::nullopt, "c"); }),
              "network is a required property for ProgressLogRequest and cannot be null");
    struct Case {
        int missing;  // which of the six texts is none
        const char* name;
    };
    for (const Case c : {Case{0, "network"}, Case{1, "campaign"}, Case{2, "channel"}, Case{3, "deviceId"}, Case{4, "vendorAdId"},
                         Case{5, "appVersion"}}) {
        // Built anew for each case so that exactly one text is none. For Case{2, "channel"} the
        // entry "ch" is reset and the other five stay set, so the refusal can name nothing but
        // channel.
        std::array<std::optional<std::string>, 6> texts{"n", "c", "ch", "d", "v", "a"};
        texts[c.missing].reset();
        EXPECT_EQ(refusal([&] { ProgressLogRequest(0, LevelType::TYPE1, std::nullopt, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]); }),
                  std::string(c.name) + " is a required property for ProgressLogRequest and cannot be null");
    }
    // None and empty are different here: the constructor refuses a missing text but accepts one of
    // length zero.
    const ProgressLogRequest empty(0, LevelType::TYPE1, std::nullopt, "", "", "", "", "", "");
    EXPECT_EQ(empty.Network, "") << "an empty text passes";
}

TEST(ProgressLogTest, RecordJsonAndText) {
    const ProgressLogRequest onlyTexts(0, LevelType::TYPE1, std::nullopt, "n", "c", "ch", "d", "v", "a");
    EXPECT_EQ(core::ToJsonText(onlyTexts, core::ResolveJsonOptions(nullptr)),
              R"({"levelType":"TYPE_1","level":0,"network":"n","campaign":"c","channel":"ch","deviceId":"d","vendorAdId":"v","appVersion":"a"})")
        << "required members are written at their zero value, an absent platform is not";
    ProgressLogRequest android = Record();
    android.Platform = Platform::ANDROID;
    android.LevelType = LevelType::TYPE5;
    // ToJson writes indented text, two spaces a level, unlike the compact form above. A platform
    // that is set goes between levelType and level.
    EXPECT_THAT(android.ToJson(), HasSubstr("{\n  \"levelType\": \"TYPE_5\",\n  \"platform\": \"ANDROID\",\n  \"level\": 12,\n"));
    // The text form has its own order and names: Level comes before LevelType, and the enumeration
    // prints as TYPE5, not as the wire string TYPE_5.
    EXPECT_EQ(android.ToString(),
              "class ProgressLogRequest {\n"
              "  Level: 12\n"
              "  LevelType: TYPE5\n"
              "  Platform: ANDROID\n"
              "  Network: organic\n"
              "  Campaign: spring\n"
              "  Channel: store\n"
              "  DeviceId: dev-1\n"
              "  VendorAdId: ad-9\n"
              "  AppVersion: 2.1.0\n"
              "}\n");
    // An absent platform keeps its line with nothing after the colon and blank, whereas the JSON
    // drops the member.
    EXPECT_THAT(Record().ToString(), HasSubstr("  LevelType: TYPE2\n  Platform: \n  Network: organic\n"));
    EXPECT_TRUE(Record().Validate(core::ValidationContext{}).empty());
    // The wire strings carry an underscore that the enumerators lack, so each pair is spelled out.
    // Each value is written and read back, which catches a mapping that is right in one direction
    // only.
    for (const auto& [type, wire] : {std::pair{LevelType::TYPE1, "TYPE_1"}, std::pair{LevelType::TYPE2, "TYPE_2"}, std::pair{LevelType::TYPE3, "TYPE_3"},
                                     std::pair{LevelType::TYPE4, "TYPE_4"}, std::pair{LevelType::TYPE5, "TYPE_5"}}) {
        SCOPED_TRACE(wire);
        ProgressLogRequest one = Record();
        one.LevelType = type;
        const std::string json = core::ToJsonText(one, core::ResolveJsonOptions(nullptr));
        // The std::string is needed: two character pointers cannot be joined with +, and wire is
        // one.
        EXPECT_THAT(json, HasSubstr(std::string(R"("levelType":")") + wire + "\""));
        EXPECT_EQ(core::FromJsonText<ProgressLogRequest>(json, core::ResolveJsonOptions(nullptr)).LevelType, type);
    }
}

TEST(ProgressLogTest, RecordRoundTripsUnderBothDefaults) {
    // Before the session installs its defaults (nulls written) and after (nulls left out).
    for (const auto nulls : {core::NullValueHandling::Include, core::NullValueHandling::Ignore}) {
        SCOPED_TRACE(static_cast<int>(nulls));
        // NullValues is overwritten in the next line, so both settings are tested whatever
        // defaults are in force when this test runs.
        core::JsonOptions options = core::ResolveJsonOptions(nullptr);
        options.NullValues = nulls;
        ProgressLogRequest sent = Record();
        // Record() has no platform, so one is set here to take the optional member through the
        // round trip too.
        sent.Platform = Platform::IOS;
        const auto read = core::FromJsonText<ProgressLogRequest>(core::ToJsonText(sent, options), options);
        EXPECT_EQ(read.Level, 12);
        EXPECT_EQ(read.LevelType, LevelType::TYPE2);
        EXPECT_EQ(read.Platform, Platform::IOS);
        EXPECT_EQ(read.Network, "organic");
        EXPECT_EQ(read.Campaign, "spring");
        EXPECT_EQ(read.AppVersion, "2.1.0");

        // A setter checks nothing: a required text set to none is written as null, or left out.
        sent.Campaign.reset();
        const std::string text = core::ToJsonText(sent, options);
        if (nulls == core::NullValueHandling::Include) {
            EXPECT_THAT(text, HasSubstr("\"campaign\":null"));
            // The required check asks whether the key is there, not whether it has a value.
            // "campaign":null therefore passes and leaves Campaign empty.
            EXPECT_FALSE(core::FromJsonText<ProgressLogRequest>(text, options).Campaign)
                << "read through the reading constructor: a null required text is taken";
        } else {
            // With nulls left out the key is gone, so a record that was written without complaint
            // cannot be read back.
            EXPECT_THAT(text, testing::Not(HasSubstr("campaign")));
            EXPECT_THROW(core::FromJsonText<ProgressLogRequest>(text, options), core::JsonError) << "and then it is missing";
        }
    }
}

TEST(ProgressLogTest, ReadingChecksRequiredMembersAndEnumerationStrings) {
    const auto options = core::ResolveJsonOptions(nullptr);
    // Returns the reader's message, or "no error" when the text is accepted. The record itself is
    // dropped, since these checks look at acceptance alone.
    const auto error = [&](std::string_view text) {
        try {
            core::FromJsonText<ProgressLogRequest>(text, options);
        } catch (const core::JsonError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The level must stay first in this list, because a case below removes it by cutting at the
    // first comma.
    const std::string all = R"("level":1,"network":null,"campaign":null,"channel":null,"deviceId":null,"vendorAdId":null,"appVersion":null)";
    // The baseline: null texts are accepted, so each failure below comes from the one thing
    // changed in it.
    EXPECT_EQ(error("{\"levelType\":\"TYPE_3\"," + all + "}"), "no error");
    EXPECT_THAT(error("{" + all + "}"), HasSubstr("Required property 'levelType' not found in JSON."));
    // Everything up to and including the first comma, "level":1, is cut off, so the rest starts at
    // "network":null.
    EXPECT_THAT(error(R"({"levelType":"TYPE_3",)" + all.substr(all.find(',') + 1) + "}"), HasSubstr("Required property 'level' not found in JSON."));
    // TYPE3 is the enumerator's name in the code; the reader takes the wire string TYPE_3 and not
    // this one.
    EXPECT_THAT(error(R"({"levelType":"TYPE3",)" + all + "}"), HasSubstr("enumeration"));
    // The platform may be absent, but one that is present has to be a known string.
    EXPECT_THAT(error(R"({"levelType":"TYPE_3","platform":"WINDOWS",)" + all + "}"), HasSubstr("enumeration"));
}

}  // namespace
}  // namespace rest

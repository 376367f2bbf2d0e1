// The cross-promotion client: its eight operations on the wire over loopback, none with a body;
// the refusal before anything is sent; and the six models, all read through their full
// constructors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rest/core/JsonSettings.h"
#include "rest/services/BCrossPromotionApi/Api/CrossPromotionRestControllerV2Api.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using namespace BCrossPromotionApi::Api;
using namespace BCrossPromotionApi::Model;
using Client = BCrossPromotionApi::Client;
using testing::HasSubstr;
using wire::Line;
using Status = CrossPromotion::StatusEnum;
using Language = CrossPromotionInfo::LanguageEnum;

// Has to be defined before G and the JSON samples below, which are built from it; objects in one
// file are initialised in the order they are defined.
const base::Guid GameId = *base::Guid::TryParse("0f8fad5b-d9cb-469f-a165-70867728950e");
const std::string G = GameId.ToString();
const std::string GameJson = R"({"id":")" + G + R"(","name":"Puzzles","description":"one-screen puzzles"})";
// Here game is a plain text, while the promotion's member of the same name is an object. The order
// of the members matters, as these samples are also compared with what the models write back.
const std::string UserJson = R"({"region":"US","platform":"ANDROID","id":")" + G +
                             R"(","username":"u","deviceId":"d","vendorAdId":"v","game":"g",)"
                             R"("profile":{"displayName":"Ann","avatarIconUrl":"a.png"},"gameData":{"lvl":4},"shard":3})";
// The outer status, type and id stand ahead of the nested objects. With() changes the first match
// it finds, so this order is what makes it reach the promotion's own id and not the one inside
// source.
const std::string PromotionJson =
    R"({"status":"REWARDED","type":"TYPE_2","id":")" + G + R"(","source":)" + GameJson + R"(,"game":)" + GameJson + R"(,"user":)" + UserJson + "}";
const std::string InfoJson = R"({"language":"ZH_HANS","platform":"IOS","status":"LAUNCHED","id":")" + G + R"(","source":)" + GameJson +
                             R"(,"game":)" + GameJson + R"(,"displayName":"Try it","iconUrl":"i.png","trackerUrl":"https://t/x","icons":{"64":"s.png"}})";

// The JSON with one member's value replaced, or the member removed when `value` is empty.
std::string With(std::string json, const std::string& member, const std::string& value) {
    // The quotes and the colon make the match exact: "user": is not found inside "username":.
    const std::string key = "\"" + member + "\":";
    // The member has to occur in the text. Where the name occurs more than once, the first is
    // taken.
    const std::size_t at = json.find(key);
    std::size_t end = at + key.size();
    // Walks to the end of the value. Commas inside a nested object or list are passed over because
    // the depth is above zero there. For icons, the value {"64":"s.png"} takes the depth to 1 and
    // back to 0, and the brace that closes the whole text ends the walk. Quotes are not tracked,
    // so a text value should hold no comma, brace or bracket.
    for (int depth = 0; end < json.size(); ++end) {
        const char c = json[end];
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
            // A closing bracket at depth zero belongs to the enclosing object, which means the
            // value was its last member.
            if (depth == 0) break;
            --depth;
        }
        if (c == ',' && depth == 0) break;
    }
    // The key stays and just the value is exchanged, so the replacement has to be JSON itself,
    // quotes included, such as "\"CLOSED\"".
    if (!value.empty()) return json.replace(at + key.size(), end - at - key.size(), value);
    // Exactly one comma goes with the member, so the rest stays well-formed. Removing a from
    // {"a":1,"b":2} takes the comma after it and leaves {"b":2}; removing b, the last one, takes
    // the comma before it and leaves {"a":1}.
    if (json[end] == ',') ++end;
    else if (json[at - 1] == ',') return json.erase(at - 1, end - at + 1);
    return json.erase(at, end - at);
}

// The four forms of an operation without a result (their asynchronous forms give no value).
#define EVERY_VOID_FORM(api, Operation, ...)                                                                            \
    ::rest::wire::Forms {                                                                                               \
        [&] { (api).Operation(__VA_ARGS__); }, [&] { (void)(api).Operation##WithHttpInfo(__VA_ARGS__); },              \
            [&] { ::rest::wire::Started([&] { return (api).Operation##Async(__VA_ARGS__); }).Wait(); },                 \
            [&] { (void)::rest::wire::Started([&] { return (api).Operation##WithHttpInfoAsync(__VA_ARGS__); }).Result(); } \
    }

class CrossPromotionTest : public ::testing::Test {
protected:
    // Kept above promotions, whose configuration needs the responder's address.
    wire::ScriptedResponder responder;
    CrossPromotionRestControllerV2Api promotions{wire::SessionConfiguration<Client>(responder.Base())};
};

TEST_F(CrossPromotionTest, EveryOperationOnTheWire) {
    // Nothing is consumed, so no operation sends a Content-Type or a body, whatever its verb.
    const std::vector<std::string> headers{"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1"};
    auto& p = promotions;
    const std::string zero = "00000000-0000-0000-0000-000000000000";
    // An all-zero game is a value like any other: it is sent in the query and not refused as
    // missing. The device is escaped into one path segment, so "dev 1/x" becomes dev%201%2Fx, and
    // an empty one leaves the path ending in a slash. Delete and Launch have no result, so they
    // use the form macro above and get an empty answer.
    const std::vector<wire::WireRow> rows{
        {"Award", [&] { return EVERY_FORM(p, Award, GameId); }, Line("PUT", "/v2/cross-promotions/award?game=" + G), headers, "",
         PromotionJson},
        {"Award of the all-zero game", [&] { return EVERY_FORM(p, Award, base::Guid()); }, Line("PUT", "/v2/cross-promotions/award?game=" + zero),
         headers, "", PromotionJson},
        {"AwardTargetGame", [&] { return EVERY_FORM(p, AwardTargetGame); }, Line("PUT", "/v2/cross-promotions/award-target"), headers, "",
         PromotionJson},
        {"Create", [&] { return EVERY_FORM(p, Create, base::Guid()); }, Line("POST", "/v2/cross-promotions?game=" + zero), headers, "",
         PromotionJson},
        {"Delete", [&] { return EVERY_VOID_FORM(p, Delete, GameId); }, Line("DELETE", "/v2/cross-promotions?game=" + G), headers, "", ""},
        {"FindAll", [&] { return EVERY_FORM(p, FindAll); }, Line("GET", "/v2/cross-promotions"), headers, "", "[" + PromotionJson + "]"},
        {"Launch", [&] { return EVERY_VOID_FORM(p, Launch); }, Line("PUT", "/v2/cross-promotions/launch"), headers, "", ""},
        {"ListCrossPromotionInfos", [&] { return EVERY_FORM(p, ListCrossPromotionInfos); }, Line("GET", "/v2/cross-promotions/promotions"),
         headers, "", "[" + InfoJson + "]"},
        {"ListenEvents", [&] { return EVERY_FORM(p, ListenEvents, "dev 1/x"); }, Line("GET", "/v2/cross-promotions/listen/dev%201%2Fx"),
         headers, "", R"({"timeout":30000})"},
        {"ListenEvents with an empty device", [&] { return EVERY_FORM(p, ListenEvents, ""); }, Line("GET", "/v2/cross-promotions/listen/"),
         headers, "", "{}"},
    };
    wire::CheckWireTable(responder, rows);
    wire::CheckHeaderParameters<BCrossPromotionApi::Library>(rows, {&promotions});
}

TEST_F(CrossPromotionTest, AMissingDeviceIsRefusedBeforeAnythingIsSent) {
    // The device is a text that can be none, which is refused; an empty one is sent, as the table
    // above shows. The game identifiers need no such row because even a default one goes out.
    wire::ExpectMissingParameters<Client::ApiException>(
        {{EVERY_FORM(promotions, ListenEvents, std::nullopt), "deviceId' when calling CrossPromotionRestControllerV2Api->ListenEvents"}});
    EXPECT_TRUE(responder.Raw().empty());
}

TEST_F(CrossPromotionTest, AnswersAndErrors) {
    responder.Answer("[" + PromotionJson + "]");
    const PromotionList all = promotions.FindAllAsync().Result();
    // Guards the indexing of the first promotion below.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Status, Status::REWARDED);
    // The wire's TYPE_2 is the enumerator TYPE2, without the underscore.
    EXPECT_EQ(all[0].Type, CrossPromotion::TypeEnum::TYPE2);
    EXPECT_EQ(all[0].Source->Name, "Puzzles");
    EXPECT_EQ(all[0].User->Profile->DisplayName, "Ann");
    EXPECT_EQ(all[0].User->Shard, 3);

    responder.Answer(R"({"timeout":30000})");
    EXPECT_EQ(promotions.ListenEvents("d").Timeout, 30000);

    for (const char* operation : {"Delete", "Launch"}) {
        SCOPED_TRACE(operation);
        // One answer serves both calls below, the blocking one and the asynchronous one, and both
        // must report the same code and message.
        responder.Answer("gone", "404 Not Found");
        const bool del = std::string(operation) == "Delete";
        EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { del ? promotions.Delete(GameId) : promotions.Launch(); }),
                  std::make_pair(404, "Error calling " + std::string(operation) + ": gone"));
        // The asynchronous form reports its error when the task is waited for, so Wait() has to be
        // inside the lambda that ErrorOf runs.
        EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { (del ? promotions.DeleteAsync(GameId) : promotions.LaunchAsync()).Wait(); }),
                  std::make_pair(404, "Error calling " + std::string(operation) + ": gone"));
    }
    // The responder is given no error status, so the 500 comes from the client failing to read the
    // body.
    responder.Answer(With(PromotionJson, "status", "\"CLOSED\""));
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { promotions.Award(GameId); }).first, 500) << "a status outside the four";

    CrossPromotionRestControllerV2Api bare(wire::SessionConfiguration<Client>(responder.Base(), "", ""));
    // An empty body is enough for an operation that has no result to read.
    responder.Answer("");
    bare.Launch();
    EXPECT_EQ(responder.Requests().back().headers, std::vector<std::string>{"Accept: application/json"});
}

// Read through the full constructor: a missing or null model, text or map fails at its test;
// a missing value-typed member fails through the required flag.
TEST(CrossPromotionModelTest, ReadingRefusesWhatTheFullConstructorRefuses) {
    wire::UnderBothNullDefaults([](const core::JsonOptions& options) {
        // Turns a reading into text: the message of a JsonError, or "no error" when it succeeds.
        // Another kind of exception is not caught here and would fail the test.
        const auto refusal = [&](auto read) {
            try {
                read();
            } catch (const core::JsonError& e) {
                return std::string(e.what());
            }
            return std::string("no error");
        };
        // The text is captured by copy because the returned lambda runs after the parameter is
        // gone; the options are held by reference, as they outlive the whole table.
        const auto info = [&](const std::string& json) { return [&options, json] { core::FromJsonText<CrossPromotionInfo>(json, options); }; };
        const auto promotion = [&](const std::string& json) { return [&options, json] { core::FromJsonText<CrossPromotion>(json, options); }; };
        const auto user = [&](const std::string& json) { return [&options, json] { core::FromJsonText<User>(json, options); }; };
        // An absent icons and a null one give the same message, since both reach the constructor
        // as missing. An absent language, type or shard is caught by the required flag instead and
        // has its own wording, while a null id fails in reading the identifier.
        const std::vector<std::pair<std::function<void()>, std::string>> rows{
            {info(With(InfoJson, "icons", "")), "icons is a required property for CrossPromotionInfo"},
            {info(With(InfoJson, "icons", "null")), "icons is a required property for CrossPromotionInfo"},
            {info(With(InfoJson, "displayName", "null")), "displayName is a required property for CrossPromotionInfo"},
            {info(With(InfoJson, "language", "")), "Required property 'language'"},
            {promotion(With(PromotionJson, "user", "null")), "user is a required property for CrossPromotion"},
            {promotion(With(PromotionJson, "source", "")), "source is a required property for CrossPromotion"},
            {promotion(With(PromotionJson, "id", "null")), "identifier"},
            {promotion(With(PromotionJson, "type", "")), "Required property 'type'"},
            {user(With(UserJson, "shard", "")), "Required property 'shard'"},
            {user(With(UserJson, "profile", "null")), "profile is a required property for User"},
            {user(With(UserJson, "gameData", "")), "gameData is a required property for User"},
            {[&] { core::FromJsonText<Game>(R"({"id":")" + G + R"(","name":"n","description":null})", options); },
             "description is a required property for Game"},
            {[&] { core::FromJsonText<Profile>(R"({"displayName":"n"})", options); }, "avatarIconUrl is a required property for Profile"},
        };
        // A substring is enough, as the reader's message may hold more than the expected part.
        for (const auto& [read, expected] : rows) EXPECT_THAT(refusal(read), HasSubstr(expected));
    });
}

TEST(CrossPromotionModelTest, ReadingAndWritingBack) {
    wire::UnderBothNullDefaults([](const core::JsonOptions& options) {
        const auto info = core::FromJsonText<CrossPromotionInfo>(InfoJson, options);
        EXPECT_EQ(info.Language, Language::ZHHANS);
        // Pins the enumerator's number as well as its name, so a reordering of the enum is
        // noticed.
        EXPECT_EQ(static_cast<int>(info.Language), 4);
        EXPECT_EQ(info.Status, CrossPromotionInfo::StatusEnum::LAUNCHED);
        // Equal text shows that no member was lost, reordered or written in another form.
        EXPECT_EQ(core::ToJsonText(info, options), InfoJson);
        EXPECT_THAT(info.ToString(), HasSubstr("  Language: ZHHANS\n"));
        // An empty map is accepted, in contrast to the absent and null ones refused in the test
        // above.
        EXPECT_TRUE(core::FromJsonText<CrossPromotionInfo>(With(InfoJson, "icons", "{}"), options).Icons->empty());

        const auto promotion = core::FromJsonText<CrossPromotion>(PromotionJson, options);
        EXPECT_EQ(core::ToJsonText(promotion, options), PromotionJson);

        // The platform is the user's optional member: absent or null, it is read as none, where
        // the other members tested are refused.
        const auto noPlatform = core::FromJsonText<User>(With(UserJson, "platform", ""), options);
        EXPECT_FALSE(noPlatform.Platform);
        // Runs under both null settings, so the member is left out even where nulls are included.
        EXPECT_EQ(core::ToJsonText(noPlatform, options), With(UserJson, "platform", "")) << "an absent platform is not written";
        EXPECT_FALSE(core::FromJsonText<User>(With(UserJson, "platform", "null"), options).Platform);
        EXPECT_EQ(core::FromJsonText<User>(UserJson, options).Platform, User::PlatformEnum::ANDROID);

        const auto emitter = core::FromJsonText<SseEmitter>("{}", options);
        EXPECT_EQ(emitter.Timeout, 0);
        // A timeout that was absent is read as 0 and not written back, so {} returns as {}.
        EXPECT_EQ(core::ToJsonText(emitter, options), "{}");
    });
    // The wire text keeps the underscores that the enumerators drop, as in ZHHANTTW and
    // ZH_HANT_TW, so each pair has to be mapped by hand and is checked here.
    const std::vector<std::pair<Language, std::string>> languages{
        {Language::EN, "EN"}, {Language::ZH, "ZH"}, {Language::TH, "TH"}, {Language::ZHHANTTW, "ZH_HANT_TW"}, {Language::ZHHANTHK, "ZH_HANT_HK"}};
    const auto options = core::ResolveJsonOptions(nullptr);
    for (const auto& [language, wire] : languages) EXPECT_EQ(core::ToJsonText(language, options), "\"" + wire + "\"");
    EXPECT_EQ(static_cast<int>(Language::ZHHANTHK), 21);
}

TEST(CrossPromotionModelTest, FullConstructorsRefuseTheFirstMissingMember) {
    const Game game(GameId, "n", "d");
    // The platform is none and the game data is an empty map, and the constructor accepts both;
    // the rows below reuse this user and the game as valid parts.
    const User user(GameId, "u", "d", "v", User::RegionEnum::US, std::nullopt, "g", Profile("a", "b"), User::GameDataMap{});
    // The models are given one by one, so that the next missing one is named: with source alone,
    // game is reported, and with both, user. In the iconUrl row icons is missing too, but iconUrl
    // comes first in the parameter order and is the one reported.
    const std::vector<std::pair<std::function<void()>, std::string>> rows{
        {[] { (void)Game(); }, "name is a required property for Game"},
        {[] { (void)Game({}, "n"); }, "description is a required property for Game"},
        {[] { (void)Profile(); }, "displayName is a required property for Profile"},
        {[] { (void)Profile("n"); }, "avatarIconUrl is a required property for Profile"},
        {[] { (void)User(); }, "username is a required property for User"},
        {[] { (void)User({}, "u", "d", "v"); }, "game is a required property for User"},
        {[] { (void)User({}, "u", "d", "v", {}, {}, "g"); }, "profile is a required property for User"},
        {[] { (void)User({}, "u", "d", "v", {}, {}, "g", Profile("a", "b")); }, "gameData is a required property for User"},
        {[&] { (void)user; }, ""},
        {[] { (void)CrossPromotion(); }, "source is a required property for CrossPromotion"},
        {[&] { (void)CrossPromotion({}, game); }, "game is a required property for CrossPromotion"},
        {[&] { (void)CrossPromotion({}, game, game); }, "user is a required property for CrossPromotion"},
        {[&] { (void)CrossPromotion({}, game, game, user); }, ""},
        {[&] { (void)CrossPromotionInfo({}, game, game, {}, {}, "n", "i", "t"); }, "icons is a required property for CrossPromotionInfo"},
        {[&] { (void)CrossPromotionInfo({}, game, game, {}, {}, "n", std::nullopt, "t"); }, "iconUrl is a required property for CrossPromotionInfo"},
        {[] { (void)SseEmitter(); }, ""},
    };
    // An empty expectation stands for a construction that succeeds; the others get the common end
    // of the message added here.
    for (const auto& [make, expected] : rows)
        EXPECT_EQ(wire::RefusalOf(make), expected.empty() ? "no error" : expected + " and cannot be null");
    EXPECT_EQ(game.ToString(), "class Game {\n  Id: " + G + "\n  Name: n\n  Description: d\n}\n");
    // A user without a platform is still valid.
    EXPECT_TRUE(user.Validate(core::ValidationContext{}).empty());
}

}  // namespace
}  // namespace rest

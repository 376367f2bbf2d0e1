// The user service's clients: the user record and the user's tag, each operation on the wire over
// loopback, the refusals before anything is sent, and the three models.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rest/core/JsonSettings.h"
#include "rest/services/BUserApi/Api/UserRestControllerApi.h"
#include "rest/services/BUserApi/Api/UserTagRestControllerApi.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using namespace BUserApi::Api;
using namespace BUserApi::Model;
using Client = BUserApi::Client;
using testing::HasSubstr;
using wire::Line;
using Region = User::RegionEnum;
using Platform = User::PlatformEnum;

const base::Guid UserId = *base::Guid::TryParse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
const std::string UserAnswer =
    R"({"region":"WORLD_WIDE","platform":"ANDROID","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u1",)"
    R"("deviceId":"dev-1","vendorAdId":"ad-9","game":"g1","profile":{"displayName":"Ann","avatarIconUrl":"a.png"},)"
    R"("gameData":{"coins":12,"flags":[true]}})";
const std::string TagAnswer = R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","tag":"whale","company":"drovik"})";

class UserServiceTest : public ::testing::Test {
protected:
    wire::ScriptedResponder responder;
    UserRestControllerApi users{wire::SessionConfiguration<Client>(responder.Base())};
    UserTagRestControllerApi tags{wire::SessionConfiguration<Client>(responder.Base())};

    std::string Golden(std::string_view line) const {
        return responder.Head(line) + "Accept: application/json\r\nX-GAME-ID: game-7 \r\nAuthorization: Bearer tok-1\r\n";
    }
};

TEST_F(UserServiceTest, EveryOperationOnTheWire) {
    // Nothing is consumed, so no operation sends a Content-Type.
    const std::vector<std::string> headers{"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1"};
    const std::vector<wire::WireRow> rows{
            {"Create", [&] { return EVERY_FORM(users, Create, "dev 1", "ad/9"); }, Line("POST", "/v3/users?deviceId=dev%201&vendorAdId=ad%2F9"),
             headers, "", UserAnswer},
            {"Get", [&] { return EVERY_FORM(users, Get); }, Line("GET", "/v3/users"), headers, "", UserAnswer},
            {"UpdateDeviceId", [&] { return EVERY_FORM(users, UpdateDeviceId, "dev-2"); }, Line("PUT", "/v3/users?deviceId=dev-2"), headers, "",
             "updated"},
            {"Get1", [&] { return EVERY_FORM(tags, Get1); }, Line("GET", "/v1/user-tags"), headers, "", TagAnswer},
            {"Save", [&] { return EVERY_FORM(tags, Save, "whale", "drovik"); }, Line("POST", "/v1/user-tags?tag=whale&company=drovik"),
             headers, "", "saved"},
            {"Save with the company only", [&] { return EVERY_FORM(tags, Save, std::nullopt, "drovik"); },
             Line("POST", "/v1/user-tags?company=drovik"), headers, "", "saved"},
            {"Save with none", [&] { return EVERY_FORM(tags, Save); }, Line("POST", "/v1/user-tags"), headers, "", "saved"},
            {"Save with empty texts", [&] { return EVERY_FORM(tags, Save, "", ""); }, Line("POST", "/v1/user-tags?tag=&company="), headers, "",
             "saved"},
        };
    wire::CheckWireTable(responder, rows);
    wire::CheckHeaderParameters<BUserApi::Library>(rows, {&users, &tags});
}

TEST_F(UserServiceTest, AMissingRequiredParameterIsRefusedBeforeAnythingIsSent) {
    const wire::MissingParameterRows rows{
        {EVERY_FORM(users, Create, std::nullopt, std::nullopt), "deviceId' when calling UserRestControllerApi->Create"},
        {EVERY_FORM(users, Create, "d", std::nullopt), "vendorAdId' when calling UserRestControllerApi->Create"},
        {EVERY_FORM(users, UpdateDeviceId, std::nullopt), "deviceId' when calling UserRestControllerApi->UpdateDeviceId"},
    };
    wire::ExpectMissingParameters<Client::ApiException>(rows);
    EXPECT_TRUE(responder.Raw().empty());
}

TEST_F(UserServiceTest, TheCallersCancellationReachesEverySend) {
    wire::ExpectCanceledByTheCaller([&] { return responder.Raw().size(); },
                                    {
                                        {"Create", ASYNC_FORMS(users, Create, "d", "v")},
                                        {"Get", ASYNC_FORMS(users, Get)},
                                        {"UpdateDeviceId", ASYNC_FORMS(users, UpdateDeviceId, "d")},
                                        {"Get1", ASYNC_FORMS(tags, Get1)},
                                        {"Save", ASYNC_FORMS(tags, Save, "t", std::nullopt)},
                                    });
}

TEST_F(UserServiceTest, AnErrorAnswerNamesItsOperation) {
    wire::ExpectErrorsNameTheirOperation<Client::ApiException>(responder, {
                                                                              {"Create", EVERY_FORM(users, Create, "d", "v")},
                                                                              {"Get", EVERY_FORM(users, Get)},
                                                                              {"UpdateDeviceId", EVERY_FORM(users, UpdateDeviceId, "d")},
                                                                              {"Get1", EVERY_FORM(tags, Get1)},
                                                                              {"Save", EVERY_FORM(tags, Save)},
                                                                          });
}

TEST_F(UserServiceTest, UserTagReadGoldenRequestAndAnswer) {
    responder.Answer(R"({"tag":"whale","company":"drovik","extra":1})");
    const UserTag tag = tags.Get1Async().Result();
    ASSERT_EQ(responder.Raw().size(), 1u);
    EXPECT_EQ(responder.Raw()[0], Golden("GET /v1/user-tags HTTP/1.1") + "\r\n");
    EXPECT_TRUE(tag.Id.IsEmpty()) << "an answer without an identifier";
    EXPECT_EQ(tag.Tag, "whale");
    EXPECT_EQ(tag.Company, "drovik");
}

TEST_F(UserServiceTest, UserTagSaveAndDeviceIdUpdateGoldenRequests) {
    responder.Answer("\"ok\"", "200 OK", "Content-Type: text/plain\r\n");
    EXPECT_EQ(tags.SaveAsync("big spender", "drovik").Result(), "\"ok\"") << "a text result is the body as it came";
    EXPECT_EQ(users.UpdateDeviceIdAsync("dev-2").Result(), "\"ok\"");
    ASSERT_EQ(responder.Raw().size(), 2u);
    EXPECT_EQ(responder.Raw()[0], Golden("POST /v1/user-tags?tag=big%20spender&company=drovik HTTP/1.1") + "Content-Length: 0\r\n\r\n")
        << "the tag travels in the query, with no body";
    EXPECT_EQ(responder.Raw()[1], Golden("PUT /v3/users?deviceId=dev-2 HTTP/1.1") + "Content-Length: 0\r\n\r\n");
}

TEST_F(UserServiceTest, UserAnswerIsReadWithEveryMember) {
    responder.Answer(UserAnswer);
    const User user = users.Get();
    EXPECT_EQ(user.Region, Region::WORLDWIDE);
    EXPECT_EQ(static_cast<int>(user.Region), 45);
    EXPECT_EQ(user.Platform, Platform::ANDROID);
    EXPECT_EQ(user.Id, UserId);
    EXPECT_EQ(user.Username, "u1");
    EXPECT_EQ(user.Game, "g1");
    ASSERT_TRUE(user.Profile);
    EXPECT_EQ(user.Profile->DisplayName, "Ann");
    ASSERT_TRUE(user.GameData);
    EXPECT_EQ(user.GameData->at("coins"), 12);
    EXPECT_EQ(user.GameData->at("flags").dump(), "[true]");

    responder.Answer("denied", "401 Unauthorized");
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { users.GetAsync().Wait(); }), std::make_pair(401, std::string("Error calling Get: denied")));
    responder.Answer(R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d","vendorAdId":"v","region":"MARS"})");
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { users.Get(); }).first, 500) << "a region no constant carries";
}

TEST(UserServiceModelTest, FullConstructorsRefuseTheFirstMissingRequiredMember) {
    const std::vector<std::pair<std::function<void()>, std::string>> rows{
        {[] { (void)Profile(); }, "displayName is a required property for Profile"},
        {[] { (void)Profile("n"); }, "avatarIconUrl is a required property for Profile"},
        {[] { (void)User(UserId); }, "username is a required property for User"},
        {[] { (void)User(UserId, "u"); }, "deviceId is a required property for User"},
        {[] { (void)User(UserId, "u", "d"); }, "vendorAdId is a required property for User"},
        {[] { (void)User(base::Guid(), "u", "d", "v"); }, ""},
        {[] { (void)UserTag(); }, "tag is a required property for UserTag"},
        {[] { (void)UserTag(UserId, "t"); }, "company is a required property for UserTag"},
        {[] { (void)UserTag(base::Guid(), "", ""); }, ""},
    };
    for (const auto& [make, expected] : rows) EXPECT_EQ(wire::RefusalOf(make), expected.empty() ? "no error" : expected + " and cannot be null");
}

TEST(UserServiceModelTest, JsonAndText) {
    const auto options = core::ResolveJsonOptions(nullptr);
    EXPECT_EQ(core::ToJsonText(User(base::Guid(), "u", "d", "v"), options),
              R"({"region":"AE","id":"00000000-0000-0000-0000-000000000000","username":"u","deviceId":"d","vendorAdId":"v"})")
        << "region at its zero value, the identifier always, the optional members not";
    const User full(UserId, "u", "d", "v", Region::WORLDWIDE, Platform::IOS, "g", Profile("Ann", "a.png"), User::GameDataMap{{"k", 1}});
    EXPECT_EQ(core::ToJsonText(full, options),
              R"({"region":"WORLD_WIDE","platform":"IOS","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d",)"
              R"("vendorAdId":"v","game":"g","profile":{"displayName":"Ann","avatarIconUrl":"a.png"},"gameData":{"k":1}})");
    EXPECT_EQ(full.ToString(),
              "class User {\n  Id: 7c9e6679-7425-40de-944b-e07fc1f90ae7\n  Username: u\n  DeviceId: d\n  VendorAdId: v\n"
              "  Region: WORLDWIDE\n  Platform: IOS\n  Game: g\n"
              "  Profile: class Profile {\n  DisplayName: Ann\n  AvatarIconUrl: a.png\n}\n\n"
              "  GameData: Map\n}\n");
    EXPECT_EQ(core::ToJsonText(UserTag(base::Guid(), "t", "c"), options), R"({"tag":"t","company":"c"})") << "no all-zero identifier";
    EXPECT_EQ(core::ToJsonText(UserTag(UserId, "t", "c"), options), R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","tag":"t","company":"c"})");
    EXPECT_EQ(UserTag(base::Guid(), "t", "c").ToString(), "class UserTag {\n  Id: 00000000-0000-0000-0000-000000000000\n  Tag: t\n  Company: c\n}\n");
    EXPECT_THAT(Profile("Ann", "a.png").ToJson(), HasSubstr("\"displayName\": \"Ann\",\n  \"avatarIconUrl\": \"a.png\""));
    EXPECT_TRUE(full.Validate(core::ValidationContext{}).empty());
}

// Read through the reading constructor: a null required member is taken, an absent one is not.
TEST(UserServiceModelTest, ModelsRoundTripUnderBothDefaults) {
    wire::UnderBothNullDefaults([](const core::JsonOptions& options) {
        const User user = wire::RoundTrip(User(UserId, "u", "d", "v", Region::PK, std::nullopt, std::nullopt, Profile("Ann", "a.png")), options);
        EXPECT_EQ(user.Region, Region::PK);
        EXPECT_FALSE(user.Platform);
        EXPECT_FALSE(user.Game);
        EXPECT_EQ(user.Profile->AvatarIconUrl, "a.png");
        EXPECT_FALSE(user.GameData);
        const UserTag tag = wire::RoundTrip(UserTag(UserId, "t", "c"), options);
        EXPECT_EQ(tag.Id, UserId);
        EXPECT_EQ(tag.Company, "c");

        EXPECT_FALSE(core::FromJsonText<UserTag>(R"({"tag":null,"company":"c"})", options).Tag);
        EXPECT_FALSE(core::FromJsonText<Profile>(R"({"displayName":null,"avatarIconUrl":"a"})", options).DisplayName);
        const User nulls = core::FromJsonText<User>(
            R"({"region":"AE","id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":null,"deviceId":null,"vendorAdId":"v",)"
            R"("profile":{"displayName":"n","avatarIconUrl":null}})",
            options);
        EXPECT_FALSE(nulls.Username);
        EXPECT_FALSE(nulls.Profile->AvatarIconUrl);
        EXPECT_THROW(core::FromJsonText<UserTag>(R"({"tag":"t"})", options), core::JsonError);
        EXPECT_THROW(core::FromJsonText<User>(R"({"id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","username":"u","deviceId":"d","vendorAdId":"v"})",
                                              options),
                     core::JsonError)
            << "the region is required";
    });
}

}  // namespace
}  // namespace rest

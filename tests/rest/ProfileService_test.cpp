// The profile service's client: the player's profile read and replaced and other players' public
// profiles, on the wire over loopback, and the two models, which are read through their full
// constructors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rest/core/JsonSettings.h"
#include "rest/services/BProfileApi/Api/ProfileRestControllerApi.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using namespace BProfileApi::Api;
using namespace BProfileApi::Model;
using Client = BProfileApi::Client;
using testing::HasSubstr;
using wire::Line;
using Gender = Profile::GenderEnum;
using Region = Profile::RegionEnum;
using Platform = Profile::PlatformEnum;

const base::Guid First = *base::Guid::TryParse("0f8fad5b-d9cb-469f-a165-70867728950e");
const base::Guid Second = *base::Guid::TryParse("7c9e6679-7425-40de-944b-e07fc1f90ae7");

Profile Ann() { return Profile("Ann", "a.png", Gender::FEMALE, 30, Region::WORLDWIDE, Platform::ANDROID, 3, ProfileData{{"stats", {{"wins", 4}}}}); }
const std::string AnnJson =
    R"({"gender":"FEMALE","region":"WORLD_WIDE","platform":"ANDROID","displayName":"Ann","avatarIconUrl":"a.png","age":30,)"
    R"("avatarIconIndex":3,"data":{"stats":{"wins":4}}})";
const std::string PublicJson =
    R"([{"userId":"0f8fad5b-d9cb-469f-a165-70867728950e","displayName":"Ann","avatarIconUrl":"a.png","avatarIconIndex":3,"data":{}},)"
    R"({"userId":"7c9e6679-7425-40de-944b-e07fc1f90ae7","displayName":"Bo","avatarIconUrl":"","avatarIconIndex":0,"data":{"x":{}}}])";

class ProfileServiceTest : public ::testing::Test {
protected:
    wire::ScriptedResponder responder;
    ProfileRestControllerApi profiles{wire::SessionConfiguration<Client>(responder.Base())};
};

TEST_F(ProfileServiceTest, EveryOperationOnTheWire) {
    const std::vector<std::string> headers{"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1"};
    std::vector<std::string> withBody = headers;
    withBody.push_back("Content-Type: application/json; charset=utf-8");
    const std::string first = First.ToString(), second = Second.ToString();
    const std::vector<wire::WireRow> rows{
            {"Get", [&] { return EVERY_FORM(profiles, Get); }, Line("GET", "/v1/profiles"), headers, "", AnnJson},
            {"PublicProfilesOf two", [&] { return EVERY_FORM(profiles, PublicProfilesOf, std::vector{First, Second}); },
             Line("GET", "/v1/profiles/public/" + first + "%2C" + second), headers, "", PublicJson},
            {"PublicProfilesOf one", [&] { return EVERY_FORM(profiles, PublicProfilesOf, std::vector{Second}); },
             Line("GET", "/v1/profiles/public/" + second), headers, "", "[]"},
            {"PublicProfilesOf none", [&] { return EVERY_FORM(profiles, PublicProfilesOf, std::vector<base::Guid>{}); },
             Line("GET", "/v1/profiles/public/"), headers, "", "[]"},
            {"Update", [&] { return EVERY_FORM(profiles, Update, Ann()); }, Line("PUT", "/v1/profiles"), withBody, AnnJson, AnnJson},
        };
    wire::CheckWireTable(responder, rows);
    wire::CheckHeaderParameters<BProfileApi::Library>(rows, {&profiles});
}

TEST_F(ProfileServiceTest, AMissingRequiredParameterIsRefusedBeforeAnythingIsSent) {
    const wire::MissingParameterRows rows{
        {EVERY_FORM(profiles, PublicProfilesOf, std::nullopt), "userIds' when calling ProfileRestControllerApi->PublicProfilesOf"},
        {EVERY_FORM(profiles, Update, std::nullopt), "profile' when calling ProfileRestControllerApi->Update"},
    };
    wire::ExpectMissingParameters<Client::ApiException>(rows);
    EXPECT_TRUE(responder.Raw().empty());
}

TEST_F(ProfileServiceTest, TheCallersCancellationReachesEverySend) {
    wire::ExpectCanceledByTheCaller([&] { return responder.Raw().size(); },
                                    {
                                        {"Get", ASYNC_FORMS(profiles, Get)},
                                        {"PublicProfilesOf", ASYNC_FORMS(profiles, PublicProfilesOf, std::vector{First})},
                                        {"Update", ASYNC_FORMS(profiles, Update, Ann())},
                                    });
}

TEST_F(ProfileServiceTest, AnErrorAnswerNamesItsOperation) {
    wire::ExpectErrorsNameTheirOperation<Client::ApiException>(
        responder, {
                       {"Get", EVERY_FORM(profiles, Get)},
                       {"PublicProfilesOf", EVERY_FORM(profiles, PublicProfilesOf, std::vector{First})},
                       {"Update", EVERY_FORM(profiles, Update, Ann())},
                   });
}

TEST_F(ProfileServiceTest, ProfileReadGoldenRequestAndAnswer) {
    responder.Answer(AnnJson);
    const Profile profile = profiles.GetAsync().Result();
    ASSERT_EQ(responder.Raw().size(), 1u);
    EXPECT_EQ(responder.Raw()[0], responder.Head("GET /v1/profiles HTTP/1.1") +
                                      "Accept: application/json\r\n"
                                      "X-GAME-ID: game-7 \r\n"
                                      "Authorization: Bearer tok-1\r\n\r\n");
    EXPECT_EQ(profile.DisplayName, "Ann");
    EXPECT_EQ(profile.Gender, Gender::FEMALE);
    EXPECT_EQ(profile.Region, Region::WORLDWIDE);
    EXPECT_EQ(profile.Platform, Platform::ANDROID);
    EXPECT_EQ(profile.Age, 30);
    EXPECT_EQ(profile.AvatarIconIndex, 3);
    EXPECT_EQ(profile.Data->at("stats").at("wins"), 4);

    responder.Answer(PublicJson);
    const PublicProfiles others = profiles.PublicProfilesOf(std::vector{First, Second});
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0].UserId, First);
    EXPECT_EQ(others[1].DisplayName, "Bo");
    EXPECT_EQ(others[1].AvatarIconUrl, "");
    EXPECT_TRUE(others[1].Data->at("x").empty());
}

TEST_F(ProfileServiceTest, CredentialsAndErrors) {
    responder.Answer(AnnJson);
    ProfileRestControllerApi bare(wire::SessionConfiguration<Client>(responder.Base(), "", ""));
    bare.Get();
    EXPECT_EQ(responder.Requests().back().headers, std::vector<std::string>{"Accept: application/json"}) << "still sent, without credentials";

    responder.Answer("expired", "401 Unauthorized");
    for (const auto& form : EVERY_FORM(profiles, Get))
        EXPECT_EQ(wire::ErrorOf<Client::ApiException>(form), std::make_pair(401, std::string("Error calling Get: expired")));
    // Answers the full constructor refuses, or whose required members are missing.
    for (const std::string body : {R"({"gender":"MALE","region":"AE","platform":"IOS","displayName":null,"avatarIconUrl":"a","age":1,"avatarIconIndex":0,"data":{}})",
                                   R"({"gender":"MALE","region":"AE","platform":"IOS","displayName":"n","avatarIconUrl":"a","avatarIconIndex":0,"data":{}})"}) {
        responder.Answer(body);
        EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { profiles.Get(); }).first, 500) << body;
    }
}

// The reader's refusals, under both defaults (nulls written or left out).
TEST(ProfileServiceModelTest, ReadThroughTheFullConstructor) {
    const std::string rest = R"("gender":"MALE","region":"AE","platform":"IOS","avatarIconIndex":0)";
    struct Row {
        std::string json;
        std::string error;  // empty: read
    };
    const std::vector<Row> rows{
        {R"({"displayName":"","avatarIconUrl":"","age":0,"data":{},)" + rest + "}", ""},
        {R"({"displayName":null,"avatarIconUrl":"a","age":0,"data":{},)" + rest + "}",
         "displayName is a required property for Profile and cannot be null"},
        {R"({"avatarIconUrl":"a","age":0,"data":{},)" + rest + "}", "displayName is a required property for Profile and cannot be null"},
        {R"({"displayName":"n","avatarIconUrl":null,"age":0,"data":null,)" + rest + "}",
         "avatarIconUrl is a required property for Profile and cannot be null"},
        {R"({"displayName":"n","avatarIconUrl":"a","age":0,)" + rest + "}", "data is a required property for Profile and cannot be null"},
        {R"({"displayName":"n","avatarIconUrl":"a","data":{},)" + rest + "}", "Required property 'age' not found in JSON."},
        {R"({"displayName":"n","avatarIconUrl":"a","age":0,"data":{},"region":"AE","platform":"IOS","avatarIconIndex":0})",
         "Required property 'gender' not found in JSON."},
        {R"({"displayName":"n","avatarIconUrl":"a","age":0,"data":{},"gender":"MALE","platform":"IOS","avatarIconIndex":0})",
         "Required property 'region' not found in JSON."},
        {R"({"displayName":"n","avatarIconUrl":"a","age":0,"data":{},"gender":"MALE","region":"AE","avatarIconIndex":0})",
         "Required property 'platform' not found in JSON."},
        {R"({"displayName":"n","avatarIconUrl":"a","age":0,"data":{},"gender":"MALE","region":"AE","platform":"IOS"})",
         "Required property 'avatarIconIndex' not found in JSON."},
        {R"({"displayName":"n","avatarIconUrl":"a","age":null,"data":{},)" + rest + "}", "Cannot read null as a whole number"},
        {R"({"displayName":"n","avatarIconUrl":"a","age":0,"data":{},"gender":null,"region":"AE","platform":"IOS","avatarIconIndex":0})", "Cannot read null as an enumeration value"},
        {R"({"displayName":"n","avatarIconUrl":"a","age":0,"data":{},"gender":"OTHER","region":"AE","platform":"IOS","avatarIconIndex":0})",
         "enumeration"},
    };
    wire::UnderBothNullDefaults([&](const core::JsonOptions& options) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.json);
            try {
                core::FromJsonText<Profile>(row.json, options);
                EXPECT_EQ(row.error, "") << "read";
            } catch (const core::JsonError& e) {
                EXPECT_THAT(e.what(), HasSubstr(row.error.empty() ? "(read)" : row.error));
            }
        }
        const std::string publicRest = R"("userId":"0f8fad5b-d9cb-469f-a165-70867728950e","avatarIconIndex":0)";
        for (const auto& [json, error] : std::vector<std::pair<std::string, std::string>>{
                 {R"({"displayName":null,"avatarIconUrl":"a","data":{},)" + publicRest + "}", "displayName"},
                 {R"({"displayName":"n","data":{},)" + publicRest + "}", "avatarIconUrl"},
                 {R"({"displayName":"n","avatarIconUrl":"a","data":null,)" + publicRest + "}", "data"},
             }) {
            try {
                core::FromJsonText<PublicProfile>(json, options);
                ADD_FAILURE() << "read: " << json;
            } catch (const core::JsonError& e) {
                EXPECT_THAT(e.what(), HasSubstr(error + " is a required property for PublicProfile and cannot be null"));
            }
        }
        EXPECT_THROW(core::FromJsonText<PublicProfile>(R"({"userId":null,"displayName":"n","avatarIconUrl":"a","avatarIconIndex":0,"data":{}})", options),
                     core::JsonError);
        EXPECT_THROW(core::FromJsonText<PublicProfile>(R"({"displayName":"n","avatarIconUrl":"a","avatarIconIndex":0,"data":{}})", options),
                     core::JsonError)
            << "the user's identifier is required";
        EXPECT_THROW(core::FromJsonText<PublicProfile>(
                         R"({"userId":"0f8fad5b-d9cb-469f-a165-70867728950e","displayName":"n","avatarIconUrl":"a","data":{}})", options),
                     core::JsonError)
            << "the avatar index is required";
        const Profile again = wire::RoundTrip(Ann(), options);
        EXPECT_EQ(again.Region, Region::WORLDWIDE);
        EXPECT_EQ(again.Gender, Gender::FEMALE);
        EXPECT_EQ(again.Data, Ann().Data);
        const PublicProfile shown(Second, "Bo", "b.png", 2, ProfileData{});
        const PublicProfile read = wire::RoundTrip(shown, options);
        EXPECT_EQ(read.UserId, Second);
        EXPECT_EQ(read.AvatarIconIndex, 2);
    });
}

TEST(ProfileServiceModelTest, ConstructorsJsonAndText) {
    const std::vector<std::pair<std::function<void()>, std::string>> rows{
        {[] { (void)Profile(); }, "displayName is a required property for Profile"},
        {[] { (void)Profile("n"); }, "avatarIconUrl is a required property for Profile"},
        {[] { (void)Profile("n", "a"); }, "data is a required property for Profile"},
        {[] { (void)Profile(std::nullopt, std::nullopt, Gender::MALE, 0, Region::AE, Platform::IOS, 0, ProfileData{}); },
         "displayName is a required property for Profile"},
        {[] { (void)PublicProfile(); }, "displayName is a required property for PublicProfile"},
        {[] { (void)PublicProfile(First, "n"); }, "avatarIconUrl is a required property for PublicProfile"},
        {[] { (void)PublicProfile(First, "n", "a", 1); }, "data is a required property for PublicProfile"},
    };
    for (const auto& [make, expected] : rows) EXPECT_EQ(wire::RefusalOf(make), expected + " and cannot be null");

    const auto options = core::ResolveJsonOptions(nullptr);
    const Profile plain("Ann", "a.png", Gender::MALE, 0, Region::AE, Platform::IOS, 0, ProfileData{});
    EXPECT_EQ(core::ToJsonText(plain, options),
              R"({"gender":"MALE","region":"AE","platform":"IOS","displayName":"Ann","avatarIconUrl":"a.png","age":0,"avatarIconIndex":0,"data":{}})")
        << "every member, zero values too";
    EXPECT_EQ(core::ToJsonText(Ann(), options), AnnJson);
    for (const auto& [gender, wire] : {std::pair{Gender::MALE, "MALE"}, std::pair{Gender::FEMALE, "FEMALE"}, std::pair{Gender::UNKNOWN, "UNKNOWN"}}) {
        SCOPED_TRACE(wire);
        Profile one = plain;
        one.Gender = gender;
        const std::string json = core::ToJsonText(one, options);
        EXPECT_THAT(json, HasSubstr(std::string(R"("gender":")") + wire + "\""));
        EXPECT_EQ(core::FromJsonText<Profile>(json, options).Gender, gender);
    }
    EXPECT_EQ(Ann().ToString(),
              "class Profile {\n  DisplayName: Ann\n  AvatarIconUrl: a.png\n  Gender: FEMALE\n  Age: 30\n  Region: WORLDWIDE\n"
              "  Platform: ANDROID\n  AvatarIconIndex: 3\n  Data: Map\n}\n");
    EXPECT_EQ(core::ToJsonText(PublicProfile(First, "n", "a", 1, ProfileData{}), options),
              R"({"userId":"0f8fad5b-d9cb-469f-a165-70867728950e","displayName":"n","avatarIconUrl":"a","avatarIconIndex":1,"data":{}})");
    EXPECT_EQ(core::ToJsonText(PublicProfile(base::Guid(), "", "", 0, ProfileData{}), options),
              R"({"userId":"00000000-0000-0000-0000-000000000000","displayName":"","avatarIconUrl":"","avatarIconIndex":0,"data":{}})")
        << "zero values too";
    EXPECT_EQ(PublicProfile(First, "n", "a", 1, ProfileData{}).ToString(),
              "class PublicProfile {\n  UserId: 0f8fad5b-d9cb-469f-a165-70867728950e\n  DisplayName: n\n  AvatarIconUrl: a\n"
              "  AvatarIconIndex: 1\n  Data: Map\n}\n");
    EXPECT_TRUE(Ann().Validate(core::ValidationContext{}).empty());
}

}  // namespace
}  // namespace rest

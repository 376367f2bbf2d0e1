// The auth server's clients: device registration, tokens, social login and certificates, each
// operation on the wire over loopback, the refusals before anything is sent, and the models.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/HttpClient.h"
#include "rest/core/JsonSettings.h"
#include "rest/services/BAuthServer/Api/CertControllerApi.h"
#include "rest/services/BAuthServer/Api/SocialLoginRestControllerApi.h"
#include "rest/services/BAuthServer/Api/TokenControllerApi.h"
#include "rest/services/BAuthServer/Api/UserRestControllerApi.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using namespace BAuthServer::Api;
using namespace BAuthServer::Model;
using Client = BAuthServer::Client;
using testing::HasSubstr;
using testing::Not;
using wire::Line;
using Platform = UserRegistrationRequest::PlatformEnum;
using Provider = SocialLoginRequest::ProviderEnum;

const base::Guid UserId = *base::Guid::TryParse("0f8fad5b-d9cb-469f-a165-70867728950e");
const std::string UserAnswer =
    R"({"user":{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"u1","deviceId":"dev-1","vendorAdId":"ad-9"},)"
    R"("token":{"access_token":"a1","refresh_token":"r1"}})";
const std::string TokenAnswer = R"({"access_token":"a2","refresh_token":"r2"})";

UserRegistrationRequest Registration() { return UserRegistrationRequest("Pixel 7", "Pixel 7", "Android 14", "dev-1", "ad-9", Platform::ANDROID, ""); }
const std::string RegistrationJson =
    R"({"platform":"ANDROID","brand":"Pixel 7","model":"Pixel 7","osVersion":"Android 14","deviceId":"dev-1","vendorAdId":"ad-9","idfv":""})";

// Every endpoint class of the library, on one configuration.
struct AuthApis {
    explicit AuthApis(const std::shared_ptr<Client::Configuration>& configuration)
        : users(configuration), tokens(configuration), social(configuration), certs(configuration) {}
    UserRestControllerApi users;
    TokenControllerApi tokens;
    SocialLoginRestControllerApi social;
    CertControllerApi certs;
};

class AuthServerTest : public ::testing::Test {
protected:
    wire::ScriptedResponder responder;
    AuthApis apis{wire::SessionConfiguration<Client>(responder.Base())};
};

TEST_F(AuthServerTest, EveryOperationOnTheWire) {
    const std::vector<std::string> accept{"Accept: application/json"};
    const std::vector<std::string> keyOnly{"Accept: application/json", "X-GAME-ID: game-7 ",
                                           "Content-Type: application/json; charset=utf-8"};
    const std::vector<std::string> keyAndToken{"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1",
                                               "Content-Type: application/json; charset=utf-8"};
    const SocialLoginRequest social(Provider::APPLE, "apple-token");
    const std::string socialJson = R"({"provider":"APPLE","token":"apple-token"})";
    auto& a = apis;
    const std::vector<wire::WireRow> rows{
            {"Create", [&] { return EVERY_FORM(a.users, Create, Registration()); }, Line("POST", "/v1/users/anonymous"), keyOnly,
             RegistrationJson, UserAnswer},
            {"CreateByDeviceId", [&] { return EVERY_FORM(a.users, CreateByDeviceId, Registration()); }, Line("POST", "/v1/users"), keyOnly,
             RegistrationJson, UserAnswer},
            {"GrantToken", [&] { return EVERY_FORM(a.tokens, GrantToken, "game client", "dev-1"); },
             Line("POST", "/token?clientId=game%20client&deviceId=dev-1"), accept, "", TokenAnswer},
            {"GrantToken1", [&] { return EVERY_FORM(a.tokens, GrantToken1, "password", "cli", "u1", "p/w", "r1"); },
             Line("POST", "/realms/drovik/protocol/openid-connect/token?grant_type=password&client_id=cli&username=u1&password=p%2Fw&refresh_token=r1"),
             accept, "", TokenAnswer},
            {"GrantToken1 without the refresh token",
             [&] { return EVERY_FORM(a.tokens, GrantToken1, "password", "cli", "u1", "pw"); },
             Line("POST", "/realms/drovik/protocol/openid-connect/token?grant_type=password&client_id=cli&username=u1&password=pw"), accept,
             "", TokenAnswer},
            {"GrantToken1 with empty optional texts", [&] { return EVERY_FORM(a.tokens, GrantToken1, "refresh_token", "cli", std::nullopt, "", ""); },
             Line("POST", "/realms/drovik/protocol/openid-connect/token?grant_type=refresh_token&client_id=cli&password=&refresh_token="),
             accept, "", TokenAnswer},
            {"GrantTokenByRefreshToken", [&] { return EVERY_FORM(a.tokens, GrantTokenByRefreshToken, "r/t+1="); },
             Line("POST", "/token/refresh?refreshToken=r%2Ft%2B1%3D"), accept, "", TokenAnswer},
            {"GrantTokenByRefreshToken with both", [&] { return EVERY_FORM(a.tokens, GrantTokenByRefreshToken, "r1", "r2"); },
             Line("POST", "/token/refresh?refreshToken=r1&refresh_token=r2"), accept, "", TokenAnswer},
            {"GrantTokenByRefreshToken with none", [&] { return EVERY_FORM(a.tokens, GrantTokenByRefreshToken); },
             Line("POST", "/token/refresh"), accept, "", TokenAnswer},
            {"GrantTokenByRefreshToken with an empty text", [&] { return EVERY_FORM(a.tokens, GrantTokenByRefreshToken, ""); },
             Line("POST", "/token/refresh?refreshToken="), accept, "", TokenAnswer},
            {"LinkUser", [&] { return EVERY_FORM(a.social, LinkUser, social); }, Line("POST", "/v1/social/link-user"), keyAndToken, socialJson,
             UserAnswer},
            {"SocialUserLinked", [&] { return EVERY_FORM(a.social, SocialUserLinked, social); }, Line("POST", "/v1/social/is-linked"),
             keyAndToken, socialJson, "true"},
            {"Certificates", [&] { return EVERY_FORM(a.certs, Certificates); }, Line("GET", "/certs"), accept, "", "{\"keys\":[]}"},
            {"Certificates1", [&] { return EVERY_FORM(a.certs, Certificates1); }, Line("GET", "/realms/drovik/protocol/openid-connect/certs"),
             accept, "", "{\"keys\":[]}"},
            {"Issuer", [&] { return EVERY_FORM(a.certs, Issuer); }, Line("GET", "/realms/drovik"), accept, "", "{}"},
        };
    wire::CheckWireTable(responder, rows);
    wire::CheckHeaderParameters<BAuthServer::Library>(rows, {&a.users, &a.tokens, &a.social, &a.certs});
}

TEST_F(AuthServerTest, AMissingRequiredParameterIsRefusedBeforeAnythingIsSent) {
    auto& a = apis;
    const std::string when = "' when calling ";
    const wire::MissingParameterRows rows{
        {EVERY_FORM(a.users, Create, std::nullopt), "userRegistrationRequest" + when + "UserRestControllerApi->Create"},
        {EVERY_FORM(a.users, CreateByDeviceId, std::nullopt), "userRegistrationRequest" + when + "UserRestControllerApi->CreateByDeviceId"},
        {EVERY_FORM(a.tokens, GrantToken, std::nullopt, std::nullopt), "clientId" + when + "TokenControllerApi->GrantToken"},
        {EVERY_FORM(a.tokens, GrantToken, "cli", std::nullopt), "deviceId" + when + "TokenControllerApi->GrantToken"},
        {EVERY_FORM(a.tokens, GrantToken1, std::nullopt, std::nullopt, "u", "p"), "grantType" + when + "TokenControllerApi->GrantToken1"},
        {EVERY_FORM(a.tokens, GrantToken1, "password", std::nullopt), "clientId" + when + "TokenControllerApi->GrantToken1"},
        {EVERY_FORM(a.social, LinkUser, std::nullopt), "socialLoginRequest" + when + "SocialLoginRestControllerApi->LinkUser"},
        {EVERY_FORM(a.social, SocialUserLinked, std::nullopt), "socialLoginRequest" + when + "SocialLoginRestControllerApi->SocialUserLinked"},
    };
    wire::ExpectMissingParameters<Client::ApiException>(rows);
    EXPECT_TRUE(responder.Raw().empty());
}

TEST_F(AuthServerTest, TheCallersCancellationReachesEverySend) {
    auto& a = apis;
    const SocialLoginRequest social(Provider::GOOGLE, "g");
    wire::ExpectCanceledByTheCaller([&] { return responder.Raw().size(); },
                                    {
                                        {"Create", ASYNC_FORMS(a.users, Create, Registration())},
                                        {"CreateByDeviceId", ASYNC_FORMS(a.users, CreateByDeviceId, Registration())},
                                        {"GrantToken", ASYNC_FORMS(a.tokens, GrantToken, "c", "d")},
                                        {"GrantToken1", ASYNC_FORMS(a.tokens, GrantToken1, "password", "cli", "u", "p", std::nullopt)},
                                        {"GrantTokenByRefreshToken", ASYNC_FORMS(a.tokens, GrantTokenByRefreshToken, "r", std::nullopt)},
                                        {"LinkUser", ASYNC_FORMS(a.social, LinkUser, social)},
                                        {"SocialUserLinked", ASYNC_FORMS(a.social, SocialUserLinked, social)},
                                        {"Certificates", ASYNC_FORMS(a.certs, Certificates)},
                                        {"Certificates1", ASYNC_FORMS(a.certs, Certificates1)},
                                        {"Issuer", ASYNC_FORMS(a.certs, Issuer)},
                                    });
}

TEST_F(AuthServerTest, AnErrorAnswerNamesItsOperation) {
    auto& a = apis;
    const SocialLoginRequest social(Provider::GOOGLE, "g");
    wire::ExpectErrorsNameTheirOperation<Client::ApiException>(
        responder, {
                       {"Create", EVERY_FORM(a.users, Create, Registration())},
                       {"CreateByDeviceId", EVERY_FORM(a.users, CreateByDeviceId, Registration())},
                       {"GrantToken", EVERY_FORM(a.tokens, GrantToken, "c", "d")},
                       {"GrantToken1", EVERY_FORM(a.tokens, GrantToken1, "password", "cli")},
                       {"GrantTokenByRefreshToken", EVERY_FORM(a.tokens, GrantTokenByRefreshToken, "r")},
                       {"LinkUser", EVERY_FORM(a.social, LinkUser, social)},
                       {"SocialUserLinked", EVERY_FORM(a.social, SocialUserLinked, social)},
                       {"Certificates", EVERY_FORM(a.certs, Certificates)},
                       {"Certificates1", EVERY_FORM(a.certs, Certificates1)},
                       {"Issuer", EVERY_FORM(a.certs, Issuer)},
                   });
}

TEST_F(AuthServerTest, RegistrationGoldenRequestAndAnswer) {
    responder.Answer(UserAnswer, "201 Created");
    const auto response = apis.users.CreateByDeviceIdWithHttpInfoAsync(Registration()).Result();

    ASSERT_EQ(responder.Raw().size(), 1u);
    EXPECT_EQ(responder.Raw()[0],
              responder.Head("POST /v1/users HTTP/1.1") +
                  "Accept: application/json\r\n"
                  "X-GAME-ID: game-7 \r\n"
                  "Content-Type: application/json; charset=utf-8\r\n"
                  "Content-Length: " + std::to_string(RegistrationJson.size()) + "\r\n\r\n" + RegistrationJson)
        << "registration carries the game's key and never the token";
    EXPECT_EQ(response.StatusCode(), 201);
    const UserResponse& answer = response.Data();
    ASSERT_TRUE(answer.User && answer.Token);
    EXPECT_EQ(answer.User->Id, UserId);
    EXPECT_EQ(answer.User->Username, "u1");
    EXPECT_EQ(answer.User->DeviceId, "dev-1");
    EXPECT_EQ(answer.User->VendorAdId, "ad-9");
    EXPECT_EQ(answer.Token->AccessToken, "a1");
    EXPECT_EQ(answer.Token->RefreshToken, "r1");
}

TEST_F(AuthServerTest, TokenRefreshGoldenRequestAndAnswer) {
    // The session's token manager: the parameterless constructor, the library's own defaults.
    const auto global = Client::GlobalConfiguration::Instance();
    auto local = std::make_shared<Client::Configuration>();
    local->SetBasePath(responder.Base());
    Client::GlobalConfiguration::SetInstance(local);
    TokenControllerApi tokens;
    Client::GlobalConfiguration::SetInstance(global);
    responder.Answer(TokenAnswer);

    const TokenResponse answer = tokens.GrantTokenByRefreshTokenAsync("r1 /x", std::nullopt).Result();

    ASSERT_EQ(responder.Raw().size(), 1u);
    EXPECT_EQ(responder.Raw()[0],
              responder.Head("POST /token/refresh?refreshToken=r1%20%2Fx HTTP/1.1") + "Accept: application/json\r\nContent-Length: 0\r\n\r\n")
        << "the refresh token in the query, no credentials, no body";
    EXPECT_EQ(answer.AccessToken, "a2");
    EXPECT_EQ(answer.RefreshToken, "r2");
}

// The session's login client: one HTTP client and handler lent to registration and social login.
TEST_F(AuthServerTest, RegistrationAndSocialLoginShareALentHttpClient) {
    const auto handler = std::make_shared<Client::HttpClientHandler>();
    const auto http = std::make_shared<net::HttpClient>(handler);
    const auto configuration = wire::SessionConfiguration<Client>(responder.Base());
    responder.Answer(UserAnswer);
    {
        UserRestControllerApi users(http, configuration, handler);
        SocialLoginRestControllerApi social(http, configuration, handler);
        EXPECT_EQ(users.ApiClient()->HttpClient(), http);
        EXPECT_EQ(social.ApiClient()->HttpClient(), http);
        EXPECT_EQ(users.CreateByDeviceIdAsync(Registration()).Result().User->Username, "u1");
        EXPECT_EQ(social.LinkUser(SocialLoginRequest(Provider::GOOGLE, "g")).Token->AccessToken, "a1");
        users.Dispose();
    }
    UserRestControllerApi again(http, configuration, handler);
    EXPECT_EQ(again.CreateByDeviceId(Registration()).Token->RefreshToken, "r1") << "a lent client stays open";
    EXPECT_EQ(responder.Raw().size(), 3u);
}

TEST_F(AuthServerTest, CredentialsGoOnlyWhereTheyAreSet) {
    // A token but no game identifier: registration sends neither; the social calls send the token.
    AuthApis tokenOnly(wire::SessionConfiguration<Client>(responder.Base(), "tok-1", ""));
    responder.Answer(UserAnswer);
    tokenOnly.users.CreateByDeviceId(Registration());
    tokenOnly.social.LinkUser(SocialLoginRequest(Provider::GOOGLE, "g"));
    // Neither: only the media types.
    AuthApis bare(wire::SessionConfiguration<Client>(responder.Base(), "", ""));
    bare.social.LinkUser(SocialLoginRequest(Provider::GOOGLE, "g"));
    auto empty = wire::SessionConfiguration<Client>(responder.Base(), "", "");
    empty->SetAccessToken("");
    AuthApis emptyToken(empty);
    emptyToken.social.LinkUser(SocialLoginRequest(Provider::GOOGLE, "g"));

    const auto requests = responder.Requests();
    ASSERT_EQ(requests.size(), 4u);
    const std::vector<std::string> mediaTypes{"Accept: application/json", "Content-Type: application/json; charset=utf-8"};
    EXPECT_EQ(requests[0].headers, mediaTypes);
    EXPECT_EQ(requests[1].headers, (std::vector<std::string>{"Accept: application/json", "Authorization: Bearer tok-1",
                                                             "Content-Type: application/json; charset=utf-8"}));
    EXPECT_EQ(requests[2].headers, mediaTypes);
    EXPECT_EQ(requests[3].headers, mediaTypes) << "an empty token is no token";
    EXPECT_EQ(requests[1].body, R"({"provider":"GOOGLE","token":"g"})") << "constant 0 is written too";
}

TEST_F(AuthServerTest, AnswersAreReadAsTheirResultTypes) {
    responder.Answer("false");
    EXPECT_FALSE(apis.social.SocialUserLinked(SocialLoginRequest(Provider::FACEBOOK, "f")));
    responder.Answer("true");
    EXPECT_TRUE(apis.social.SocialUserLinkedAsync(SocialLoginRequest(Provider::FACEBOOK, "f")).Result());
    responder.Answer("not json <keys/>", "200 OK", "Content-Type: text/plain\r\n");
    EXPECT_EQ(apis.certs.Certificates(), "not json <keys/>") << "a text result is the body as it came";
    EXPECT_EQ(apis.certs.IssuerAsync().Result(), "not json <keys/>");

    const auto unreadable = [&](std::string body, const std::function<void()>& call) {
        responder.Answer(body);
        return wire::ErrorOf<Client::ApiException>(call).first;
    };
    EXPECT_EQ(unreadable("\"yes\"", [&] { apis.social.SocialUserLinked(SocialLoginRequest(Provider::FACEBOOK, "f")); }), 500);
    EXPECT_EQ(unreadable(R"({"user":null})", [&] { apis.social.LinkUser(SocialLoginRequest(Provider::FACEBOOK, "f")); }), 500)
        << "no token member";
    EXPECT_EQ(unreadable(R"({"access_token":"a"})", [&] { apis.tokens.GrantToken("c", "d"); }), 500);
    responder.Answer(R"({"user":null,"token":null})");
    const UserResponse nulls = apis.users.CreateByDeviceId(Registration());
    EXPECT_FALSE(nulls.User);
    EXPECT_FALSE(nulls.Token);
}

TEST_F(AuthServerTest, AnErrorAnswerEndsTheCallWithTheFactorysException) {
    responder.Answer("bad device", "403 Forbidden", "X-Reason: banned\r\n");
    for (const auto& form : EVERY_FORM(apis.users, CreateByDeviceId, Registration()))
        wire::ExpectErrorAnswer<Client::ApiException>(form, 403, "Error calling CreateByDeviceId: bad device", "bad device", "X-Reason", "banned");
}

TEST_F(AuthServerTest, WithoutAFactoryAnErrorAnswerGivesAnEmptyModel) {
    // A model result without data is made as the reader makes it, not through the full
    // constructor, which would refuse the null members.
    apis.users.SetExceptionFactory({});
    for (const auto& [status, body] : {std::pair{"503 Service Unavailable", "down"}, std::pair{"302 Found", ""}}) {
        responder.Answer(body, status, "");
        const auto response = apis.users.CreateByDeviceIdWithHttpInfo(Registration());
        EXPECT_EQ(response.StatusCode(), std::stoi(status));
        EXPECT_FALSE(response.Data().User);
        EXPECT_FALSE(apis.users.CreateByDeviceIdAsync(Registration()).Result().Token);
    }
}

// The refresh token and the password travel in the query; no error text may repeat them.
TEST_F(AuthServerTest, ErrorTextsOfTheSecretCarryingOperationsHaveNoQuery) {
    const auto secretCalls = [](TokenControllerApi& tokens) {
        return std::vector<std::pair<std::string, wire::Forms>>{
            {"/token/refresh", EVERY_FORM(tokens, GrantTokenByRefreshToken, "SECRET-R", "SECRET-R2")},
            {"/realms/drovik/protocol/openid-connect/token", EVERY_FORM(tokens, GrantToken1, "password", "cli", "u", "SECRET-P", "SECRET-R")},
        };
    };
    const auto text = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // An error answer.
    responder.Answer("denied", "401 Unauthorized");
    for (const auto& [path, forms] : secretCalls(apis.tokens))
        for (const auto& form : forms) {
            EXPECT_THAT(text(form), HasSubstr(": denied"));
            EXPECT_THAT(text(form), Not(HasSubstr("SECRET")));
        }
    // Nothing listens.
    TokenControllerApi refused(wire::SessionConfiguration<Client>(testkit::RefusingBase()));
    for (const auto& [path, forms] : secretCalls(refused))
        for (const auto& form : forms) EXPECT_THAT(text(form), Not(HasSubstr("SECRET")));
    // No answer in time.
    auto slow = wire::SessionConfiguration<Client>(responder.Base());
    slow->SetTimeout(base::TimeSpan::FromMilliseconds(100));
    TokenControllerApi late(slow);
    responder.responder().Hold();
    for (const auto& [path, forms] : secretCalls(late))
        for (const auto& form : forms) EXPECT_EQ(text(form), "[POST] " + responder.Base() + path + " was timeout.");
    responder.responder().Release();
}

TEST(AuthServerModelTest, FullConstructorsRefuseTheFirstMissingRequiredMember) {
    const std::string none;
    const std::vector<std::pair<std::function<void()>, std::string>> rows{
        {[] { (void)UserRegistrationRequest(); }, "brand is a required property for UserRegistrationRequest"},
        {[] { (void)UserRegistrationRequest("b"); }, "model is a required property for UserRegistrationRequest"},
        {[] { (void)UserRegistrationRequest("b", "m"); }, "osVersion is a required property for UserRegistrationRequest"},
        {[] { (void)UserRegistrationRequest("b", "m", "o"); }, "deviceId is a required property for UserRegistrationRequest"},
        {[] { (void)UserRegistrationRequest("b", "m", "o", "d"); }, "vendorAdId is a required property for UserRegistrationRequest"},
        {[] { (void)UserRegistrationRequest("b", "m", "o", "d", "v", Platform::IOS); }, "idfv is a required property for UserRegistrationRequest"},
        {[] { (void)UserRegistrationRequest("b", "m", "o", "d", "v", Platform::IOS, ""); }, ""},
        {[] { (void)UserRegistrationRequest(std::nullopt, std::nullopt, "o", "d", "v", Platform::IOS, "i"); },
         "brand is a required property for UserRegistrationRequest"},
        {[] { (void)User(UserId); }, "username is a required property for User"},
        {[] { (void)User(UserId, "u"); }, "deviceId is a required property for User"},
        {[] { (void)User(UserId, "u", "d"); }, "vendorAdId is a required property for User"},
        {[] { (void)User(base::Guid(), "u", "d", "v"); }, ""},
        {[] { (void)TokenResponse(); }, "accessToken is a required property for TokenResponse"},
        {[] { (void)TokenResponse("a"); }, "refreshToken is a required property for TokenResponse"},
        {[] { (void)UserResponse(); }, "user is a required property for UserResponse"},
        {[] { (void)UserResponse(User(UserId, "u", "d", "v")); }, "token is a required property for UserResponse"},
        {[] { (void)SocialLoginRequest(Provider::APPLE); }, "token is a required property for SocialLoginRequest"},
        {[] { (void)SocialLoginRequest(Provider::GOOGLE, ""); }, ""},
    };
    for (const auto& [make, expected] : rows)
        EXPECT_EQ(wire::RefusalOf(make), expected.empty() ? "no error" : expected + " and cannot be null");
}

TEST(AuthServerModelTest, JsonAndText) {
    const auto options = core::ResolveJsonOptions(nullptr);
    EXPECT_EQ(core::ToJsonText(Registration(), options), RegistrationJson) << "the platform first";
    EXPECT_EQ(core::ToJsonText(UserRegistrationRequest("b", "m", "o", "d", "v", Platform::IOS, "i"), options),
              R"({"platform":"IOS","brand":"b","model":"m","osVersion":"o","deviceId":"d","vendorAdId":"v","idfv":"i"})");
    EXPECT_EQ(core::ToJsonText(User(base::Guid(), "u", "d", "v"), options),
              R"({"id":"00000000-0000-0000-0000-000000000000","username":"u","deviceId":"d","vendorAdId":"v"})");
    EXPECT_EQ(core::ToJsonText(UserResponse(User(UserId, "u", "d", "v"), TokenResponse("a", "r")), options),
              R"({"user":{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"u","deviceId":"d","vendorAdId":"v"},)"
              R"("token":{"access_token":"a","refresh_token":"r"}})");
    EXPECT_EQ(Registration().ToString(),
              "class UserRegistrationRequest {\n  Brand: Pixel 7\n  Model: Pixel 7\n  OsVersion: Android 14\n  DeviceId: dev-1\n"
              "  VendorAdId: ad-9\n  Platform: ANDROID\n  Idfv: \n}\n");
    TokenResponse half("a", "r");
    half.RefreshToken.reset();
    EXPECT_EQ(half.ToString(), "class TokenResponse {\n  AccessToken: a\n  RefreshToken: \n}\n");
    EXPECT_EQ(UserResponse(User(UserId, "u", "d", "v"), TokenResponse("a", "r")).ToString(),
              "class UserResponse {\n"
              "  User: class User {\n  Id: 0f8fad5b-d9cb-469f-a165-70867728950e\n  Username: u\n  DeviceId: d\n  VendorAdId: v\n}\n\n"
              "  Token: class TokenResponse {\n  AccessToken: a\n  RefreshToken: r\n}\n\n"
              "}\n");
    EXPECT_EQ(SocialLoginRequest(Provider::FACEBOOK, "t").ToString(), "class SocialLoginRequest {\n  Provider: FACEBOOK\n  Token: t\n}\n");
    EXPECT_THAT(SocialLoginRequest(Provider::FACEBOOK, "t").ToJson(), HasSubstr("{\n  \"provider\": \"FACEBOOK\",\n  \"token\": \"t\"\n}"));
    EXPECT_TRUE(Registration().Validate(core::ValidationContext{}).empty());
    EXPECT_TRUE(half.Validate(core::ValidationContext{}).empty());
}

// Read through the reading constructor: a null required member is taken, an absent one is not.
TEST(AuthServerModelTest, ModelsRoundTripUnderBothDefaults) {
    wire::UnderBothNullDefaults([](const core::JsonOptions& options) {
        const auto again = [&](const auto& model) { return wire::RoundTrip(model, options); };
        const UserRegistrationRequest registration = again(Registration());
        EXPECT_EQ(registration.Platform, Platform::ANDROID);
        EXPECT_EQ(registration.Brand, "Pixel 7");
        EXPECT_EQ(registration.Idfv, "");
        const UserResponse response = again(UserResponse(User(UserId, "u", "d", "v"), TokenResponse("a", "r")));
        ASSERT_TRUE(response.User && response.Token);
        EXPECT_EQ(response.User->Id, UserId);
        EXPECT_EQ(response.User->VendorAdId, "v");
        EXPECT_EQ(response.Token->RefreshToken, "r");
        EXPECT_EQ(again(SocialLoginRequest(Provider::APPLE, "t")).Provider, Provider::APPLE);

        EXPECT_FALSE(core::FromJsonText<UserResponse>(R"({"user":null,"token":null})", options).User);
        EXPECT_FALSE(core::FromJsonText<User>(R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":null,"deviceId":"d","vendorAdId":null})",
                                              options).Username);
        EXPECT_FALSE(core::FromJsonText<TokenResponse>(R"({"access_token":null,"refresh_token":"r"})", options).AccessToken);
        EXPECT_FALSE(core::FromJsonText<UserRegistrationRequest>(
                         R"({"platform":"IOS","brand":null,"model":"m","osVersion":"o","deviceId":"d","vendorAdId":"v","idfv":null})", options)
                         .Brand);
        EXPECT_FALSE(core::FromJsonText<SocialLoginRequest>(R"({"provider":"GOOGLE","token":null})", options).Token);
        EXPECT_THROW(core::FromJsonText<UserResponse>("{}", options), core::JsonError);
        EXPECT_THROW(core::FromJsonText<SocialLoginRequest>(R"({"provider":"TWITTER","token":"t"})", options), core::JsonError);
        EXPECT_THROW(core::FromJsonText<User>(R"({"username":"u","deviceId":"d","vendorAdId":"v"})", options), core::JsonError)
            << "the identifier is required";
        EXPECT_THROW(core::FromJsonText<UserRegistrationRequest>(
                         R"({"brand":"b","model":"m","osVersion":"o","deviceId":"d","vendorAdId":"v","idfv":"i"})", options),
                     core::JsonError)
            << "the platform is required";
        EXPECT_THROW(core::FromJsonText<SocialLoginRequest>(R"({"token":"t"})", options), core::JsonError) << "the provider is required";
    });
}

}  // namespace
}  // namespace rest

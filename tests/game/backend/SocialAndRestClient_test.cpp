// Linking the device account to a social sign-in (with the backup and restore of the session
// files), the social sign-in page's address, and the plain REST client's answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/backend/AuthErrors.h"
#include "game/backend/Authentication.h"
#include "game/backend/Idp.h"
#include "game/backend/RestClient.h"
#include "rest/services/BAuthServer/Library.h"
#include "rest/services/BUserApi/Model/UserTag.h"
#include "testkit/net/HttpServer.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace game::backendtest {
namespace {

using DrovikApiClient::Authentication;
using testing::HasSubstr;
using testkit::Fault;
using testkit::FakeBackend;
using SocialLogin = rest::BAuthServer::Model::SocialLoginRequest;
using Registration = rest::BAuthServer::Model::UserRegistrationRequest;

class SocialLinkTest : public SessionTest {
protected:
    SocialLinkTest() { Authentication::Init("game-7", Data().string(), logger); }
    std::shared_ptr<Authentication> Client() { return Authentication::Instance(); }
    std::pair<std::string, std::string> StoreSession() {
        auto tokens = backend.IssueTokens();
        base::Files::WriteAllText(File("tokenData.dat"),
                                  R"({"access_token":")" + tokens.first + R"(","refresh_token":")" + tokens.second + R"("})");
        base::Files::WriteAllText(File("user.dat"), std::string(R"({"id":")") + FakeBackend::kUserId +
                                                        R"(","username":"old","deviceId":"d","vendorAdId":"v"})");
        return tokens;
    }
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
};

TEST_F(SocialLinkTest, ALinkWithoutStoredSessionFailsBeforeAnyRequest) {
    EXPECT_ANY_THROW(Client()->LinkSocialUser(SocialLogin(SocialLogin::ProviderEnum::GOOGLE, "g-token")));
    EXPECT_EQ(backend.Count(), 0u);
}

TEST_F(SocialLinkTest, ALinkReplacesTheSessionByTheLinkedAccountsAndLeavesItsProvider) {
    const auto old = StoreSession();
    const std::string oldTokens = ReadFile(File("tokenData.dat")), oldUser = ReadFile(File("user.dat"));
    EXPECT_FALSE(Client()->isUserLinked(SocialLogin(SocialLogin::ProviderEnum::APPLE, "apple-secret")));

    const auto linked = Client()->LinkSocialUser(SocialLogin(SocialLogin::ProviderEnum::APPLE, "apple-secret"));
    EXPECT_EQ(linked.Id.ToString(), FakeBackend::kLinkedUserId);
    EXPECT_EQ(ReadFile(File("socialProvider.dat")), "APPLE");
    EXPECT_EQ(Client()->User().Username, "linked");
    EXPECT_EQ(Client()->AccessToken(), backend.LastAccessToken());
    EXPECT_EQ(ReadFile(File("backupTokenData.dat")), oldTokens);
    EXPECT_EQ(ReadFile(File("backupUser.dat")), oldUser);
    const auto request = backend.RequestsTo("POST", "/v1/social/link-user").at(0);
    EXPECT_EQ(request.Header("Authorization"), "Bearer " + old.first);
    EXPECT_THAT(request.Header("X-GAME-ID").value_or(""), testing::StartsWith("game-7"));
    EXPECT_EQ(nlohmann::json::parse(request.body), nlohmann::json::parse(R"({"provider":"APPLE","token":"apple-secret"})"));
    EXPECT_TRUE(logger->Contains("Logging out current user"));
    for (const auto& line : logger->Lines()) {
        EXPECT_THAT(line.message, testing::Not(HasSubstr("apple-secret")));
        EXPECT_THAT(line.message, testing::Not(HasSubstr(backend.LastAccessToken())));
    }

    // The linked account must sign in again once its refresh token is gone.
    base::Files::WriteAllText(File("tokenData.dat"), R"({"access_token":")" + FakeBackend::MintToken(kNow - 10) +
                                                         R"(","refresh_token":")" + FakeBackend::MintToken(kNow - 5) + R"("})");
    const std::size_t requests = backend.Count();
    auto login = Client()->EnsureAuthenticatedWithRetry(
        Registration("b", "m", "os", "d", "v", Registration::PlatformEnum::ANDROID, ""), 5, 1000);
    ASSERT_TRUE(Finish(login));
    try {
        login.Wait();
        ADD_FAILURE() << "the login went on";
    } catch (const AuthClient::SocialLoginStateException& e) {
        EXPECT_EQ(e.Provider(), SocialLogin::ProviderEnum::APPLE);
    }
    EXPECT_EQ(backend.Count(), requests) << "no refresh, no registration";

    Client()->RestoreCredentials();
    EXPECT_EQ(ReadFile(File("tokenData.dat")), oldTokens);
    EXPECT_EQ(ReadFile(File("user.dat")), oldUser);
}

TEST_F(SocialLinkTest, ARefusedLinkLeavesTheSessionAsItWas) {
    StoreSession();
    const std::string tokens = ReadFile(File("tokenData.dat"));
    backend.Script("POST /v1/social/link-user", Fault::Status(409, R"({"error":"taken"})"));
    EXPECT_THROW(Client()->LinkSocialUser(SocialLogin(SocialLogin::ProviderEnum::GOOGLE, "g")),
                 rest::BAuthServer::Client::ApiException);
    EXPECT_EQ(ReadFile(File("tokenData.dat")), tokens);
    EXPECT_FALSE(std::filesystem::exists(File("socialProvider.dat")));
}

TEST(IdpTest, TheSignInPageAddressFillsItsPlaceholders) {
    using DrovikApiClient::Idp;
    EXPECT_EQ(Idp::GetSocialLoginUrl("u1", "app", &Idp::Google),
              "https://user.drovik.example/v3/users/social-login/u1?schema=app&kc_idp_hint=google");
    EXPECT_EQ(Idp::GetSocialLoginUrl("u1", "app"), "https://user.drovik.example/v3/users/social-login/u1?schema=app");
    EXPECT_EQ(Idp::Instagram.Name(), "instagram");
}

class RestClientTest : public SessionTest {
protected:
    RestClientTest() {
        auto& s = server.server();
        s.set_keep_alive_max_count(1);  // a kept connection would hold the server's end for seconds
        s.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("not found", "text/plain");
        });
        s.Get("/null", [](const httplib::Request&, httplib::Response& r) { r.set_content("null", "application/json"); });
        s.Get("/number", [](const httplib::Request&, httplib::Response& r) { r.set_content("17", "application/json"); });
        s.Get("/headers", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mutex);
            headers = {q.get_header_value("Authorization"), q.get_header_value("X-GAME-ID")};
            r.set_content("1", "application/json");
        });
        auto echo = [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mutex);
            bodies.push_back(q.method + " " + q.get_header_value("Content-Type") + " " + q.body);
            r.set_content("2", "application/json");
        };
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        server.Start();
    }
    template <class T>
    T Get(const base::Task<T>& task) {
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
    testkit::HttpServer server;
    std::mutex mutex;
    std::pair<std::string, std::string> headers;
    std::vector<std::string> bodies;
};

TEST_F(RestClientTest, AnswersBecomeValuesOrFailures) {
    DrovikApiClient::RestClient client(server.Base(), "", "");
    EXPECT_EQ(Get(client.GetAsync<int>("/empty")), 0) << "no body: the empty value";
    EXPECT_EQ(Get(client.GetAsync<int>("/number")), 17);
    EXPECT_EQ(Get(client.GetAsync("/missing")).StatusCode(), 404) << "the raw answer, whatever its status";
    try {
        Get(client.GetAsync<int>("/missing"));
        ADD_FAILURE();
    } catch (const DrovikApiClient::RequestException& e) {
        EXPECT_STREQ(e.what(), "not found");
        EXPECT_EQ(e.StatusCode(), 404);
    }
    try {
        Get(client.GetAsync<std::optional<rest::BUserApi::Model::UserTag>>("/null"));
        ADD_FAILURE();
    } catch (const rest::core::InvalidOperationError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Failed to deserialize response of type "));
        EXPECT_THAT(e.what(), HasSubstr("UserTag"));
    }
    Get(client.GetAsync<int>("/headers"));
    EXPECT_EQ(headers, (std::pair<std::string, std::string>{"", ""})) << "neither header without token and game id";
    EXPECT_THROW(DrovikApiClient::RestClient("not an address", "", ""), std::exception);
}

TEST_F(RestClientTest, RequestsCarryTheSessionHeadersAndTheirBodies) {
    DrovikApiClient::RestClient client(server.Base(), "tok-1", "game-7");
    Get(client.GetAsync<int>("/headers"));
    EXPECT_EQ(headers, (std::pair<std::string, std::string>{"Bearer tok-1", "game-7"}));
    const rest::BUserApi::Model::UserTag tag(base::Guid(), "whale", "drovik");
    EXPECT_EQ(Get(client.PostJsonDataAsync<int>("/echo", tag)), 2);
    Get(client.PutJsonDataAsync<int>("/echo", tag));
    Get(client.PostFormDataAsync<int>("/echo", {{"a", "1"}, {"b", "x y"}}));
    Get(client.PutFormDataAsync<int>("/echo", {{"c", "3"}}));
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_THAT(bodies[0], testing::StartsWith("POST application/json"));
    EXPECT_THAT(bodies[0], HasSubstr(R"("tag":"whale")"));
    EXPECT_THAT(bodies[1], testing::StartsWith("PUT application/json"));
    EXPECT_THAT(bodies[2], testing::StartsWith("POST application/x-www-form-urlencoded"));
    EXPECT_THAT(bodies[2], HasSubstr("a=1&b=x+y"));
    EXPECT_THAT(bodies[3], testing::StartsWith("PUT application/x-www-form-urlencoded"));
    EXPECT_THAT(bodies[3], testing::EndsWith(" c=3"));
}

}  // namespace
}  // namespace game::backendtest

// The backend session through the real game: start-up registers or reuses the device's session,
// reads profile and user tag, and every level won through the level flow posts one progress
// record; expired tokens, refused refreshes, server errors and an offline first start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/AuthService.h"
#include "game/backend/Authentication.h"
#include "game/backend/DrovikApi.h"
#include "game/backend/DrovikLogger.h"
#include "game/backend/ProfileService.h"
#include "game/backend/TokenData.h"
#include "game/backend/UserTagService.h"
#include "tests/game/backend/GameSessionSupport.h"

namespace game::backendtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testkit::Fault;

TEST_F(GameSessionTest, AFreshInstallRegistersReadsItsRecordsAndPostsOneRecordPerLevelWon) {
    int created = 0;
    // Subscribed before the game starts, because the event does not call listeners that are added
    // after it was raised.
    DrovikApi::ServicesCreated().AddListener([&] { ++created; }, base::ListenerOptions{.unowned = true});
    StartGame();
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }));
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 1u);
    const std::string model = engine::SystemInfo::deviceModel();
    // Both sides are compared as JSON values, so the order of the members does not matter. The two
    // ids are those the fixture gives the attribution service, and the device model is expected as
    // brand and as model.
    EXPECT_EQ(BodyOf(backend.RequestsTo("POST", "/v1/users").at(0)),
              nlohmann::json({{"brand", model}, {"model", model}, {"osVersion", engine::SystemInfo::operatingSystem()},
                              {"deviceId", kAdid}, {"vendorAdId", kGaid}, {"platform", "ANDROID"}, {"idfv", ""}}));
    // These are the two files a later run finds its session in; StoreSession writes the same pair
    // to imitate an earlier run.
    EXPECT_TRUE(std::filesystem::exists(h.dataPath() / "tokenData.dat"));
    EXPECT_TRUE(std::filesystem::exists(h.dataPath() / "user.dat"));
    EXPECT_TRUE(DrovikApi::AuthenticationService()->IsAuthenticated());
    EXPECT_EQ(created, 1);
    // There has been one registration, so the last token issued is the one both reads must carry.
    const std::string bearer = "Bearer " + backend.LastAccessToken();
    EXPECT_EQ(BearerOf(backend.RequestsTo("GET", "/v1/profiles").at(0)), bearer);
    EXPECT_EQ(BearerOf(backend.RequestsTo("GET", "/v1/user-tags").at(0)), bearer);
    ASSERT_TRUE(Until([&] { return DrovikApi::UserTagService()->HasTag() && DrovikApi::ProfileService()->GetProfile(); }));
    EXPECT_EQ(DrovikApi::UserTagService()->Tag(), "whale");
    EXPECT_EQ(DrovikApi::UserTagService()->Company(), "drovik");

    // The record carries the level count over all stories, not the index within one. With 5 levels
    // passed in Tom, the first win in SmithJoe is level 6 and the second level 7.
    h.game().SetLastUnlockedLevel(Story::Tom, 6);  // five levels passed elsewhere
    WinLevel(1);
    ASSERT_TRUE(Until([&] { return Posted() == 1 && Quiet(); }));
    // Waiting for one post would also pass if a second followed. The idle time gives a duplicate
    // the chance to arrive before the exact count is checked.
    Idle();
    ASSERT_EQ(Posted(), 1u) << "one record for one level won";
    const auto post = backend.RequestsTo("POST", "/v2/progress").at(0);
    EXPECT_EQ(BearerOf(post), bearer);
    // The attribution values are partly renamed on the way: the network "Google Ads Installs" is
    // sent as "GoogleAds" and the tracker name as "channel".
    EXPECT_EQ(BodyOf(post), nlohmann::json::parse(R"({"level":6,"levelType":"TYPE_1","platform":"ANDROID","network":"GoogleAds",)"
                                                  R"("campaign":"spring","channel":"tracker-9","deviceId":"adid-4711",)"
                                                  R"("vendorAdId":"gaid-0815","appVersion":")" +
                                                  Application::version() + R"("})"));
    EXPECT_EQ(h.game().GetGlobalLevel(), 6);

    WinLevel(2);
    ASSERT_TRUE(Until([&] { return Posted() == 2 && Quiet(); }));
    EXPECT_EQ(BodyOf(backend.RequestsTo("POST", "/v2/progress").at(1))["level"], 7);
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 1u) << "one session for the run";
}

struct StoredSession {
    // Becomes the end of the generated test's name, so it must be unique in the suite and made of
    // characters GoogleTest allows in names.
    const char* name;
    bool expired;       // the stored access token has expired
    bool knownRefresh;  // the backend accepts the stored refresh token
    // The numbers of refresh and registration requests the backend must have received by the end
    // of start-up.
    std::size_t refreshes, registrations;
};

class StoredSessionTest : public GameSessionTest, public testing::WithParamInterface<StoredSession> {};

// Runs start-up on a stored session and tells the three outcomes apart by the requests made: none
// when the token is valid, a refresh when it has expired, and a registration after a refused
// refresh.
TEST_P(StoredSessionTest, IsReusedRefreshedOrReplacedAtStartUp) {
    const StoredSession& c = GetParam();
    // The expiry applies to tokens issued from now on. It is put off again after the stored pair
    // is made, so the tokens handed out during start-up do not arrive expired.
    if (c.expired) backend.SetAccessExpiry(kNow - 60);
    auto tokens = backend.IssueTokens();
    backend.SetAccessExpiry(4102444800);
    // A refresh token minted outside the backend's own issuing, which it therefore does not know
    // and refuses.
    if (!c.knownRefresh) tokens.second = testkit::FakeBackend::MintToken(4102444800, "forgotten");
    StoreSession(tokens);
    StartGame();
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }, 20.0));
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), c.refreshes);
    EXPECT_EQ(backend.Count("POST", "/v1/users"), c.registrations);
    // Read from the file rather than from the backend, so the check covers what the next run would
    // find as well.
    const std::string held = DrovikApiClient::TokenData::FromJson(ReadFile(h.dataPath() / "tokenData.dat")).Access();
    // One comparison for both directions: a valid token must be kept unchanged and an expired one
    // must have been replaced.
    EXPECT_EQ(held == tokens.first, !c.expired) << "a new token after a refresh or a registration";
    EXPECT_EQ(BearerOf(backend.RequestsTo("GET", "/v1/profiles").at(0)), "Bearer " + held);
    EXPECT_EQ(BearerOf(backend.RequestsTo("GET", "/v1/user-tags").at(0)), "Bearer " + held);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "Authenticated : True"));
}

// In the third case the refused refresh is counted too, hence one refresh and one registration.
INSTANTIATE_TEST_SUITE_P(GameSession, StoredSessionTest,
                         testing::Values(StoredSession{"Valid", false, true, 0, 0}, StoredSession{"Expired", true, true, 1, 0},
                                         StoredSession{"RefusedRefresh", true, false, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSessionTest, AServerErrorOnAProgressRecordIsLoggedAndTheGameGoesOn) {
    StartGame();
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }));
    // Script answers one request this way, unlike ScriptAlways, so the record of the second win
    // meets a normal answer.
    backend.Script("POST /v2/progress", Fault::Status(500, R"({"error":"boom"})"));
    WinLevel(1);
    ASSERT_TRUE(Until([&] { return h.log().Contains(base::LogLevel::Error, "[DrovikAPI] ProgressLogException : "); }));
    // The failure leaves two lines: this one names the record that was lost, the other gives the
    // status and the body of the answer.
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "[DrovikAPI] Exception ProgressLog send failed (type=TYPE1, value=1): "));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, R"([DrovikAPI] ProgressLogException : 500 - {"error":"boom"})"));
    Idle();
    // A 500 is not repeated; the tests below show that a 401 is the refusal after which a record
    // is sent again.
    EXPECT_EQ(Posted(), 1u) << "not retried";
    WinLevel(2);
    ASSERT_TRUE(Until([&] { return Posted() == 2 && Quiet(); })) << "the next win is sent as usual";
}

// A session that outlives its access token: the record goes out on the token held when it is
// sent, and a refusal as unauthorized renews the token once and sends the record again.
TEST_F(GameSessionTest, ARecordCarriesTheCurrentTokenAndSurvivesAnExpiredOne) {
    StartGame();
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }));
    const std::string first = backend.LastAccessToken();

    // The token is renewed after the services were made (as a later login check would).
    auto refresh = DrovikApiClient::ApiUtil::Authentication()->RefreshTokens();
    ASSERT_TRUE(Until([&] { return refresh.IsCompleted(); }));
    const std::string second = backend.LastAccessToken();
    // If both tokens were equal, the comparisons of the headers below could not tell the renewed
    // token from the one held when the services were made.
    ASSERT_NE(first, second);
    WinLevel(1);
    ASSERT_TRUE(Until([&] { return Posted() == 1 && Quiet(); }));
    EXPECT_EQ(BearerOf(backend.RequestsTo("POST", "/v2/progress").at(0)), "Bearer " + second);

    // The backend now refuses the access token the game still holds, while the refresh token stays
    // good. The game learns of it from the answer to its next record.
    backend.RevokeAccessTokens();
    WinLevel(2);
    // One post from the first win, then the refused one and its repetition from the second: 1 + 2
    // = 3.
    ASSERT_TRUE(Until([&] { return Posted() == 3 && Quiet(); }));
    Idle();
    const auto posts = backend.RequestsTo("POST", "/v2/progress");
    ASSERT_EQ(posts.size(), 3u) << "refused once, sent once more";
    EXPECT_EQ(BearerOf(posts[1]), "Bearer " + second);
    EXPECT_EQ(BearerOf(posts[2]), "Bearer " + backend.LastAccessToken());
    EXPECT_EQ(BodyOf(posts[2])["level"], 2);
    // The first refresh was asked for by the test itself, the second came from the refused record.
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), 2u);
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "[DrovikAPI]")) << "the record was not lost";

    // A refusal that a renewed token does not mend is logged, once.
    backend.ScriptAlways("POST /v2/progress", Fault::Status(401, R"({"error":"unauthorized"})"));
    WinLevel(3);
    ASSERT_TRUE(Until([&] { return h.log().Contains(base::LogLevel::Error, "[DrovikAPI] ProgressLogException : 401"); }));
    Idle();
    // Three posts so far and two for this win. The repetition is refused as well and starts no
    // further round.
    EXPECT_EQ(Posted(), 5u) << "sent twice, then given up";
}

// A refused refresh forgets the tokens: the record that met it, and every later one, logs the
// device in anew through the login client (a registration, no token being held) and goes out
// once more. A login that fails too loses only that record.
TEST_F(GameSessionTest, AfterARefusedRefreshTheRecordsLogInAnewAndAreSentAgain) {
    StartGame();
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }));
    const std::string first = backend.LastAccessToken();
    const std::string invalidGrant = R"({"error":"invalid_grant"})";
    backend.RevokeAccessTokens();
    // Just one refresh is refused. The access tokens were revoked before it, so the record meets a
    // 401 first and then the refused refresh.
    backend.Script("POST /token/refresh", Fault::Status(401, invalidGrant));
    WinLevel(1);
    ASSERT_TRUE(Until([&] { return Posted() == 2 && Quiet(); }, 20.0));
    Idle();
    auto posts = backend.RequestsTo("POST", "/v2/progress");
    ASSERT_EQ(posts.size(), 2u) << "refused, then sent once more";
    EXPECT_EQ(BearerOf(posts[0]), "Bearer " + first);
    EXPECT_EQ(BearerOf(posts[1]), "Bearer " + backend.LastAccessToken());
    EXPECT_EQ(BodyOf(posts[1])["level"], 1);
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), 1u);
    // The first registration belongs to start-up, the second to the refused record.
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 2u) << "registered anew";
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "[DrovikAPI]")) << "the record was not lost";

    // The refresh is refused again and so is the registration: this record is lost, logged.
    backend.RevokeAccessTokens();
    backend.Script("POST /token/refresh", Fault::Status(401, invalidGrant));
    backend.Script("POST /v1/users", Fault::Status(500, R"({"error":"down"})"));
    WinLevel(2);
    // The logged error is the record's own 401, not the 500 of the registration that was meant to
    // mend it.
    ASSERT_TRUE(Until([&] { return h.log().Contains(base::LogLevel::Error, "[DrovikAPI] ProgressLogException : 401"); }, 20.0));
    Idle();
    // Two posts from the first win and one from this one: with no login there is no token to
    // repeat the record with.
    EXPECT_EQ(Posted(), 3u);
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 3u);
    // The refused refresh removed the tokens and the failed registration brought no new ones, so
    // the next record starts without any.
    EXPECT_FALSE(std::filesystem::exists(h.dataPath() / "tokenData.dat"));

    // The next record goes out with no token, is refused, and the login registers.
    WinLevel(3);
    ASSERT_TRUE(Until([&] { return Posted() == 5 && Quiet(); }, 20.0));
    Idle();
    posts = backend.RequestsTo("POST", "/v2/progress");
    ASSERT_EQ(posts.size(), 5u);
    // With no token held the header is left out altogether; it is not sent with an empty value.
    EXPECT_FALSE(posts[3].HasHeader("Authorization"));
    EXPECT_EQ(BearerOf(posts[4]), "Bearer " + backend.LastAccessToken());
    EXPECT_EQ(BodyOf(posts[4])["level"], 3);
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 4u);
    // Both refreshes belong to the first two wins. The third had no token to renew and went
    // straight to the registration.
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), 2u) << "nothing to refresh without a token";
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[DrovikAPI] ProgressLogException : "), 1u);
    EXPECT_TRUE(DrovikApi::AuthenticationService()->IsAuthenticated());
    // Logging in anew for a record does not raise the event again, so listeners hear of the login
    // at start-up and not of the later ones.
    EXPECT_EQ(LogCount(base::LogLevel::Info, "AuthService → Raising Authenticated event..."), 1u) << "the session logged in once";
}

TEST_F(GameSessionTest, AnOfflineFirstStartLogsInAtTheNextLevelWon) {
    // Lets the "[INFO]" line that is expected after the late login reach the log.
    DrovikLogger::SetCurrentLevel(DrovikLogger::LogLevel::Info);
    int created = 0;
    DrovikApi::ServicesCreated().AddListener([&] { ++created; }, base::ListenerOptions{.unowned = true});
    backend.ScriptAlways("POST /v1/users", Fault::Drop());
    StartGame();
    ASSERT_TRUE(Until([&] { return h.log().Contains(base::LogLevel::Info, "Authenticated : False"); }, 20.0));
    Idle();
    // The refused refresh in the facade's tests is tried five times; a registration that fails
    // ends the login after one attempt.
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 1u) << "a failed registration is not retried by the login";
    EXPECT_FALSE(DrovikApi::AuthenticationService()->IsAuthenticated());
    EXPECT_FALSE(DrovikApi::IsServicesCreated());
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(h.log().Contains("User authenticated successfully"));
    EXPECT_EQ(backend.Count("GET", "/v1/profiles"), 0u) << "no reads without a session";

    // The backend answers again from here on, but it is the next win that makes the game try to
    // log in.
    backend.ClearScripts();
    WinLevel(1);
    // The win is reported before the login it sets off has finished, so its record is dropped with
    // a warning and not kept for later.
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "Cannot run SendLevelCompleteEventAsync. Authentication is not completed."));
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }, 20.0)) << "logged in after the win";
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 2u);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "[INFO] [DrovikSdkCheck] DrovikApi: User authenticated successfully."));
    EXPECT_EQ(Posted(), 0u) << "the win before the login sent nothing";

    WinLevel(2);
    ASSERT_TRUE(Until([&] { return Posted() == 1 && Quiet(); }));
    // The first win was not sent but it still counts as passed, so the first record to go out
    // carries level 2.
    EXPECT_EQ(BodyOf(backend.RequestsTo("POST", "/v2/progress").at(0))["level"], 2);
}

// Wins during a running login retry start no second one.
TEST_F(GameSessionTest, AWinDuringARunningLoginRetryStartsNoSecondOne) {
    DrovikLogger::SetCurrentLevel(DrovikLogger::LogLevel::Info);
    backend.ScriptAlways("POST /v1/users", Fault::Drop());
    StartGame();
    ASSERT_TRUE(Until([&] { return h.log().Contains(base::LogLevel::Info, "Authenticated : False"); }, 20.0));
    Idle();
    ASSERT_EQ(backend.Count("POST", "/v1/users"), 1u);

    backend.ClearScripts();
    // Holds back the answer to the registration, so the retry is certain to be running still when
    // the second level is won.
    backend.ScriptAlways("POST /v1/users", Fault::Hold());
    WinLevel(1);
    // The request has arrived though its answer is held: one registration from start-up and one
    // from the retry.
    ASSERT_TRUE(Until([&] { return backend.Count("POST", "/v1/users") == 2; })) << "the win started the retry";
    WinLevel(2);
    Idle();
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 2u) << "the retry was still running";
    // The script is cleared before the held request is released, and the test then waits until no
    // request is left open.
    backend.ClearScripts();
    backend.Release();
    ASSERT_TRUE(Until([&] { return Quiet(); }));
}

TEST_F(GameSessionTest, EachRunStartsTheSessionAfresh) {
    StartGame();
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }));
    // The data folder and the backend both outlast the restart, so the backend's counts below add
    // up over the two runs.
    RestartGame();
    EXPECT_FALSE(DrovikApi::IsServicesCreated());
    EXPECT_FALSE(DrovikApi::AuthenticationService()->IsAuthenticated());
    StartGame();
    // ReadsAnswered would be satisfied by the first run's requests already. The exact count of two
    // makes the wait cover the profile read of the second run.
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && backend.Count("GET", "/v1/profiles") == 2 && Quiet(); }));
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 1u) << "the second run found the stored session";
}

}  // namespace
}  // namespace game::backendtest

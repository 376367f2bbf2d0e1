// The login client against the loopback backend: registration, reuse of a stored token, refresh,
// which failures forget the stored tokens, the retry waits in simulated time, and what the log
// may never show (tokens, device ids).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/backend/AuthErrors.h"
#include "game/backend/Authentication.h"
#include "game/backend/TokenData.h"
#include "game/backend/TokenManager.h"
#include "rest/core/Errors.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace game::backendtest {
namespace {

using DrovikApiClient::Authentication;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testkit::Fault;
using testkit::FakeBackend;
using Registration = rest::BAuthServer::Model::UserRegistrationRequest;
using AuthApiException = rest::BAuthServer::Client::ApiException;

// Both ids are distinctive strings, so ExpectNothingSecretLogged can find them by a plain
// substring search without matching ordinary log text.
constexpr const char* kDeviceId = "adjust-device-7f3a";
constexpr const char* kVendorId = "gaid-55e1-c0de";

// The parsed id is dereferenced without a check, so kUserId has to be a well-formed Guid.
AuthClient::UserManager::User UserManagerUser() {
    return AuthClient::UserManager::User(*base::Guid::TryParse(FakeBackend::kUserId), "u", "d", "v");
}

// Registration and the log checks share the two id constants. A test that builds its own request
// with other ids would slip past ExpectNothingSecretLogged.
Registration Request() {
    return Registration("Generic", "Generic Android Phone", "Android OS 14 / API-34", kDeviceId, kVendorId,
                        Registration::PlatformEnum::ANDROID, "");
}

class LoginTest : public SessionTest {
protected:
    // Init replaces the process-wide instance, so each test starts with a client bound to its own
    // data folder and its own logger. The logger member is declared further down, but its
    // initializer still runs before this body, so the client never gets a null one here.
    LoginTest() { Authentication::Init("game-7", Data().string(), logger); }

    // The instance is fetched anew on every call because some tests call Init again. A pointer
    // kept from before would still be the old client.
    std::shared_ptr<Authentication> Client() { return Authentication::Instance(); }

    // Writes the file behind the client's back, as an earlier run would have left it. The tokens
    // are pasted into the JSON without escaping, so they must not contain quotes or backslashes.
    // An empty refresh token is stored as an empty string, not left out.
    void StoreTokens(const std::string& access, const std::string& refresh) {
        base::Files::WriteAllText(File("tokenData.dat"),
                                  R"({"access_token":")" + access + R"(","refresh_token":")" + refresh + R"("})");
    }
    // The name "old" differs from the "player-1" a registration brings, so the two records can be
    // told apart.
    void StoreUser() {
        base::Files::WriteAllText(File("user.dat"), std::string(R"({"id":")") + FakeBackend::kUserId +
                                                        R"(","username":"old","deviceId":"d","vendorAdId":"v"})");
    }

    // Both callbacks capture the fixture and record into it: one counts successful logins, the
    // other collects the failures handed to the error callback. A failure that ends the retries
    // does not come through here but through the returned task.
    base::Task<> Login(int maxRetries = 5, int initialDelayMs = 1000) {
        return Client()->EnsureAuthenticatedWithRetry(Request(), maxRetries, initialDelayMs, [this] { ++callbacks; },
                                                      [this](std::exception_ptr failure) { errors.push_back(failure); });
    }

    using TokenPair = std::pair<std::string, std::string>;
    // Reads through the client's own parser, so the comparison covers the token values and not the
    // layout of the file. The result is access token first, refresh token second.
    TokenPair Stored() const {
        const auto tokens = DrovikApiClient::TokenData::FromJson(ReadFile(File("tokenData.dat")));
        return {tokens.Access(), tokens.Refresh()};
    }

    // The login client's warnings, without the one every check writes for a device that never
    // linked a social account.
    std::vector<std::string> Warnings() const {
        // The tests count on exact numbers of warnings, for instance two per failed refresh
        // attempt, so the unrelated line has to be dropped here and not in each test.
        std::vector<std::string> found;
        for (const auto& line : logger->Of("warning"))
            if (!line.starts_with("Unexpected error getting user data: ")) found.push_back(line);
        return found;
    }

    // Both counts run over the whole test. Loops that reuse the fixture therefore take the value
    // before a case and compare with the difference.
    std::size_t Refreshes() const { return backend.Count("POST", "/token/refresh"); }
    std::size_t Registrations() const { return backend.Count("POST", "/v1/users"); }

    // No line of the login client may carry a token or the device's ids.
    void ExpectNothingSecretLogged(const std::vector<std::string>& secrets) {
        // Looks at lines of every level, not just errors. Each secret must be non-empty, because
        // an empty string is a substring of any line and would make the check fail.
        for (const auto& line : logger->Lines()) {
            for (const auto& secret : secrets) EXPECT_THAT(line.message, Not(HasSubstr(secret))) << "in: " << line.message;
            EXPECT_THAT(line.message, Not(HasSubstr(kDeviceId)));
            EXPECT_THAT(line.message, Not(HasSubstr(kVendorId)));
            // Catches a logged request address with its query, even where the token value itself
            // would not match, for example after URL encoding.
            EXPECT_THAT(line.message, Not(HasSubstr("refreshToken=")));
        }
    }

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    int callbacks = 0;
    std::vector<std::exception_ptr> errors;
};

// The checks run before the first suspension: the task is already faulted when Login returns, with
// no Finish needed. Zero is the boundary for both numbers, and the negative values show that the
// test is not merely for equality with zero.
TEST_F(LoginTest, ArgumentsAreCheckedBeforeAnyAttempt) {
    struct Case {
        int maxRetries, initialDelayMs;
        const char* message;
        const char* param;
    };
    for (const Case c : {Case{0, 1000, "Max retries must be greater than 0", "maxRetries"},
                         Case{-3, 1000, "Max retries must be greater than 0", "maxRetries"},
                         Case{5, 0, "Initial delay must be greater than 0", "initialDelayMs"},
                         Case{5, -1, "Initial delay must be greater than 0", "initialDelayMs"}}) {
        auto task = Login(c.maxRetries, c.initialDelayMs);
        ASSERT_TRUE(task.IsFaulted());
        try {
            // An exception of another type is not caught below and fails the test, so the type is
            // checked along with the message and the parameter name.
            std::rethrow_exception(task.Exception());
        } catch (const rest::core::ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }
    // A missing request is passed on at once too, without a retry.
    auto missing = Client()->EnsureAuthenticatedWithRetry(std::nullopt, 5, 1000);
    ASSERT_TRUE(Finish(missing));
    EXPECT_THROW(missing.Wait(), rest::core::MissingArgumentError);
    // Gives any work still pending a chance to run before the counts are read. A retry would have
    // left a warning, so the empty list shows that none was scheduled.
    Idle();
    EXPECT_EQ(backend.Count(), 0u);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(LoginTest, InitRefusesABadGameIdOrFolderAndKeepsTheClient) {
    const auto before = Client();
    // Null, empty and blank ids are three separate inputs that must all end in the same message.
    for (const std::optional<std::string>& id : {std::optional<std::string>(), std::optional<std::string>(""),
                                                 std::optional<std::string>("  ")}) {
        try {
            Authentication::Init(id, Data().string(), logger);
            ADD_FAILURE() << "accepted a blank game id";
        } catch (const rest::core::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Game ID cannot be null or empty.");
            EXPECT_EQ(e.ParamName(), "gameId");
        }
    }
    EXPECT_THROW(Authentication::Init("game-7", (Data() / "missing").string(), logger), AuthClient::DirectoryNotFoundError);
    // Comparing pointers shows that a failed Init leaves the previous client in place and does not
    // swap in a half-built one.
    EXPECT_EQ(Client(), before);

    // The token provider always reads the instance of the moment.
    const auto provider = Authentication::TokenProvider();
    // "first" is not a real token. The provider hands out the stored text as it is, without
    // looking at its expiry.
    StoreTokens("first", "r");
    EXPECT_EQ(provider(), "first");
    base::TemporaryDirectory other;
    Authentication::Init("game-8", other.Path().string(), logger);
    EXPECT_NE(Client(), before);
    // The new client looks in the new folder, which has no token file, and an absent token reads
    // as an empty string. The same provider object gave "first" a moment ago.
    EXPECT_EQ(provider(), "");
    EXPECT_EQ(Authentication::GetApiKeyPrefix()->At("X-GAME-ID"), "game-8");
}

TEST_F(LoginTest, AStoredValidTokenIsUsedWithoutAnyRequest) {
    // One second of life left is enough for the token to count as valid. The other side of the
    // boundary, an expiry equal to kNow, is treated as expired in the refresh test below.
    StoreTokens(FakeBackend::MintToken(kNow + 1), FakeBackend::MintToken(kNow + 3600));
    auto task = Login();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    Idle();
    EXPECT_EQ(backend.Count(), 0u);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(logger->Of("info"), ElementsAre("AccessToken is valid and user is authenticated successfully, launching..."));
}

TEST_F(LoginTest, WithoutATokenTheDeviceRegistersAndBothFilesAreWritten) {
    StoreUser();
    std::filesystem::remove(File("user.dat"));
    auto task = Login();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    const auto sent = backend.RequestsTo("POST", "/v1/users");
    ASSERT_EQ(sent.size(), 1u);
    // The server trims the blank after the game id; the exact bytes are the client library's own test.
    EXPECT_EQ(sent[0].Header("X-GAME-ID"), "game-7");
    EXPECT_FALSE(sent[0].HasHeader("Authorization"));
    EXPECT_THAT(sent[0].body, AllOf(HasSubstr(std::string(R"("deviceId":")") + kDeviceId + "\""),
                                    HasSubstr(std::string(R"("vendorAdId":")") + kVendorId + "\""),
                                    HasSubstr(R"("platform":"ANDROID")")));
    // The total over all endpoints is one, so the login made no refresh attempt before it
    // registered.
    EXPECT_EQ(backend.Count(), 1u);

    // The file is compared byte for byte: two-space indentation, access token first, no line break
    // at the end. The user file below is written compactly instead.
    EXPECT_EQ(ReadFile(File("tokenData.dat")), "{\n  \"access_token\": \"" + backend.LastAccessToken() +
                                                   "\",\n  \"refresh_token\": \"" + backend.LastRefreshToken() + "\"\n}");
    EXPECT_EQ(ReadFile(File("user.dat")),
              std::string(R"({"id":")") + FakeBackend::kUserId + R"(","username":"player-1","deviceId":"dev","vendorAdId":"ad"})");
    // Mode 0600 lets the owner alone read and write the files, which hold the session's
    // credentials and the player's identity.
    EXPECT_EQ(ModeOf(File("tokenData.dat")), 0600u);
    EXPECT_EQ(ModeOf(File("user.dat")), 0600u);
    EXPECT_TRUE(Client()->Authenticated());
    EXPECT_TRUE(Client()->HasUser());
    EXPECT_EQ(Client()->User().Username, "player-1");
    EXPECT_EQ(Client()->AccessToken(), backend.LastAccessToken());
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(errors, IsEmpty());

    // Exactly three lines: a registration goes straight to the callback and does not write the
    // "launching" line that a stored or refreshed token leads to.
    const auto info = logger->Of("info");
    ASSERT_EQ(info.size(), 3u);
    EXPECT_THAT(info[0], StartsWith("Could not found valid AccessToken, logging in as anonymous user"));
    EXPECT_EQ(info[1], std::string("Anonymous User registration is successful. Access and refresh tokens are granted for user: ID (") +
                           FakeBackend::kUserId + ") , Username (player-1)");
    EXPECT_EQ(info[2], "TokenData is persisted successfully.");
    ExpectNothingSecretLogged({backend.LastAccessToken(), backend.LastRefreshToken()});
}

// A failed registration is reported through the error callback, while the task itself completes
// successfully. Callers that look at the task alone would take it for a login. That is the
// opposite of a failed refresh, which ends in a failed task.
TEST_F(LoginTest, ARefusedRegistrationEndsTheLoginWithoutARetry) {
    struct Case {
        Fault fault;
        const char* line;
    };
    // The first two cases are refusals by status. The others are answers whose body cannot be
    // used: null, a token without a user, and a user without a token. Where the expected line
    // stops after the fixed prefix, the rest of the text is not pinned.
    const std::vector<Case> cases{
        {Fault::Status(409, R"({"error":"conflict"})"), R"(Anonymous Login Error: Error calling CreateByDeviceId: {"error":"conflict"})"},
        {Fault::Status(500, "oops"), "Anonymous Login Error: Error calling CreateByDeviceId: oops"},
        {Fault::Body("null"), "Anonymous Login Error: "},
        {Fault::Body(R"({"user":null,"token":{"access_token":"a","refresh_token":"r"}})"),
         "Anonymous Login Error: UserApi.CreateAsync() rest call returned HttpStatus.OK, but returned user data is null or it "
         "could not be deserialized."},
        {Fault::Body(std::string(R"({"user":{"id":")") + FakeBackend::kUserId + R"(","username":"u","deviceId":"d","vendorAdId":"v"}})"),
         "Anonymous Login Error: "},
    };
    for (const auto& c : cases) {
        // The fixture is shared by all cases, so the recorded lines, calls and failures must be
        // reset or the counts below would add up across cases.
        logger->Clear();
        callbacks = 0;
        errors.clear();
        const std::size_t before = Registrations();
        backend.Script("POST /v1/users", c.fault);
        auto task = Login();
        ASSERT_TRUE(Finish(task)) << c.line;
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.line;
        // With the default arguments the retry waits would add up to 1 + 2 + 4 + 8 = 15 seconds,
        // so after 20 simulated seconds any retry would have shown itself.
        Elapse(20.0);
        Idle();
        EXPECT_EQ(Registrations(), before + 1) << c.line;
        EXPECT_EQ(callbacks, 0) << c.line;
        EXPECT_EQ(errors.size(), 1u) << c.line;
        EXPECT_FALSE(Client()->Authenticated()) << c.line;
        // Neither file may appear, even when the answer held one usable half. Storing the tokens
        // without a user, or the reverse, would leave a session that was never granted as a whole.
        EXPECT_FALSE(std::filesystem::exists(File("tokenData.dat"))) << c.line;
        EXPECT_FALSE(std::filesystem::exists(File("user.dat"))) << c.line;
        const auto errorLines = logger->Of("error");
        ASSERT_EQ(errorLines.size(), 1u) << c.line;
        EXPECT_THAT(errorLines[0], StartsWith(c.line));
        EXPECT_THAT(Warnings(), IsEmpty()) << c.line;
    }
}

TEST_F(LoginTest, AnExpiredTokenIsRefreshedWithTheStoredRefreshToken) {
    // The refresh token has to come from the backend, which must recognise it. The access token is
    // replaced by a minted one that is already expired.
    const auto [access, refresh] = backend.IssueTokens();
    (void)access;
    // An expiry equal to the current time already counts as expired: the token is valid while kNow
    // is below it.
    StoreTokens(FakeBackend::MintToken(kNow), refresh);
    StoreUser();
    auto task = Login();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    const auto sent = backend.RequestsTo("POST", "/token/refresh");
    ASSERT_EQ(sent.size(), 1u);
    // The whole query map is compared, so a further parameter would fail the test as well.
    EXPECT_EQ(sent[0].query, (std::map<std::string, std::string>{{"refreshToken", refresh}}));
    EXPECT_FALSE(sent[0].HasHeader("Authorization"));
    EXPECT_FALSE(sent[0].HasHeader("X-GAME-ID"));
    EXPECT_EQ(Registrations(), 0u);

    const TokenPair stored = Stored();
    EXPECT_EQ(stored.first, backend.LastAccessToken());
    EXPECT_EQ(stored.second, backend.LastRefreshToken());
    // The backend hands out a new refresh token with each answer. Keeping the old one in the file
    // would make the next refresh fail.
    EXPECT_NE(stored.second, refresh);
    EXPECT_EQ(ModeOf(File("tokenData.dat")), 0600u);
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(Warnings(), ElementsAre("Access Token expired, refreshing..."));
    // The order matters: the new tokens are on disk before the game is launched, so a crash during
    // launch cannot lose them.
    EXPECT_THAT(logger->Of("info"), ElementsAre("TokenData is persisted successfully.",
                                                "AccessToken is valid and user is authenticated successfully, launching..."));
    ExpectNothingSecretLogged({refresh, backend.LastAccessToken(), backend.LastRefreshToken()});
}

// A refresh token is good once: the next refresh must offer the one the last refresh brought.
TEST_F(LoginTest, EachRefreshOffersTheRefreshTokenOfTheLastAnswer) {
    // The login still succeeds with these tokens, since a freshly granted access token is not
    // checked for expiry again within the same attempt. That is what makes every round refresh
    // exactly once.
    backend.SetAccessExpiry(kNow);  // every access token it mints is already expired
    const auto [access, refresh] = backend.IssueTokens();
    StoreTokens(access, refresh);
    // Entry 0 is the token issued at the start and entry n the one brought by the nth answer.
    // Round 2 must therefore send offered[1], the token from round 1.
    std::vector<std::string> offered{refresh};
    for (int round = 1; round <= 3; ++round) {
        // A single attempt per login keeps a wrong refresh token from being hidden by a retry.
        auto task = Login(1, 1000);
        ASSERT_TRUE(Finish(task)) << round;
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << round;
        offered.push_back(backend.LastRefreshToken());
        const auto sent = backend.RequestsTo("POST", "/token/refresh");
        ASSERT_EQ(sent.size(), static_cast<std::size_t>(round));
        EXPECT_EQ(sent.back().query.at("refreshToken"), offered[round - 1]) << round;
        EXPECT_EQ(Stored(), (TokenPair{backend.LastAccessToken(), backend.LastRefreshToken()})) << round;
    }
    EXPECT_EQ(Registrations(), 0u);
    EXPECT_EQ(callbacks, 3);
}

// A refusal of the refresh (the server does not know the token, or says so) forgets the tokens:
// the next attempt, after the first wait, registers the device anew. The user file stays.
TEST_F(LoginTest, ARefusedRefreshForgetsTheTokensAndTheNextAttemptRegisters) {
    // These two statuses count as a refusal of the token itself. Others, 403 included, keep the
    // tokens, as ServerFaultsKeepTheStoredTokens shows.
    for (const int status : {400, 401}) {
        logger->Clear();
        callbacks = 0;
        const std::size_t registrations = Registrations();
        const std::string refresh = FakeBackend::MintToken(kNow + 3600, "stale");
        StoreTokens(FakeBackend::MintToken(kNow - 1), refresh);
        StoreUser();
        const std::string user = ReadFile(File("user.dat"));
        backend.Script("POST /token/refresh", Fault::Status(status, R"({"error":"invalid_grant"})"));

        auto task = Login();
        // The second warning is the one that announces the wait, so from here on the login is idle
        // until simulated time moves.
        ASSERT_TRUE(Settle([&] { return Warnings().size() >= 2; }));
        const std::string message = R"(Error calling GrantTokenByRefreshToken: {"error":"invalid_grant"})";
        // One failure gives two error lines, the first from the refresh and the second from the
        // token check around it. Tests that count error lines rely on this pair.
        EXPECT_THAT(logger->Of("error"), ElementsAre("Failed to refresh tokens: " + message, "Failed to ensure valid token: " + message));
        EXPECT_THAT(Warnings(),
                    ElementsAre("Access Token expired, refreshing...",
                                "EnsureAuthenticated attempt 1 failed. Retrying in 1000ms. Error: " + message));
        EXPECT_FALSE(std::filesystem::exists(File("tokenData.dat"))) << status;
        EXPECT_EQ(ReadFile(File("user.dat")), user);

        // Nothing before the wait is over.
        Elapse(0.995);
        Idle();
        EXPECT_EQ(Registrations(), registrations) << status;
        // The next attempt's first line is written on the main thread, whatever the network's speed.
        EXPECT_THAT(logger->Of("info"), Not(testing::Contains(HasSubstr("logging in as anonymous")))) << "the attempt began early";
        Elapse(0.010);
        ASSERT_TRUE(Finish(task));
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(Registrations(), registrations + 1) << status;
        EXPECT_THAT(logger->Of("info"), testing::Contains(HasSubstr("logging in as anonymous"))) << status;
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(Stored().first, backend.LastAccessToken());
        ExpectNothingSecretLogged({refresh, backend.LastAccessToken(), backend.LastRefreshToken()});
    }
}

// Without a linked social account there is nothing to refresh with and no sign-in to ask for, so
// the unusable access token is deleted and the error reaches the caller. With a single attempt
// allowed there is no "Retrying" warning either.
TEST_F(LoginTest, AnExpiredTokenWithoutARefreshTokenIsForgotten) {
    StoreTokens(FakeBackend::MintToken(kNow - 1), "");
    StoreUser();
    auto task = Login(1, 1000);
    ASSERT_TRUE(Finish(task));
    EXPECT_THROW(task.Wait(), AuthClient::NoRefreshTokenError);
    EXPECT_THAT(Warnings(), ElementsAre("Access Token expired, refreshing..."));
    EXPECT_THAT(logger->Of("error"), ElementsAre("Failed to ensure valid token: No refresh token available",
                                                 "EnsureAuthenticated failed after 1 attempts. Last error: No refresh token available"));
    EXPECT_FALSE(std::filesystem::exists(File("tokenData.dat")));
    EXPECT_TRUE(std::filesystem::exists(File("user.dat")));
    // The missing refresh token is noticed locally, before a request is built.
    EXPECT_EQ(backend.Count(), 0u);
}

// A network failure, a time-out or a fault of the server says nothing about the tokens: they are
// kept, and every attempt refreshes again. No error text carries the refresh token.
TEST_F(LoginTest, ServerFaultsKeepTheStoredTokens) {
    // A short request time-out lets the held request fail quickly instead of stalling the test.
    PointAtBackend(std::chrono::milliseconds(300));
    struct Case {
        const char* name;
        Fault fault;
        std::string failure;  // how the first error line goes on
    };
    // An empty failure text means that just the fixed start of the log line is compared, because
    // the rest depends on the network or the parser. The last three answers arrive but cannot be
    // read as tokens, and they too must not cost the player the session.
    const std::vector<Case> cases{
        {"500", Fault::Status(500, "server error"), "Error calling GrantTokenByRefreshToken: server error"},
        {"503", Fault::Status(503, ""), "Error calling GrantTokenByRefreshToken: "},
        {"403", Fault::Status(403, "forbidden"), "Error calling GrantTokenByRefreshToken: forbidden"},
        {"dropped connection", Fault::Drop(), ""},
        {"time-out", Fault::Hold(), "[POST] " + backend.Base() + "/token/refresh was timeout."},
        {"malformed answer", Fault::Body(R"({"access_token":)"), ""},
        {"null answer", Fault::Body("null"), ""},
        {"empty answer", Fault::Body(""), ""},
    };
    for (const auto& c : cases) {
        logger->Clear();
        errors.clear();
        const auto [access, refresh] = backend.IssueTokens();
        (void)access;
        const std::string expired = FakeBackend::MintToken(kNow - 1, "old");
        StoreTokens(expired, refresh);
        // The raw text is kept so that the later checks also notice a file rewritten with the same
        // tokens in another layout. It is compared once during the wait and once after the final
        // failure.
        const std::string file = ReadFile(File("tokenData.dat"));
        const std::size_t refreshes = Refreshes();
        // The fault has to hold for both attempts. If the second one got a good answer, the login
        // would succeed and replace the stored tokens.
        backend.ScriptAlways("POST /token/refresh", c.fault);

        auto task = Login(2, 1000);
        ASSERT_TRUE(Settle([&] { return Warnings().size() >= 2; })) << c.name;
        EXPECT_EQ(ReadFile(File("tokenData.dat")), file) << c.name;
        Elapse(1.0);
        ASSERT_TRUE(Finish(task)) << c.name;
        EXPECT_FALSE(task.IsCompletedSuccessfully()) << c.name;  // a time-out ends it as canceled
        EXPECT_EQ(Refreshes(), refreshes + 2) << c.name;
        EXPECT_EQ(Registrations(), 0u) << c.name;
        EXPECT_EQ(ReadFile(File("tokenData.dat")), file) << c.name;
        EXPECT_THAT(errors, IsEmpty()) << c.name;
        const auto errorLines = logger->Of("error");
        // Two lines for each of the two attempts and one for the end of the login: 2 * 2 + 1 = 5.
        // That is why the closing line has index 4.
        ASSERT_EQ(errorLines.size(), 5u) << c.name;
        EXPECT_THAT(errorLines[0], StartsWith("Failed to refresh tokens: " + c.failure)) << c.name;
        EXPECT_THAT(errorLines[1], StartsWith("Failed to ensure valid token: ")) << c.name;
        EXPECT_THAT(errorLines[4], StartsWith("EnsureAuthenticated failed after 2 attempts. Last error: ")) << c.name;
        ExpectNothingSecretLogged({refresh, expired});
        // The standing script must go before the next case, which issues tokens and installs its
        // own fault.
        backend.ClearScripts();
        backend.Release();
    }
}

// The waits between attempts double from the first: 1, 2, 4 and 8 s of simulated time, each to
// the frame, and the fifth failure ends the login with its own error.
TEST_F(LoginTest, RetriesWaitOneTwoFourAndEightSeconds) {
    const auto [access, refresh] = backend.IssueTokens();
    (void)access;
    StoreTokens(FakeBackend::MintToken(kNow - 1), refresh);
    backend.ScriptAlways("POST /token/refresh", Fault::Status(500, "busy"));
    auto task = Login(5, 1000);
    const std::string message = "Error calling GrantTokenByRefreshToken: busy";
    std::vector<std::string> expectedWarnings;
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // Each failed attempt leaves two warnings, one for the expired token and one for the wait,
        // so attempt 3 is complete at 3 refreshes and 6 warnings. Waiting for both avoids moving
        // the time before the wait has begun.
        ASSERT_TRUE(Settle([&] { return Refreshes() == static_cast<std::size_t>(attempt) &&
                                        Warnings().size() == static_cast<std::size_t>(2 * attempt); }))
            << attempt;
        // The shift doubles the first delay: attempt 1 gives 1000 ms, attempt 3 gives 1000 << 2 =
        // 4000 ms, attempt 4 gives 8000 ms.
        const int waitMs = 1000 << (attempt - 1);
        EXPECT_EQ(Warnings().back(), "EnsureAuthenticated attempt " + std::to_string(attempt) + " failed. Retrying in " +
                                                    std::to_string(waitMs) + "ms. Error: " + message);
        // Stops 5 ms before the end of the wait, and the step at the end of the loop goes 5 ms
        // past it. This pins each wait from both sides.
        Elapse(waitMs / 1000.0 - 0.005);
        Idle(0.1);
        EXPECT_EQ(Refreshes(), static_cast<std::size_t>(attempt)) << "attempt " << attempt + 1 << " came early";
        // The next attempt's first line is written on the main thread, whatever the network's speed.
        EXPECT_EQ(Warnings().size(), static_cast<std::size_t>(2 * attempt)) << "attempt " << attempt + 1 << " came early";
        Elapse(0.010);
    }
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(Refreshes(), 5u);
    try {
        task.Wait();
        ADD_FAILURE() << "the login succeeded";
    } catch (const AuthApiException& e) {
        // The caller gets the exception of the last attempt with its type and status intact, not a
        // general "retries used up" error.
        EXPECT_EQ(e.ErrorCode(), 500);
    }
    EXPECT_EQ(logger->Of("error").back(), "EnsureAuthenticated failed after 5 attempts. Last error: " + message);
    // Five attempts with two lines each, plus the closing line: 5 * 2 + 1 = 11. The fifth failure
    // adds no retry warning, since no wait follows it.
    EXPECT_EQ(logger->Of("error").size(), 11u);
    EXPECT_TRUE(std::filesystem::exists(File("tokenData.dat")));
    EXPECT_EQ(Registrations(), 0u);
}

// The same waits when the token check itself keeps failing: here the callback after a valid token.
TEST_F(LoginTest, AFailingCallbackIsRetriedWithTheSameWaits) {
    StoreTokens(FakeBackend::MintToken(kNow + 3600), FakeBackend::MintToken(kNow + 7200));
    int calls = 0;
    std::vector<double> callTimes;
    // The lambda refers to locals of this test, so the task has to finish before they go out of
    // scope. Its exception is treated like any other failure of the attempt, which means a launch
    // callback can run more than once.
    auto task = Client()->EnsureAuthenticatedWithRetry(Request(), 5, 1000, [&] {
        ++calls;
        callTimes.push_back(Now());
        throw std::runtime_error("launch failed");
    });
    ASSERT_TRUE(Settle([&] { return calls == 1; }));
    for (int k = 1; k <= 4; ++k) {
        const double wait = (1000 << (k - 1)) / 1000.0;
        Elapse(wait - 0.005);
        Idle(0.05);
        EXPECT_EQ(calls, k) << "attempt " << k + 1 << " came early";
        Elapse(0.010);
        ASSERT_TRUE(Settle([&] { return calls == k + 1; })) << k;
    }
    ASSERT_TRUE(Finish(task));
    EXPECT_THROW(task.Wait(), std::runtime_error);
    EXPECT_EQ(calls, 5);
    const auto warnings = Warnings();
    // One warning per retried attempt, not two, because the token is valid and no "expired" line
    // is written. For the same reason the error list holds just the closing line.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_EQ(warnings[3], "EnsureAuthenticated attempt 4 failed. Retrying in 8000ms. Error: launch failed");
    EXPECT_THAT(logger->Of("error"), ElementsAre("EnsureAuthenticated failed after 5 attempts. Last error: launch failed"));
    EXPECT_EQ(backend.Count(), 0u);
}

// With a linked account the login must not fall back to an anonymous registration, which would put
// the player on a different user. It asks for a new sign-in instead and names the provider to use.
TEST_F(LoginTest, ALinkedAccountWithAnExpiredRefreshTokenMustSignInAgain) {
    // The refresh token's age decides, whatever the access token's.
    const std::vector<std::pair<std::string, std::string>> stored{
        {FakeBackend::MintToken(kNow - 1), FakeBackend::MintToken(kNow)},
        {FakeBackend::MintToken(kNow - 1), std::string()},
        {FakeBackend::MintToken(kNow + 3600), FakeBackend::MintToken(kNow)},
    };
    for (const auto& [access, refresh] : stored) {
        logger->Clear();
        StoreTokens(access, refresh);
        // The presence of this file, holding the bare provider name, is what makes the account a
        // linked one.
        base::Files::WriteAllText(File("socialProvider.dat"), "GOOGLE");
        auto task = Login();
        ASSERT_TRUE(Finish(task));
        try {
            task.Wait();
            ADD_FAILURE() << "no sign-in asked for";
        } catch (const AuthClient::SocialLoginStateException& e) {
            EXPECT_STREQ(e.what(), "RefreshToken expired, please login again");
            EXPECT_EQ(e.Provider(), rest::BAuthServer::Model::SocialLoginRequest::ProviderEnum::GOOGLE);
        }
        // Longer than the 15 seconds that all the waits would take together, so a retry of this
        // error would be seen.
        Elapse(20.0);
        Idle();
        EXPECT_EQ(backend.Count(), 0u);
        EXPECT_THAT(Warnings(), IsEmpty());
        // The tokens stay on disk here, unlike in the anonymous case with a missing refresh token,
        // where the file is deleted.
        EXPECT_TRUE(std::filesystem::exists(File("tokenData.dat")));
    }
}

TEST_F(LoginTest, TheConsoleLoggerStandsInWithoutALogger) {
    base::TemporaryDirectory other;
    Authentication::Init("game-9", other.Path().string(), nullptr);
    // Capturing begins after Init, so the expectations cover the calls below and nothing the start
    // may print.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Client()->SaveUser(UserManagerUser());
    (void)Client()->User();
    // Broken JSON does not throw out of AccessToken. It is reported as an error line, which the
    // console logger sends to stderr, while saving and reading the user print nothing.
    base::Files::WriteAllText(other.Path() / "tokenData.dat", "{broken");
    (void)Client()->AccessToken();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    EXPECT_THAT(err, StartsWith("ERROR: Failed to deserialize token data: "));
    // Plain lines and warnings both go to stdout, a warning being marked by its prefix alone.
    DrovikApiClient::ConsoleLogger console;
    testing::internal::CaptureStdout();
    console.Log("plain");
    console.LogWarning("careful");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "plain\nWARNING: careful\n");
}

TEST_F(LoginTest, LogoutForgetsTheSession) {
    auto task = Login();
    ASSERT_TRUE(Finish(task));
    // Written after the login, because a linked account would have changed its course. Logout has
    // to remove this file too, or the next login would ask for a social sign-in.
    base::Files::WriteAllText(File("socialProvider.dat"), "APPLE");
    ASSERT_TRUE(Client()->Authenticated());
    Client()->Logout();
    EXPECT_FALSE(Client()->Authenticated());
    EXPECT_FALSE(Client()->HasUser());
    for (const char* name : {"tokenData.dat", "user.dat", "socialProvider.dat"}) EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
}

// A kill between the registration's two writes (the tokens, then the user) leaves the tokens
// and, at worst, the user's temporary file beside the missing "user.dat". The next start makes a
// whole record from it the user file and removes the other leftovers; the held tokens log in
// without a new registration.
TEST_F(LoginTest, TheNextStartRecoversTheUserOfARegistrationKilledBetweenItsWrites) {
    auto first = Login();
    ASSERT_TRUE(Finish(first));
    const std::string record = ReadFile(File("user.dat"));
    ASSERT_THAT(record, HasSubstr("player-1"));
    // Half of the record is no longer valid JSON, as after a write that was cut off.
    const std::string torn = record.substr(0, record.size() / 2);
    // A complete record under another name, which shows which of two usable files was chosen.
    const std::string older = std::string(R"({"id":")") + FakeBackend::kUserId + R"(","username":"older","deviceId":"d","vendorAdId":"v"})";
    using Files = std::vector<std::pair<std::string, std::string>>;
    // "username" is the name the client reports when there is no user file, so in this table it
    // stands for "nothing was recovered". The last case shows that a live user file wins over a
    // leftover, even a whole one.
    const struct {
        const char* name;
        bool live;         // the user file was written
        Files leftovers;   // oldest first
        const char* user;  // the user of the next start
    } cases[] = {
        {"killed before the user's write", false, {}, "username"},
        {"killed while writing it", false, {{".user.dat.tmp-4242-2", torn}}, "username"},
        {"killed before its rename", false, {{".user.dat.tmp-4242-2", record}}, "player-1"},
        {"an earlier torn one too", false, {{".user.dat.tmp-4001-1", torn}, {".user.dat.tmp-4242-2", record}}, "player-1"},
        {"an older whole one too", false, {{".user.dat.tmp-4001-1", older}, {".user.dat.tmp-4242-2", record}}, "player-1"},
        {"not a user", false, {{".user.dat.tmp-4242-2", "null"}}, "username"},
        {"the user file was written", true, {{".user.dat.tmp-4001-1", older}}, "player-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file left by the first login or by the previous case. The tokens are kept on
        // purpose, as they were written before the kill.
        std::filesystem::remove(File("user.dat"));
        if (c.live) base::Files::WritePrivateText(File("user.dat"), record);
        // The files are dated from an hour ago in steps of one minute. Without this, writes in
        // quick succession could share a time and leave their order of age undefined.
        auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const auto& [name, text] : c.leftovers) {
            base::Files::WritePrivateText(File(name), text);
            std::filesystem::last_write_time(File(name), stamp);
            stamp += std::chrono::minutes(1);
        }
        const std::size_t registrations = Registrations();

        // A new Init on the same folder stands for the restart: the client loses what it held in
        // memory and has to work from the files.
        Authentication::Init("game-7", Data().string(), logger);  // the next start
        auto next = Login();
        ASSERT_TRUE(Finish(next));
        EXPECT_EQ(Registrations(), registrations) << "the held tokens log in";
        EXPECT_EQ(Client()->User().Username, c.user);
        for (const auto& entry : std::filesystem::directory_iterator(Data()))
            EXPECT_THAT(entry.path().filename().string(), Not(StartsWith(".user.dat.tmp-"))) << "a leftover stayed";
        // Only a whole record makes a user file: a torn one would be read (and logged) at every check.
        ASSERT_EQ(std::filesystem::exists(File("user.dat")), std::string(c.user) != "username");
        if (c.user != std::string("username")) {
            EXPECT_EQ(ModeOf(File("user.dat")), 0600u);
        }
        // The log is not cleared between the cases, so this covers everything so far: an unusable
        // leftover is dropped without an error line.
        EXPECT_THAT(logger->Of("error"), IsEmpty());
    }
}

}  // namespace
}  // namespace game::backendtest

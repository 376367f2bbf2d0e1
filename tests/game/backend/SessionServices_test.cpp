// The session's services after the login, each against the loopback backend: the profile and
// user tag held and announced, their writes, the diagnostics of the logger service, and the
// login's own extras (the migration key, the device-id repairs).
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/AuthService.h"
#include "game/backend/Authentication.h"
#include "game/backend/DrovikApi.h"
#include "game/backend/DrovikLogger.h"
#include "game/backend/LoggerService.h"
#include "game/backend/ProfileService.h"
#include "game/backend/ProgressService.h"
#include "game/backend/UserTagService.h"
#include "tests/game/backend/GameSessionSupport.h"

namespace game::backendtest {
namespace {

using testing::HasSubstr;
using testkit::Fault;

class SessionServicesTest : public GameSessionTest {
protected:
    void LogIn() {
        h.Boot();
        DrovikApi::Init("game-7");
        ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }));
    }
    template <class T>
    bool Finish(const base::Task<T>& task) {
        return Until([&] { return task.IsCompleted() && Quiet(); });
    }
    static std::shared_ptr<PerformanceLogFile> LogFile(const std::string& version) {
        auto file = std::make_shared<PerformanceLogFile>();
        file->VersionName = version;
        file->VersionCode = 42;
        file->DeviceModel = "Pixel";
        file->DeviceRAM = 4096;
        return file;
    }
};

struct FirstRead {
    const char* name;
    Fault fault;
    const char* profileLine;  // the one error line of each read
    const char* tagLine;
};

class FirstReadTest : public SessionServicesTest, public testing::WithParamInterface<FirstRead> {};

// The generated clients take an empty or null answer for one they cannot read.
TEST_P(FirstReadTest, ThatFailsOrAnswersNothingLeavesTheRecordMissing) {
    const FirstRead& c = GetParam();
    backend.Script("GET /v1/profiles", c.fault);
    backend.Script("GET /v1/user-tags", c.fault);
    int events = 0;
    DrovikApi::ProfileService()->ProfileUpdated().AddListener([&](const ProfileService::Profile&) { ++events; },
                                                              base::ListenerOptions{.unowned = true});
    DrovikApi::UserTagService()->UserTagUpdated().AddListener([&](const UserTagService::UserTagRecord&) { ++events; },
                                                              base::ListenerOptions{.unowned = true});
    LogIn();
    Idle();
    EXPECT_FALSE(DrovikApi::ProfileService()->GetProfile());
    EXPECT_FALSE(DrovikApi::UserTagService()->HasTag());
    EXPECT_EQ(DrovikApi::UserTagService()->Tag(), "");
    EXPECT_EQ(DrovikApi::UserTagService()->Company(), "");
    EXPECT_EQ(events, 0);
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[ERROR] "), 2u);
    EXPECT_EQ(LogCount(base::LogLevel::Error, std::string("[ERROR] ") + c.profileLine), 1u);
    EXPECT_EQ(LogCount(base::LogLevel::Error, std::string("[ERROR] ") + c.tagLine), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstReadTest,
    testing::Values(FirstRead{"Refused", Fault::Status(500, R"({"error":"down"})"), R"(Error calling Get: {"error":"down"})",
                              R"(Error calling Get1: {"error":"down"})"},
                    FirstRead{"Empty", Fault::Body(""), "Cannot read null as an object of Profile.",
                              "Cannot read null as an object of UserTag."},
                    FirstRead{"Null", Fault::Body("null"), "Cannot read null as an object of Profile.",
                              "Cannot read null as an object of UserTag."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionServicesTest, TheRecordsAreHeldAnnouncedAndWrittenBack) {
    DrovikLogger::SetCurrentLevel(DrovikLogger::LogLevel::Info);
    std::vector<std::string> tags;
    // Each listener finds the announced record already held.
    bool heldWhenAnnounced = true;
    DrovikApi::UserTagService()->UserTagUpdated().AddListener(
        [&](const UserTagService::UserTagRecord& r) {
            tags.push_back(r.Tag.value_or("") + "/" + r.Company.value_or(""));
            heldWhenAnnounced &= DrovikApi::UserTagService()->Tag() == r.Tag.value_or("") &&
                                 DrovikApi::UserTagService()->Company() == r.Company.value_or("");
        },
        base::ListenerOptions{.unowned = true});
    int profiles = 0;
    DrovikApi::ProfileService()->ProfileUpdated().AddListener(
        [&](const ProfileService::Profile& p) {
            ++profiles;
            const auto& held = DrovikApi::ProfileService()->GetProfile();
            heldWhenAnnounced &= held && held->ToString() == p.ToString();
        },
        base::ListenerOptions{.unowned = true});
    LogIn();
    ASSERT_TRUE(Until([&] { return tags.size() == 1 && profiles == 1; }));
    EXPECT_EQ(tags.back(), "whale/drovik");
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "[INFO] UserTagService → Set tag... whale"));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "[INFO] ProfileService → Set profile... class Profile {"));

    UserTagService& userTags = *DrovikApi::UserTagService();
    auto keep = userTags.UpdateUserTag("dolphin", "");
    ASSERT_TRUE(Finish(keep));
    EXPECT_TRUE(keep.IsCompletedSuccessfully());
    EXPECT_EQ(tags.back(), "dolphin/drovik") << "an empty company keeps the held one";
    EXPECT_EQ(backend.RequestsTo("POST", "/v1/user-tags").at(0).query.count("company"), 0u);
    EXPECT_FALSE(h.log().Contains("UserTagService → Company updated: "));
    auto change = userTags.UpdateUserTag("shark", "acme");
    ASSERT_TRUE(Finish(change));
    EXPECT_EQ(tags.back(), "shark/acme");
    EXPECT_EQ(backend.RequestsTo("POST", "/v1/user-tags").at(1).query.at("company"), "acme");
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "[INFO] UserTagService → Company updated: acme"));

    backend.Script("POST /v1/user-tags", Fault::Status(500));
    auto refused = userTags.UpdateUserTag("orca", "x");
    ASSERT_TRUE(Finish(refused));
    EXPECT_TRUE(refused.IsFaulted()) << "the caller hears of a refused save";
    EXPECT_EQ(userTags.Tag(), "shark");

    auto written = DrovikApi::ProfileService()->UpdateProfile();
    ASSERT_TRUE(Finish(written));
    EXPECT_TRUE(written.IsCompletedSuccessfully());
    EXPECT_EQ(profiles, 2);
    EXPECT_EQ(nlohmann::json::parse(backend.RequestsTo("PUT", "/v1/profiles").at(0).body)["displayName"], "player");
    EXPECT_TRUE(heldWhenAnnounced);
}

// Requests refused together as unauthorized share one refresh (a refresh token is good once),
// and each goes out once more with the new token.
TEST_F(SessionServicesTest, RequestsRefusedTogetherShareOneRefresh) {
    LogIn();
    ASSERT_TRUE(Until([&] { return DrovikApi::ProfileService()->GetProfile().has_value(); }));
    backend.RevokeAccessTokens();
    // Both refusals are held until both requests have arrived: on a loaded machine the second
    // request could otherwise go out after the first one's refresh, and nothing would be shared.
    const std::string unauthorized = R"({"error":"unauthorized"})";
    backend.Script("PUT /v1/profiles", Fault::Hold(401, unauthorized));
    backend.Script("POST /v1/user-tags", Fault::Hold(401, unauthorized));
    auto profile = DrovikApi::ProfileService()->UpdateProfile();
    auto tag = DrovikApi::UserTagService()->UpdateUserTag("otter", "");
    ASSERT_TRUE(Until([&] { return backend.Count("PUT", "/v1/profiles") == 1 && backend.Count("POST", "/v1/user-tags") == 1; }));
    backend.Release();
    ASSERT_TRUE(Until([&] { return profile.IsCompleted() && tag.IsCompleted() && Quiet(); }));
    EXPECT_TRUE(profile.IsCompletedSuccessfully());
    EXPECT_TRUE(tag.IsCompletedSuccessfully());
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), 1u);
    const std::string bearer = "Bearer " + backend.LastAccessToken();
    const auto puts = backend.RequestsTo("PUT", "/v1/profiles");
    const auto saves = backend.RequestsTo("POST", "/v1/user-tags");
    ASSERT_EQ(puts.size(), 2u);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(BearerOf(puts[1]), bearer);
    EXPECT_EQ(BearerOf(saves[1]), bearer);
    EXPECT_EQ(DrovikApi::UserTagService()->Tag(), "otter");
}

// A refusal that arrives after another request already renewed the token is mended by that
// token: the request goes out again with it, and no second refresh spends the refresh token.
TEST_F(SessionServicesTest, ARefusalAfterTheTokenWasRenewedResendsWithTheHeldToken) {
    LogIn();
    ASSERT_TRUE(Until([&] { return DrovikApi::ProfileService()->GetProfile().has_value(); }));
    const std::string old = backend.LastAccessToken();
    backend.Script("PUT /v1/profiles", Fault::Hold(401, R"({"error":"unauthorized"})"));
    auto profile = DrovikApi::ProfileService()->UpdateProfile();
    ASSERT_TRUE(Until([&] { return backend.Count("PUT", "/v1/profiles") == 1; }));
    auto refresh = DrovikApiClient::ApiUtil::Authentication()->RefreshTokens();
    ASSERT_TRUE(Until([&] { return refresh.IsCompleted(); }));
    const std::string renewed = backend.LastAccessToken();
    ASSERT_NE(old, renewed);
    backend.Release();
    ASSERT_TRUE(Finish(profile));
    EXPECT_TRUE(profile.IsCompletedSuccessfully());
    const auto puts = backend.RequestsTo("PUT", "/v1/profiles");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(BearerOf(puts[0]), "Bearer " + old);
    EXPECT_EQ(BearerOf(puts[1]), "Bearer " + renewed);
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), 1u) << "only the renewal before the refusal";
}

TEST_F(SessionServicesTest, ProfilerLogsAreUploadedInOrderUntilAMissingOne) {
    LogIn();
    LoggerService& logger = *DrovikApi::LoggerService();
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<PerformanceLogFile>> files;
        std::size_t posted;
        std::optional<bool> completed;
        const char* line;
    };
    const std::vector<Case> cases{
        {"none", {}, 0, true, "Profiler log data has been sent successfully!"},
        {"two", {LogFile("1.0"), LogFile("1.1")}, 2, true, "Profiler log data has been sent successfully!"},
        {"second missing", {LogFile("2.0"), nullptr, LogFile("2.2")}, 1, std::nullopt, "Profiler Recorder log returned null or empty!"},
        {"no version", {LogFile("")}, 1, true, nullptr},
    };
    std::size_t postedBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<bool> completed;
        auto upload = logger.SendProfilerRecorderDataToServerAsync(c.files, [&](bool ok) { completed = ok; });
        ASSERT_TRUE(Finish(upload));
        Idle(0.1);
        EXPECT_EQ(backend.Count("POST", "/v1/profiler-log") - postedBefore, c.posted);
        postedBefore = backend.Count("POST", "/v1/profiler-log");
        EXPECT_EQ(completed, c.completed);
        if (c.line) {
            EXPECT_TRUE(h.log().Contains(c.line));
        }
    }
    const auto first = nlohmann::json::parse(backend.RequestsTo("POST", "/v1/profiler-log").at(0).body);
    EXPECT_EQ(first["versionName"], "1.0");
    EXPECT_EQ(first["versionCode"], 42);
    EXPECT_EQ(first["device"], "Pixel");
    EXPECT_EQ(first["ram"], 4096.0);
    EXPECT_EQ(first["platform"], "ANDROID");

    backend.Script("POST /v1/profiler-log", Fault::Status(500));
    std::optional<bool> completed;
    auto refused = logger.SendProfilerRecorderDataToServerAsync(std::vector{LogFile("3.0")}, [&](bool ok) { completed = ok; });
    ASSERT_TRUE(Finish(refused));
    EXPECT_EQ(completed, false);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "SendProfilerRecorderDataToServerAsync --> "));

    auto tag = logger.GetUserTag();
    ASSERT_TRUE(Finish(tag));
    ASSERT_TRUE(tag.Result());
    EXPECT_EQ(tag.Result()->Tag, "whale");
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "User Tag is : class UserTag {"));

    logger.SetUserTag("seal", "acme");
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "User Tag Saved : seal"));
    ASSERT_TRUE(Until([&] { return backend.Count("POST", "/v1/user-tags") == 1 && Quiet(); }));
    const auto save = backend.RequestsTo("POST", "/v1/user-tags").at(0);
    EXPECT_EQ(save.query, (std::map<std::string, std::string>{{"tag", "seal"}, {"company", "acme"}}));
}

// Each kind of record goes out after the login with its own type and number.
TEST_F(SessionServicesTest, EachProgressRecordKindPostsItsTypeAndNumber) {
    LogIn();
    ProgressService& progress = *DrovikApi::ProgressService();
    struct Case {
        std::function<base::Task<>()> send;
        const char* levelType;
        int level;
    };
    const std::vector<Case> cases{
        {[&] { return progress.SendLevelCompleteEventAsync(4); }, "TYPE_1", 4},
        {[&] { return progress.SendExtraLevelCompleteEventAsync(5); }, "TYPE_2", 5},
        {[&] { return progress.SendRewardedWatchedInfoEventAsync(3); }, "TYPE_5", 3},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.levelType);
        EXPECT_TRUE(c.send().IsCompleted());
        ASSERT_TRUE(Until([&] { return Posted() == i + 1 && Quiet(); }));
        const auto body = BodyOf(backend.RequestsTo("POST", "/v2/progress").at(i));
        EXPECT_EQ(body["levelType"], c.levelType);
        EXPECT_EQ(body["level"], c.level);
    }
    Idle();
    EXPECT_EQ(Posted(), cases.size());
}

// A failure outside the backend's answers (here: no client yet) is logged too, and sends nothing.
TEST_F(SessionServicesTest, AProgressRecordThatFailsBeforeSendingIsLogged) {
    LogIn();
    auto progress = std::make_shared<ProgressService>(DrovikApi::AuthenticationService()->shared_from_this());
    EXPECT_TRUE(progress->SendLevelCompleteEventAsync(4).IsCompleted());
    ASSERT_TRUE(Until([&] { return h.log().Contains(base::LogLevel::Error, "[DrovikAPI] ProgressLog send failed (type=TYPE1, value=4): "); }));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error,
                                 "[DrovikAPI] ProgressLog send failed (type=TYPE1, value=4): The progress service has no backend client yet."));
    EXPECT_EQ(Posted(), 0u);
}

TEST_F(SessionServicesTest, TheMigrationKeyStartsTheDeviceOverWithARegistration) {
    const auto tokens = backend.IssueTokens();
    StoreSession(tokens);
    h.Boot();
    PlayerPrefs::SetInt(AuthService::MigrateAuthenticationFixKey, 1);
    DrovikApi::Init("game-7");
    ASSERT_TRUE(Until([&] { return DrovikApi::IsServicesCreated() && ReadsAnswered(); }));
    EXPECT_FALSE(PlayerPrefs::HasKey(AuthService::MigrateAuthenticationFixKey));
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 1u) << "the stored session was dropped";
    EXPECT_NE(DrovikApiClient::ApiUtil::Authentication()->AccessToken(), tokens.first);
}

TEST_F(SessionServicesTest, TheDeviceIdRepairsActOnlyOnAWrongStoredId) {
    LogIn();
    AuthService& auth = *DrovikApi::AuthenticationService();
    // The registered user's device id ("dev") differs from its advertising id ("ad").
    auto untouched = auth.FixWrongDeviceId();
    ASSERT_TRUE(Finish(untouched));
    EXPECT_FALSE(untouched.Result());
    auto notZero = auth.LogoutAndFixDeviceId();
    ASSERT_TRUE(Finish(notZero));
    EXPECT_FALSE(notZero.Result());
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 1u);

    auto client = DrovikApiClient::ApiUtil::Authentication();
    auto user = client->User();
    user.DeviceId = AuthService::ZeroDeviceId;
    client->SaveUser(user);
    auto fixed = auth.LogoutAndFixDeviceId();
    ASSERT_TRUE(Finish(fixed));
    EXPECT_TRUE(fixed.Result());
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 2u) << "logged out and registered anew";
    EXPECT_EQ(client->User().DeviceId, "dev");
}

}  // namespace
}  // namespace game::backendtest

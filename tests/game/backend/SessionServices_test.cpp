// The session's services after the login, each against the loopback backend: the profile and
// user tag held and announced, their writes, the diagnostics of the logger service, and the
// login's own extras (the migration key, the device-id repairs).
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/backend/AdjustHelper.h"
#include "game/backend/ApiUtil.h"
#include "game/backend/AuthService.h"
#include "game/backend/Authentication.h"
#include "game/backend/DrovikApi.h"
#include "game/backend/DrovikLogger.h"
#include "game/backend/LoggerService.h"
#include "game/backend/ProfileService.h"
#include "game/backend/ProgressService.h"
#include "game/backend/SessionRequest.h"
#include "game/backend/UserTagService.h"
#include "rest/services/BUserApi/Api/UserTagRestControllerApi.h"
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
    // A profile save and a tag save refused together as unauthorized. Both refusals are held until
    // both requests have arrived: on a loaded machine the second request could otherwise go out
    // after the first one's recovery, and nothing would be shared. Returns once both have ended.
    void RefuseAProfileAndATagSaveTogether() {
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
    }
    // Each of the two went out once more, with the newest access token.
    void ExpectBothSentAgainWithTheNewToken() {
        const std::string bearer = "Bearer " + backend.LastAccessToken();
        const auto puts = backend.RequestsTo("PUT", "/v1/profiles");
        const auto saves = backend.RequestsTo("POST", "/v1/user-tags");
        ASSERT_EQ(puts.size(), 2u);
        ASSERT_EQ(saves.size(), 2u);
        EXPECT_EQ(BearerOf(puts[1]), bearer);
        EXPECT_EQ(BearerOf(saves[1]), bearer);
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
    // The backend has answered; the clients' own handling of it is the event to wait for.
    ASSERT_TRUE(Until([&] { return LogCount(base::LogLevel::Error, "[ERROR] ") >= 2; }));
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
    ASSERT_NO_FATAL_FAILURE(RefuseAProfileAndATagSaveTogether());
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), 1u);
    ExpectBothSentAgainWithTheNewToken();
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

// Requests refused together after a refused refresh (the tokens are forgotten) share one login,
// which registers the device anew; each goes out once more with the new token.
TEST_F(SessionServicesTest, RequestsRefusedTogetherAfterARefusedRefreshShareOneLogin) {
    LogIn();
    ASSERT_TRUE(Until([&] { return DrovikApi::ProfileService()->GetProfile().has_value(); }));
    backend.RevokeAccessTokens();
    backend.Script("POST /token/refresh", Fault::Status(401, R"({"error":"invalid_grant"})"));
    ASSERT_NO_FATAL_FAILURE(RefuseAProfileAndATagSaveTogether());
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), 1u);
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 2u) << "one new registration for both";
    ExpectBothSentAgainWithTheNewToken();
    EXPECT_TRUE(DrovikApi::AuthenticationService()->IsAuthenticated());
}

// A refusal that finds no token held any more (another request's refused refresh forgot it)
// logs in anew; sending again with no token would only be refused again.
TEST_F(SessionServicesTest, ARefusalThatFindsNoTokenHeldLogsInAnew) {
    LogIn();
    ASSERT_TRUE(Until([&] { return DrovikApi::ProfileService()->GetProfile().has_value(); }));
    const std::string old = backend.LastAccessToken();
    backend.Script("PUT /v1/profiles", Fault::Hold(401, R"({"error":"unauthorized"})"));
    auto profile = DrovikApi::ProfileService()->UpdateProfile();
    ASSERT_TRUE(Until([&] { return backend.Count("PUT", "/v1/profiles") == 1; }));
    std::filesystem::remove(h.dataPath() / "tokenData.dat");
    backend.Release();
    ASSERT_TRUE(Finish(profile));
    EXPECT_TRUE(profile.IsCompletedSuccessfully());
    const auto puts = backend.RequestsTo("PUT", "/v1/profiles");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(BearerOf(puts[0]), "Bearer " + old);
    EXPECT_EQ(BearerOf(puts[1]), "Bearer " + backend.LastAccessToken());
    EXPECT_EQ(backend.Count("POST", "/token/refresh"), 0u) << "no refresh token to offer";
    EXPECT_EQ(backend.Count("POST", "/v1/users"), 2u);
}

// Every expiry of the run is renewed: the second refusal refreshes again rather than taking the
// first refresh's answer for its own.
TEST_F(SessionServicesTest, ATokenThatExpiresAgainInTheRunIsRenewedAgain) {
    LogIn();
    ProgressService& progress = *DrovikApi::ProgressService();
    for (std::size_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        backend.RevokeAccessTokens();
        const std::string revoked = backend.LastAccessToken();
        EXPECT_TRUE(progress.SendLevelCompleteEventAsync(static_cast<int>(round)).IsCompleted());
        ASSERT_TRUE(Until([&] { return Posted() == 2 * round && Quiet(); }));
        const auto posts = backend.RequestsTo("POST", "/v2/progress");
        EXPECT_EQ(BearerOf(posts[2 * round - 2]), "Bearer " + revoked);
        EXPECT_EQ(BearerOf(posts[2 * round - 1]), "Bearer " + backend.LastAccessToken());
        EXPECT_NE(backend.LastAccessToken(), revoked);
        EXPECT_EQ(backend.Count("POST", "/token/refresh"), round);
    }
    Idle();
    EXPECT_EQ(Posted(), 4u);
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "[DrovikAPI]")) << "no record was lost";
}

// A device id that stays unknown after its ten queries, 2 s apart, goes out as the empty text.
TEST_F(SessionServicesTest, ARecordWhoseDeviceIdStaysUnknownCarriesTheEmptyOne) {
    LogIn();
    PlayerPrefs::DeleteKey(AdjustHelper::AdjustAdIdPpKey);
    h.attribution().adidScript().Always(std::nullopt);
    const std::size_t queries = h.attribution().journal().Count("GetAdid");
    EXPECT_TRUE(DrovikApi::ProgressService()->SendLevelCompleteEventAsync(4).IsCompleted());
    ASSERT_TRUE(Until([&] { return Posted() == 1 && Quiet(); }, 60.0));
    EXPECT_GE(h.attribution().journal().Count("GetAdid") - queries, 10u);  // others ask for it too
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "AdjustAdId could not be retrieved after retries."));
    const auto body = BodyOf(backend.RequestsTo("POST", "/v2/progress").at(0));
    EXPECT_EQ(body["deviceId"], "");
    EXPECT_EQ(body["vendorAdId"], kGaid);
    EXPECT_EQ(body["level"], 4);
}

struct Undelivered {
    const char* name;
    int status;
    bool delivered;
};

class UndeliveredTest : public SessionServicesTest, public testing::WithParamInterface<Undelivered> {};

// The generated clients raise their error from 400 on; a redirect that is not followed (no
// Location) or any other status outside 200 to 299 is no delivery either, whatever its body: no
// record is held, and each service writes its own error line.
TEST_P(UndeliveredTest, AStatusOutsideTheSuccessRangeDeliversNothing) {
    const Undelivered& c = GetParam();
    const std::string profile = R"({"platform":"ANDROID","gender":"UNKNOWN","region":"TR","displayName":"elsewhere","avatarIconUrl":"",)"
                                R"("age":0,"avatarIconIndex":3,"data":{}})";
    const std::string tag = R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","tag":"moved","company":"elsewhere"})";
    backend.Script("GET /v1/profiles", Fault::Status(c.status, profile));
    backend.Script("GET /v1/user-tags", Fault::Status(c.status, tag));
    LogIn();
    const auto readsHandled = [&] {
        return c.delivered ? DrovikApi::ProfileService()->GetProfile().has_value() && DrovikApi::UserTagService()->HasTag()
                           : LogCount(base::LogLevel::Error, "[ERROR] Error calling Get") >= 2;
    };
    ASSERT_TRUE(Until(readsHandled));
    Idle();
    const std::string status = std::to_string(c.status);
    EXPECT_EQ(DrovikApi::ProfileService()->GetProfile().has_value(), c.delivered);
    EXPECT_EQ(DrovikApi::UserTagService()->HasTag(), c.delivered);
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[ERROR] Error calling Get: " + profile), c.delivered ? 0u : 1u);
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[ERROR] Error calling Get1: " + tag), c.delivered ? 0u : 1u);

    backend.Script("POST /v2/progress", Fault::Status(c.status, R"({"moved":true})"));
    EXPECT_TRUE(DrovikApi::ProgressService()->SendLevelCompleteEventAsync(4).IsCompleted());
    ASSERT_TRUE(Until([&] { return Posted() == 1 && Quiet(); }));
    ASSERT_TRUE(Until([&] { return c.delivered || LogCount(base::LogLevel::Error, "[DrovikAPI] ProgressLogException : ") > 0; }));
    Idle();
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[DrovikAPI] Exception ProgressLog send failed (type=TYPE1, value=4): "
                                              "Drovik.BLevelApi.Client.ApiException: Error calling SubmitProgress: "),
              c.delivered ? 0u : 1u);
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[DrovikAPI] ProgressLogException : " + status + R"( - {"moved":true})"),
              c.delivered ? 0u : 1u);

    // The writes hand the failure to their caller and keep the held record.
    backend.Script("POST /v1/user-tags", Fault::Status(c.status, tag));
    auto save = DrovikApi::UserTagService()->UpdateUserTag("orca", "x");
    ASSERT_TRUE(Finish(save));
    EXPECT_EQ(save.IsCompletedSuccessfully(), c.delivered);
    EXPECT_EQ(DrovikApi::UserTagService()->Tag(), c.delivered ? "orca" : "");
    EXPECT_EQ(Posted(), 1u) << "not retried";
}

INSTANTIATE_TEST_SUITE_P(Statuses, UndeliveredTest,
                         testing::Values(Undelivered{"FoundWithoutLocation", 302, false}, Undelivered{"MultipleChoices", 300, false},
                                         Undelivered{"Unassigned399", 399, false},
                                         Undelivered{"Ok", 200, true}, Undelivered{"Highest2xx", 299, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a status from 200 to 299 is a delivery, whatever the transport let through; a refused
// answer's message quotes the body escaped and cut, the error keeps it whole.
TEST(DeliveredTest, OnlyASuccessStatusIsDelivered) {
    using Answer = rest::BUserApi::Client::ApiResponse<std::string>;
    using Error = rest::BUserApi::Client::ApiException;
    const std::pair<int, bool> cases[] = {{100, false}, {199, false}, {200, true}, {299, true}, {300, false}};
    for (const auto& [status, delivered] : cases) {
        SCOPED_TRACE(status);
        const Answer answer(status, std::string("x"), std::string("moved"));
        if (delivered) {
            EXPECT_EQ(&Delivered<Error>(answer, "Save"), &answer);
            continue;
        }
        try {
            Delivered<Error>(answer, "Save");
            ADD_FAILURE() << "delivered";
        } catch (const Error& e) {
            EXPECT_EQ(e.ErrorCode(), status);
            EXPECT_STREQ(e.what(), "Error calling Save: moved");
        }
    }
    std::string big;
    while (big.size() < 100000) big += "\x1B[2J\n[E] forged\r\n";
    try {
        Delivered<Error>(Answer(302, std::string(), big), "Get");
        ADD_FAILURE() << "delivered";
    } catch (const Error& e) {
        const std::string_view message = e.what();
        EXPECT_LT(message.size(), 1000u);
        EXPECT_TRUE(message.starts_with("Error calling Get: \\x1B[2J\\x0A[E] forged\\x0D\\x0A")) << message.substr(0, 200);
        EXPECT_EQ(message.find_first_of("\x1B\n\r"), std::string_view::npos);
        EXPECT_EQ(e.ErrorContent(), big);
    }
}

// A server's body in the log is escaped and cut: a huge answer full of terminal sequences and
// line breaks can neither flood the log nor forge lines. The lines keep their own form, and the
// client's error keeps the whole body for whoever reads it, but not in its message.
TEST_F(SessionServicesTest, AServersBodyReachesTheLogEscapedAndCut) {
    std::string big;
    for (int i = 0; big.size() < 400000; ++i) big += "\x1B[2J\n[E] forged line " + std::to_string(i) + "\r\n";
    backend.Script("GET /v1/profiles", Fault::Status(500, big));
    // A success whose body cannot be read: the reader's message quotes what it read.
    backend.Script("GET /v1/user-tags", Fault::Body(R"({"tag":")" + std::string(200000, 'x') + "\n\"}"));
    LogIn();
    // Both reads answered is not both read: the client logs what it could not use a moment later.
    ASSERT_TRUE(Until([&] { return LogCount(base::LogLevel::Error, "[ERROR] ") == 2; })) << "the profile's and the tag's";
    backend.Script("POST /v2/progress", Fault::Status(500, big));
    EXPECT_TRUE(DrovikApi::ProgressService()->SendLevelCompleteEventAsync(4).IsCompleted());
    ASSERT_TRUE(Until([&] { return Posted() == 1 && Quiet() && LogCount(base::LogLevel::Error, "ProgressLogException") == 1; }));
    backend.Script("POST /v1/user-tags", Fault::Status(500, big));
    auto write = DrovikApi::UserTagService()->UpdateUserTag("orca", "");
    ASSERT_TRUE(Finish(write));

    const std::string start = "\\x1B[2J\\x0A[E] forged line 0\\x0D\\x0A\\x1B[2J\\x0A[E] forged line 1";
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[DrovikAPI] ProgressLogException : 500 - " + start), 1u);
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[DrovikAPI] Exception ProgressLog send failed (type=TYPE1, value=4): "
                                              "Drovik.BLevelApi.Client.ApiException: Error calling SubmitProgress: " + start),
              1u);
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[ERROR] Error calling Get: " + start), 1u);
    EXPECT_EQ(LogCount(base::LogLevel::Error, "[ERROR] "), 2u) << "the profile's and the tag's";
    for (const auto& entry : h.log().Entries()) {
        EXPECT_LT(entry.message.size(), 1000u) << entry.message.substr(0, 200);
        EXPECT_EQ(entry.message.find_first_of("\x1B\n\r"), std::string::npos) << entry.message.substr(0, 200);
    }

    try {
        write.Wait();
        ADD_FAILURE() << "the write was refused";
    } catch (const rest::BUserApi::Client::ApiException& e) {
        EXPECT_EQ(e.ErrorCode(), 500);
        EXPECT_EQ(e.ErrorContent(), big);
        EXPECT_LT(std::string_view(e.what()).size(), 1000u);
        EXPECT_TRUE(std::string_view(e.what()).starts_with("Error calling Save: " + start)) << std::string(e.what()).substr(0, 200);
    }
}

// The records a server sends are its text too: the lines that show them escape what a terminal
// would act on.
TEST_F(SessionServicesTest, TheRecordsAServerSendsReachTheLogEscaped) {
    DrovikLogger::SetCurrentLevel(DrovikLogger::LogLevel::Info);
    const std::string hostile = R"(\u001b[2J\n[E] forged)";
    backend.Script("GET /v1/profiles", Fault::Status(200, R"({"platform":"ANDROID","gender":"UNKNOWN","region":"TR","displayName":")" + hostile +
                                                    R"(","avatarIconUrl":"","age":0,"avatarIconIndex":3,"data":{}})"));
    backend.Script("GET /v1/user-tags", Fault::Status(200, R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff","tag":")" + hostile +
                                                     R"(","company":"c"})"));
    LogIn();
    ASSERT_TRUE(Until([&] { return DrovikApi::UserTagService()->HasTag(); }));
    Idle();
    EXPECT_EQ(LogCount(base::LogLevel::Info, "Set tag... \\x1B[2J\\x0A[E] forged"), 1u);
    for (const auto& entry : h.log().Entries())
        EXPECT_EQ(entry.message.find_first_of("\x1B\n"), std::string::npos) << entry.message.substr(0, 200);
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

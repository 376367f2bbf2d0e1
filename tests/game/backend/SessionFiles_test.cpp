// The session files: the folder layer, the token record with its expiry test, and the token and
// user stores, on a real data folder (formats, modes, broken files, backups).
#include <sys/stat.h>

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/backend/FileStorage.h"
#include "game/backend/TokenData.h"
#include "game/backend/TokenManager.h"
#include "game/backend/UserManager.h"
#include "rest/core/Errors.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace game::backendtest {
namespace {

using AuthClient::FileStorage;
using AuthClient::TokenManager;
using AuthClient::UserManager;
using DrovikApiClient::TokenData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testkit::FakeBackend;
using Provider = UserManager::Provider;

// Checks the session's file handling on real files in the fixture's data folder. One recording
// logger goes to the storage, the token store and the user store, so a line written by any of them
// lands in the same list, and the table tests clear it before each case to count lines exactly.
// Tests put raw bytes on disk to play a damaged or foreign file, then ask the stores; or they save
// through the stores and compare the bytes, the mode and the value read back. The stores answer
// from the disk at each question, so a test can change a file between two calls on the same store.
class SessionFilesTest : public SessionTest {
protected:
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    // Declared after the logger and before the two stores, because members are built in this order
    // and each takes the ones above it.
    std::shared_ptr<FileStorage> storage = std::make_shared<FileStorage>(Data().string(), logger);
    // The factory fails the test if it runs: saving, reading, clearing and backing up tokens must
    // work without a network client.
    std::shared_ptr<TokenManager> tokens = std::make_shared<TokenManager>(storage, logger, [] {
        ADD_FAILURE() << "no token client is needed here";
        return std::shared_ptr<rest::BAuthServer::Api::ITokenControllerApiAsync>();
    });
    UserManager users{storage, logger};

    // Goes round the storage on purpose, so a test can plant content and a mode the storage would
    // not produce. Binary mode keeps bytes such as "\r\n" as given, and the temporary stream
    // closes at the end of the statement, so the next read sees the whole text.
    void Put(const std::string& name, const std::string& text) {
        std::ofstream(File(name), std::ios::binary) << text;
    }
};

TEST_F(SessionFilesTest, TheFolderMustBeGivenAndMustExist) {
    // Blanks alone count as no folder at all, and give the argument error and not the missing
    // folder error tested below.
    for (const std::string blank : {"", "   ", "\t"}) {
        try {
            FileStorage refused(blank, logger);
            ADD_FAILURE() << "accepted '" << blank << "'";
        } catch (const rest::core::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Data directory cannot be null or empty.");
            EXPECT_EQ(e.ParamName(), "dataDirectory");
        }
    }
    const std::string missing = (Data() / "nowhere").string();
    try {
        FileStorage refused(missing, logger);
        ADD_FAILURE() << "accepted a missing folder";
    } catch (const AuthClient::DirectoryNotFoundError& e) {
        EXPECT_EQ(std::string(e.what()), "The specified data directory does not exist: " + missing);
    }
}

// A missing file is an ordinary state: it reads as empty text and its deletion does nothing, both
// without a log line. Any other failure is swallowed too, but leaves one error line.
TEST_F(SessionFilesTest, ReadsNeverFailAndDeletesOnlyLog) {
    EXPECT_EQ(storage->ReadData("absent.dat"), "");
    storage->DeleteFile("absent.dat");
    EXPECT_THAT(logger->Lines(), IsEmpty());

    // A folder under the file's name makes both the read and the delete fail for a reason other
    // than absence.
    std::filesystem::create_directory(File("folder.dat"));
    EXPECT_EQ(storage->ReadData("folder.dat"), "");
    storage->DeleteFile("folder.dat");
    const auto errors = logger->Of("error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::StartsWith("Error reading file folder.dat: "));
    EXPECT_THAT(errors[1], testing::StartsWith("Error deleting file folder.dat: "));
}

// A crash mid-write must leave the old file or the new one, and stored credentials are private.
TEST_F(SessionFilesTest, WritesReplaceTheFileWholeAndKeepItPrivate) {
    Put("tokenData.dat", "old contents");
    ::chmod(File("tokenData.dat").c_str(), 0644);
    // A second name for the old file: a write in place would change what it shows too.
    std::filesystem::create_hard_link(File("tokenData.dat"), File("old-link"));

    // The new text has to arrive under a new file that takes over the name. The hard link still
    // points at the old file, so it keeps "old contents" only if that file was not written into.
    storage->WriteData("tokenData.dat", "new \xC3\xA9 contents");

    EXPECT_EQ(ReadFile(File("tokenData.dat")), "new \xC3\xA9 contents");
    EXPECT_EQ(ReadFile(File("old-link")), "old contents");
    // The file had mode 0644 before the write, so the 0600 shows that the old mode is not carried
    // over.
    EXPECT_EQ(ModeOf(File("tokenData.dat")), 0600u);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Data())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, testing::IsSupersetOf({"old-link", "tokenData.dat"}));
    // The folder may hold other entries, so the check is for leftovers by name and not for an
    // exact listing.
    for (const auto& name : names) EXPECT_THAT(name, testing::Not(HasSubstr("tmp"))) << "a temporary file was left";

    // Unlike reads and deletes, a failed write reaches the caller, who would otherwise believe the
    // data was stored.
    EXPECT_THROW(storage->WriteData("no-folder/tokenData.dat", "x"), base::IOError);
}

TEST_F(SessionFilesTest, CopyOverwritesPrivatelyAndNeedsItsSource) {
    // A missing source throws and must not leave an empty backup behind, which would later look
    // like a real one.
    EXPECT_THROW(storage->Copy("tokenData.dat", "backupTokenData.dat"), base::FileNotFoundError);
    EXPECT_FALSE(std::filesystem::exists(File("backupTokenData.dat")));
    Put("tokenData.dat", "tokens\r\n");
    // The old backup is longer than the new text, so a copy that failed to cut the file would
    // leave its tail after "tokens".
    Put("backupTokenData.dat", "older backup that is longer");
    storage->Copy("tokenData.dat", "backupTokenData.dat");
    EXPECT_EQ(ReadFile(File("backupTokenData.dat")), "tokens\r\n");
    EXPECT_EQ(ModeOf(File("backupTokenData.dat")), 0600u);
}

// One row of the expiry table: a token, the moment it is looked at, and the answer wanted. The
// name is printed on a mismatch, since the token text itself says little.
struct ExpiryCase {
    const char* name;
    std::string token;
    double nowOffsetSeconds;  // from kNow
    bool expired;
};

std::string Claims(const std::string& json) { return FakeBackend::TokenWithPayload(json); }
// The value is pasted into the JSON as it stands, so a caller can pass a number, null, true or,
// with its own quotes, a string.
std::string Exp(const std::string& value) { return Claims(R"({"sub":"p","exp":)" + value + "}"); }

// A token is expired from the very second in its exp claim, and any token whose expiry can't be
// read counts as expired, so a broken one is never taken as usable.
TEST_F(SessionFilesTest, ExpiryAtTheSecondAndForEveryBrokenToken) {
    const std::string header = FakeBackend::Base64Url(R"({"alg":"HS256"})");
    const std::string payload = FakeBackend::Base64Url(R"({"exp":1893456100})");
    // A fraction in exp is rounded to the nearest second before the test: kNow + 0.4 becomes kNow
    // and is expired at kNow, while kNow + 0.6 becomes kNow + 1 and is not. The moment asked about
    // keeps its fraction, so 0.999 s is still before kNow + 1. Three parts are required, but the
    // last may be empty: the signature plays no part in this answer. A header that isn't JSON
    // spoils the token even when its payload is good.
    const std::vector<ExpiryCase> cases{
        {"exp is now", Exp(std::to_string(kNow)), 0, true},
        {"exp one second later", Exp(std::to_string(kNow + 1)), 0, false},
        {"exp one second later, a millisecond before it", Exp(std::to_string(kNow + 1)), 0.999, false},
        {"exp one second later, at it", Exp(std::to_string(kNow + 1)), 1.0, true},
        {"exp one second before", Exp(std::to_string(kNow - 1)), 0, true},
        {"exp far ahead", Exp("4102444800"), 0, false},
        {"fraction rounding down to now", Exp(std::to_string(kNow) + ".4"), 0, true},
        {"fraction rounding up", Exp(std::to_string(kNow) + ".6"), 0, false},
        {"exp in exponent form", Exp("1.8934561E9"), 0, false},
        {"no exp", Claims(R"({"sub":"p"})"), 0, true},
        {"exp null", Exp("null"), 0, true},
        {"exp a string of digits", Exp("\"4102444800\""), 0, true},
        {"exp a boolean", Exp("true"), 0, true},
        {"exp beyond the calendar", Exp("1e300"), 0, true},
        {"exp before the calendar", Exp("-1e15"), 0, true},
        {"two parts", header + "." + payload, 0, true},
        {"four parts", header + "." + payload + ".sig.more", 0, true},
        {"payload not JSON", header + "." + FakeBackend::Base64Url("exp=1893456100") + ".sig", 0, true},
        {"payload a JSON array", header + "." + FakeBackend::Base64Url("[1893456100]") + ".sig", 0, true},
        {"payload not base64url", header + ".!!!." + "sig", 0, true},
        {"header not JSON", FakeBackend::Base64Url("header") + "." + payload + ".sig", 0, true},
        {"valid with padding", header + "." + payload + "==" + ".sig", 0, false},
        {"valid without a signature", header + "." + payload + ".", 0, false},
        {"plain text", "not-a-token", 0, true},
        {"empty", "", 0, true},
    };
    for (const auto& c : cases) {
        const base::DateTime at = base::DateTime::FromUnixTimeSeconds(kNow).AddSeconds(c.nowOffsetSeconds);
        // Both entry points get each row, so the token store's static test can't drift away from
        // the record's.
        EXPECT_EQ(TokenData::IsExpired(at, c.token), c.expired) << c.name;
        EXPECT_EQ(TokenManager::IsTokenExpired(at, c.token), c.expired) << c.name;
    }
}

// Nothing is held in memory between questions: each answer comes from the file and the clock of
// that moment. With no file, both tokens count as expired and the access token is empty text.
TEST_F(SessionFilesTest, TheStoredTokensAreAskedAgainAtEveryRead) {
    EXPECT_FALSE(tokens->IsAuthenticated());
    EXPECT_TRUE(tokens->IsTokenExpired());
    EXPECT_TRUE(tokens->IsRefreshTokenExpired());
    EXPECT_EQ(tokens->AccessToken(), "");

    // An expired access token still counts as held; the refresh token has its own expiry.
    tokens->SaveTokenResponse(rest::BAuthServer::Model::TokenResponse(FakeBackend::MintToken(kNow - 10),
                                                                      FakeBackend::MintToken(kNow + 10)));
    EXPECT_TRUE(tokens->IsAuthenticated());
    EXPECT_TRUE(tokens->IsTokenExpired());
    EXPECT_FALSE(tokens->IsRefreshTokenExpired());

    // A change on disk is seen by the next question.
    Put("tokenData.dat", R"({"access_token":")" + FakeBackend::MintToken(kNow + 5) + R"("})");
    EXPECT_FALSE(tokens->IsTokenExpired());
    EXPECT_TRUE(tokens->IsRefreshTokenExpired());
    // Moving the clock to exactly kNow + 5 turns the same stored token from valid to expired, with
    // no write in between.
    clock_->Set(base::DateTime::FromUnixTimeSeconds(kNow + 5));
    EXPECT_TRUE(tokens->IsTokenExpired());
    tokens->ClearTokens();
    EXPECT_FALSE(tokens->IsAuthenticated());
    EXPECT_FALSE(std::filesystem::exists(File("tokenData.dat")));
}

// Fixes the file's bytes: two-space indentation, snake case keys, no newline at the end. The quote
// in "r\"1" shows that values are escaped on the way out and restored on the way back.
TEST_F(SessionFilesTest, TheTokenFileIsExactlyTwoSnakeCaseKeysIndented) {
    tokens->SaveTokenResponse(rest::BAuthServer::Model::TokenResponse("a1.b.c", "r\"1"));
    EXPECT_EQ(ReadFile(File("tokenData.dat")), "{\n  \"access_token\": \"a1.b.c\",\n  \"refresh_token\": \"r\\\"1\"\n}");
    EXPECT_EQ(ModeOf(File("tokenData.dat")), 0600u);
    EXPECT_THAT(logger->Of("info"), ElementsAre("TokenData is persisted successfully."));
    const TokenData back = tokens->TokenData();
    EXPECT_EQ(back.Access(), "a1.b.c");
    EXPECT_EQ(back.Refresh(), "r\"1");

    // Under the session's JSON defaults a missing token is left out.
    auto defaults = std::make_shared<rest::core::JsonSerializerSettings>();
    defaults->NullValues = rest::core::NullValueHandling::Ignore;
    // Camel case is set as the default to show that the two keys keep their snake case names
    // whatever the session's naming rule is.
    defaults->Naming = rest::core::JsonNaming::CamelCase;
    rest::core::JsonDefaults::Set(defaults);
    // Made without the usual constructor, which takes both tokens, so that the access token stays
    // unset and not merely empty.
    auto onlyRefresh = rest::core::ModelAccess::Make<rest::BAuthServer::Model::TokenResponse>();
    onlyRefresh.RefreshToken = "r2";
    tokens->SaveTokenResponse(onlyRefresh);
    EXPECT_EQ(ReadFile(File("tokenData.dat")), "{\n  \"refresh_token\": \"r2\"\n}");
    // A key left out of the file reads back as empty text, the same as a missing file.
    EXPECT_EQ(tokens->AccessToken(), "");
    EXPECT_EQ(tokens->TokenData().Refresh(), "r2");
}

// One row of the table: the file's content, the two tokens expected from it, and whether reading
// it must log an error.
struct BrokenFile {
    const char* content;
    const char* access;
    const char* refresh;
    bool errorLine;
};

// Empty content and a JSON null mean that nothing is stored and are silent. Unknown keys such as
// expires_in are skipped. Unreadable content gives the empty record and one error line.
TEST_F(SessionFilesTest, BrokenTokenFilesReadAsAnEmptyRecord) {
    // The row that lacks only its closing brace expects neither "a" nor "r": a record is taken
    // whole or not at all.
    const std::vector<BrokenFile> cases{
        {"", "", "", false},
        {"null", "", "", false},
        {"  null \n", "", "", false},
        {R"({"access_token":"a","refresh_token":"r"})", "a", "r", false},
        {R"({"refresh_token":"r","expires_in":300})", "", "r", false},
        {R"({"access_token":"a"})", "a", "", false},
        {R"({"access_token":"a","refresh_token":"r")", "", "", true},
        {"{not json", "", "", true},
        {"\x01\x02", "", "", true},
    };
    for (const auto& c : cases) {
        logger->Clear();
        Put("tokenData.dat", c.content);
        const TokenData read = tokens->TokenData();
        EXPECT_EQ(read.Access(), c.access) << c.content;
        EXPECT_EQ(read.Refresh(), c.refresh) << c.content;
        const auto errors = logger->Of("error");
        if (c.errorLine) {
            ASSERT_EQ(errors.size(), 1u) << c.content;
            EXPECT_THAT(errors[0], testing::StartsWith("Failed to deserialize token data: ")) << c.content;
        } else {
            EXPECT_THAT(errors, IsEmpty()) << c.content;
        }
    }
    // The parser itself throws; it is the store's read that turns the failure into an empty record
    // and a log line. A null is no failure even here.
    EXPECT_THROW(TokenData::FromJson("{not json"), std::exception);
    EXPECT_EQ(TokenData::FromJson("null").Access(), "");
}

// The id is given in upper case, while the file test expects lower case, so the id is written in
// one form however it was typed.
const UserManager::User StoredUser{*base::Guid::TryParse("0F8FAD5B-D9CB-469F-A165-70867728950E"), "u1", "dev-1", "ad-9"};

// Unlike the token file, this one is a single line with camel case keys. The order of the fields
// counts too, since the whole text is compared.
TEST_F(SessionFilesTest, TheUserFileIsOneLineOfTheModel) {
    users.SaveUser(StoredUser);
    EXPECT_EQ(ReadFile(File("user.dat")),
              R"({"id":"0f8fad5b-d9cb-469f-a165-70867728950e","username":"u1","deviceId":"dev-1","vendorAdId":"ad-9"})");
    EXPECT_EQ(ModeOf(File("user.dat")), 0600u);
    const auto back = users.CurrentUser();
    EXPECT_EQ(back.Id, StoredUser.Id);
    EXPECT_EQ(back.Username, "u1");
    EXPECT_EQ(back.DeviceId, "dev-1");
    EXPECT_EQ(back.VendorAdId, "ad-9");
    EXPECT_TRUE(users.HasUser());
}

// A user that can't be read becomes a fixed default with an empty id, and the level of the single
// log line tells the cause: info for no data, warning for null, error for broken JSON or a bad id.
// In the last row the good username "u" is dropped with the rest.
TEST_F(SessionFilesTest, BrokenUserFilesReadAsTheDefaultUser) {
    struct Case {
        const char* content;
        bool present;
        const char* level;
        const char* line;
    };
    const std::vector<Case> cases{
        {"", false, "info", "User data not found, returning default user."},
        {"", true, "info", "User data not found, returning default user."},
        {"null", true, "warning", "Deserialized user is null, returning default user."},
        {R"({"id":"0f8fad5b-d9cb-469f)", true, "error", "Failed to deserialize user data: "},
        {R"({"id":"not a guid","username":"u"})", true, "error", "Failed to deserialize user data: "},
    };
    for (const auto& c : cases) {
        logger->Clear();
        // Removing a file that isn't there is no error, so this also works in the first round. It
        // keeps the row without a file from reading the previous row's content.
        std::filesystem::remove(File("user.dat"));
        if (c.present) Put("user.dat", c.content);
        const auto user = users.CurrentUser();
        EXPECT_TRUE(user.Id.IsEmpty()) << c.content;
        EXPECT_EQ(user.Username, "username") << c.content;
        EXPECT_EQ(user.DeviceId, "user-device-id") << c.content;
        EXPECT_EQ(user.VendorAdId, "user-vendor-ad-id") << c.content;
        // Taken before HasUser is asked, so that the count covers the one CurrentUser call alone.
        const auto lines = logger->Lines();
        ASSERT_EQ(lines.size(), 1u) << c.content;
        EXPECT_EQ(lines[0].level, c.level) << c.content;
        EXPECT_THAT(lines[0].message, testing::StartsWith(c.line)) << c.content;
        EXPECT_FALSE(users.HasUser()) << c.content;
    }
}

// The stored text must match a provider's name exactly: case, a trailing blank and unknown names
// all give no provider. Here a missing file also logs a warning, where a missing user file logs
// only an info line.
TEST_F(SessionFilesTest, TheSocialProviderIsItsExactName) {
    const std::vector<std::pair<std::optional<std::string>, std::optional<Provider>>> cases{
        {"APPLE", Provider::APPLE},   {"GOOGLE", Provider::GOOGLE}, {"FACEBOOK", Provider::FACEBOOK},
        {"apple", std::nullopt},      {"Apple ", std::nullopt},     {"", std::nullopt},
        {"TWITTER", std::nullopt},    {std::nullopt, std::nullopt},
    };
    for (const auto& [content, expected] : cases) {
        logger->Clear();
        std::filesystem::remove(File("socialProvider.dat"));
        // An absent value leaves the file out, which is a different case from the empty file of
        // the "" row.
        if (content) Put("socialProvider.dat", *content);
        EXPECT_EQ(users.GetSocialProvider(), expected) << content.value_or("(no file)");
        if (expected) {
            EXPECT_THAT(logger->Lines(), IsEmpty());
        } else {
            const auto warnings = logger->Of("warning");
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], testing::StartsWith("Unexpected error getting user data: "));
        }
    }

    users.SaveUserWithSocialProvider(StoredUser, Provider::FACEBOOK);
    EXPECT_EQ(ReadFile(File("socialProvider.dat")), "FACEBOOK");
    EXPECT_EQ(ModeOf(File("socialProvider.dat")), 0600u);
    EXPECT_TRUE(users.HasUser());
    // Clearing must take both files, or a provider would outlive the user it belonged to.
    users.ClearUserData();
    EXPECT_FALSE(std::filesystem::exists(File("user.dat")));
    EXPECT_FALSE(std::filesystem::exists(File("socialProvider.dat")));
}

// Saving makes no backup by itself, so a backup before the first save has no source and throws.
// Each store copies its own file, byte for byte.
TEST_F(SessionFilesTest, BackupsCopyOnlyWhenAsked) {
    EXPECT_THROW(tokens->Backup(), base::FileNotFoundError);
    EXPECT_THROW(users.Backup(), base::FileNotFoundError);
    tokens->SaveTokenResponse(rest::BAuthServer::Model::TokenResponse("a1", "r1"));
    users.SaveUser(StoredUser);
    const std::string savedTokens = ReadFile(File("tokenData.dat"));
    const std::string savedUser = ReadFile(File("user.dat"));
    tokens->Backup();
    users.Backup();
    EXPECT_EQ(ReadFile(File("backupTokenData.dat")), savedTokens);
    EXPECT_EQ(ReadFile(File("backupUser.dat")), savedUser);
    EXPECT_EQ(ModeOf(File("backupTokenData.dat")), 0600u);
    EXPECT_EQ(ModeOf(File("backupUser.dat")), 0600u);

    // Clearing leaves the backups in place. With both main files gone, the values read after the
    // restore can only have come from the backups.
    tokens->ClearTokens();
    users.ClearUserData();
    EXPECT_TRUE(std::filesystem::exists(File("backupTokenData.dat")));
    tokens->Restore();
    users.Restore();
    EXPECT_EQ(tokens->AccessToken(), "a1");
    EXPECT_EQ(users.CurrentUser().Username, "u1");
}

}  // namespace
}  // namespace game::backendtest

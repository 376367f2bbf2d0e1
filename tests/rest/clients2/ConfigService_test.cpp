// The configuration service's clients: build records, game configurations, library versions,
// the localisation upload (its multipart body byte for byte) and the profiler upload, on the wire
// over loopback; the refusals before anything is sent; and the eight models.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "rest/core/JsonSettings.h"
#include "rest/services/BConfigApi/Api/BuildInfoRestControllerApi.h"
#include "rest/services/BConfigApi/Api/GameConfigRestControllerApi.h"
#include "rest/services/BConfigApi/Api/LibraryVersionRestControllerApi.h"
#include "rest/services/BConfigApi/Api/LocalizationDataRestControllerApi.h"
#include "rest/services/BConfigApi/Api/ProfilerLogRestControllerApi.h"
#include "rest/services/BConfigApi/Model/Save1Request.h"
#include "tests/rest/WireTable.h"

namespace rest {
namespace {

using namespace BConfigApi::Api;
using namespace BConfigApi::Model;
using Client = BConfigApi::Client;
using testing::HasSubstr;
using testing::Not;
using wire::Line;
using Sdk = LibraryVersion::SdkGroupEnum;

// The optional is dereferenced without a check, so the literal has to remain a well-formed
// identifier.
const base::Guid GameId = *base::Guid::TryParse("0f8fad5b-d9cb-469f-a165-70867728950e");
// Set on the upload client so that the multipart body is the same on each run and can be compared
// byte for byte.
constexpr std::string_view Boundary = "test-boundary-1";

BuildInfo Release() { return BuildInfo("1.2", 12, BuildInfo::PlatformEnum::ANDROID, true, FreeFormData{{"notes", "fix"}}); }
// The written order differs from the constructor's: platform is the third argument but the first
// member. The same text serves as the request body and as the answer in the wire table.
const std::string ReleaseJson = R"({"platform":"ANDROID","versionName":"1.2","versionCode":12,"published":true,"data":{"notes":"fix"}})";
// The release's text form, escaped into one path segment.
const std::string ReleasePath =
    "class%20BuildInfo%20%7B%0A%20%20VersionName%3A%201.2%0A%20%20VersionCode%3A%2012%0A%20%20Platform%3A%20ANDROID%0A"
    "%20%20Published%3A%20True%0A%20%20Data%3A%20Map%0A%7D%0A";
const std::string ConfigJson = R"({"tag":"shop","data":{"prices":[1,2]}})";
// A list of one version without an id, which lets a test see what an absent id is read as. The
// exact list is empty but present.
const std::string VersionsJson =
    R"([{"platform":"BOTH","sdkGroup":"APPLOVIN_MAX","name":"ads","minVersion":"1.0","maxVersion":"2.0","active":true,)"
    R"("excludedVersions":["1.5"],"recommended":["1.9"],"exact":[]}])";

// Makes a new stream on each call. A string stream that has been read to its end yields nothing
// more, so a shared one would send an empty file the second time.
Client::FileParameter Upload() {
    return Client::FileParameter("de.json", "application/json", std::make_shared<std::istringstream>(R"({"hi":"hallo"})"));
}
// A part opens with two dashes and the boundary, and the closing line has two more dashes after
// it. The file name appears twice, plain and in the extended form that names its character set.
// Lines end in CR LF, and a blank line parts the headers from the content.
const std::string UploadBody = std::string("--") + std::string(Boundary) +
                               "\r\nContent-Disposition: form-data; name=file; filename=de.json; filename*=utf-8''de.json\r\n"
                               "Content-Type: application/json\r\n\r\n{\"hi\":\"hallo\"}\r\n--" + std::string(Boundary) + "--\r\n";

ProfilerLog Profile() {
    // The lists are handed over by shared pointer. The 16.5 here and the 3.5 for the memory have
    // exact binary forms, so they come out as the same short decimals in ProfileJson.
    auto samples = std::make_shared<std::vector<PerformanceLogEntry>>(std::vector{PerformanceLogEntry(1, 60, 16.5f, 100, 20, 120)});
    auto events = std::make_shared<std::vector<EventDataLogEntry>>(std::vector{EventDataLogEntry(2, "boss")});
    return ProfilerLog("1.2", 12, ProfilerLog::PlatformEnum::BOTH, "Pixel 7", 3.5, base::DateTime(2026, 1, 2, 3, 4, 5, base::DateTimeKind::Utc),
                       samples, events);
}
const std::string ProfileJson =
    R"({"platform":"BOTH","versionName":"1.2","versionCode":12,"device":"Pixel 7","ram":3.5,"profiledAt":"2026-01-02T03:04:05Z",)"
    R"("profilerData":[{"time":1,"fps":60,"frameTime":16.5,"systemMemory":100,"gcMemory":20,"totalUsedMemory":120}],)"
    R"("eventData":[{"time":2,"name":"boss"}]})";

// Every endpoint class of the library, on one configuration.
struct ConfigApis {
    // The clients share one configuration object, so they use the same address, key and token.
    explicit ConfigApis(const std::shared_ptr<Client::Configuration>& configuration)
        : builds(configuration), configs(configuration), versions(configuration), texts(configuration), profiler(configuration) {
        // Set on the client of texts, the one whose request is expected to be multipart in the
        // table below.
        texts.ApiClient()->SetMultipartBoundary(std::string(Boundary));
    }
    BuildInfoRestControllerApi builds;
    GameConfigRestControllerApi configs;
    LibraryVersionRestControllerApi versions;
    LocalizationDataRestControllerApi texts;
    ProfilerLogRestControllerApi profiler;
};

class ConfigServiceTest : public ::testing::Test {
protected:
    // Declared ahead of apis because the address given to the clients comes from the running
    // responder.
    wire::ScriptedResponder responder;
    ConfigApis apis{wire::SessionConfiguration<Client>(responder.Base())};
};

TEST_F(ConfigServiceTest, EveryOperationOnTheWire) {
    const std::vector<std::string> keyAndToken{"Accept: application/json", "X-GAME-ID: game-7 ", "Authorization: Bearer tok-1"};
    // The header lists build on one another in the order the headers are expected on the wire: the
    // content type comes last, and is there just for operations that send a body.
    std::vector<std::string> withJson = keyAndToken;
    withJson.push_back("Content-Type: application/json; charset=utf-8");
    std::vector<std::string> multipart = keyAndToken;
    // The boundary is quoted in the header, though it stands bare in the body.
    multipart.push_back("Content-Type: multipart/form-data; boundary=\"" + std::string(Boundary) + "\"");
    // The game configuration calls are expected with the key but no token, even though the
    // configuration holds both; the library version calls are expected with neither.
    const std::vector<std::string> keyOnly{"Accept: application/json", "X-GAME-ID: game-7 "};
    const std::vector<std::string> none{"Accept: application/json"};
    auto& a = apis;
    // Path values are escaped into a single segment: "ui/main menu" becomes ui%2Fmain%20menu, so
    // its slash does not start a new segment. An empty tag is sent and gives /configs/, the same
    // line as ListConfigs, so the operation called and not the path decides how the answer is
    // read. Empty query values keep their names, and a level of 0 or -3 is written as it is. A
    // BuildInfo in a path goes in as its escaped text form, not as JSON.
    const std::vector<wire::WireRow> rows{
        {"Get", [&] { return EVERY_FORM(a.builds, Get, Release()); }, Line("GET", "/v1/buildinfo/" + ReleasePath), keyAndToken, "",
         ReleaseJson},
        {"Save2", [&] { return EVERY_FORM(a.builds, Save2, Release()); }, Line("POST", "/v1/buildinfo"), withJson, ReleaseJson, ReleaseJson},
        {"Update", [&] { return EVERY_FORM(a.builds, Update, Release(), Release()); }, Line("PUT", "/v1/buildinfo/" + ReleasePath),
         withJson, ReleaseJson, ReleaseJson},
        {"GameConfig", [&] { return EVERY_FORM(a.configs, GameConfig, "shop"); }, Line("GET", "/configs/shop"), keyOnly, "", ConfigJson},
        {"GameConfig with a slash and a blank", [&] { return EVERY_FORM(a.configs, GameConfig, "ui/main menu"); },
         Line("GET", "/configs/ui%2Fmain%20menu"), keyOnly, "", ConfigJson},
        {"GameConfig with an empty tag", [&] { return EVERY_FORM(a.configs, GameConfig, ""); }, Line("GET", "/configs/"), keyOnly, "",
         ConfigJson},
        {"GetAllConfigs", [&] { return EVERY_FORM(a.configs, GetAllConfigs); }, Line("GET", "/configs/all"), keyOnly, "",
         R"({"shop":{"prices":[1,2]},"ads":{}})"},
        {"ListConfigs", [&] { return EVERY_FORM(a.configs, ListConfigs); }, Line("GET", "/configs/"), keyOnly, "", "[" + ConfigJson + "]"},
        {"GetAllLibraryVersions", [&] { return EVERY_FORM(a.versions, GetAllLibraryVersions, GameId); },
         Line("GET", "/v1/library-version/" + GameId.ToString()), none, "", VersionsJson},
        {"GetAllLibraryVersions of the all-zero game", [&] { return EVERY_FORM(a.versions, GetAllLibraryVersions, base::Guid()); },
         Line("GET", "/v1/library-version/00000000-0000-0000-0000-000000000000"), none, "", "[]"},
        {"Save1", [&] { return EVERY_FORM(a.texts, Save1, "ui strings", "menu", -3, Upload()); },
         Line("POST", "/v1/localization-data?name=ui%20strings&category=menu&level=-3"), multipart, UploadBody,
         R"({"name":"ui strings","category":"menu","level":-3})"},
        {"Save1 at level 0", [&] { return EVERY_FORM(a.texts, Save1, "", "", 0, Upload()); },
         Line("POST", "/v1/localization-data?name=&category=&level=0"), multipart, UploadBody, R"({"name":"","category":"","level":0})"},
        {"Save", [&] { return EVERY_FORM(a.profiler, Save, Profile()); }, Line("POST", "/v1/profiler-log"), withJson, ProfileJson, "stored"},
    };
    wire::CheckWireTable(responder, rows);
    // Passes the address of each client in the fixture; a client added to ConfigApis belongs in
    // this list and in the table as well.
    wire::CheckHeaderParameters<BConfigApi::Library>(rows, {&a.builds, &a.configs, &a.versions, &a.texts, &a.profiler});
}

TEST_F(ConfigServiceTest, AMissingRequiredParameterIsRefusedBeforeAnythingIsSent) {
    auto& a = apis;
    // Begins with the quote that closes the parameter's name, so "info" + when +
    // "BuildInfoRestControllerApi->Get" reads as info' when calling
    // BuildInfoRestControllerApi->Get.
    const std::string when = "' when calling ";
    const std::optional<Client::FileParameter> noFile;
    // With several parameters missing, the first in parameter order is the one named: Update
    // without both reports info, and Save1 without name and file reports name. The later rows fill
    // in the earlier parameters one at a time to reach the next check.
    const wire::MissingParameterRows rows{
        {EVERY_FORM(a.builds, Get, std::nullopt), "info" + when + "BuildInfoRestControllerApi->Get"},
        {EVERY_FORM(a.builds, Save2, std::nullopt), "buildInfo" + when + "BuildInfoRestControllerApi->Save2"},
        {EVERY_FORM(a.builds, Update, std::nullopt, std::nullopt), "info" + when + "BuildInfoRestControllerApi->Update"},
        {EVERY_FORM(a.builds, Update, Release(), std::nullopt), "buildInfo" + when + "BuildInfoRestControllerApi->Update"},
        {EVERY_FORM(a.configs, GameConfig, std::nullopt), "tag" + when + "GameConfigRestControllerApi->GameConfig"},
        {EVERY_FORM(a.texts, Save1, std::nullopt, "c", 1, noFile), "name" + when + "LocalizationDataRestControllerApi->Save1"},
        {EVERY_FORM(a.texts, Save1, "n", std::nullopt, 1, Upload()), "category" + when + "LocalizationDataRestControllerApi->Save1"},
        {EVERY_FORM(a.texts, Save1, "n", "c", 1, noFile), "file" + when + "LocalizationDataRestControllerApi->Save1"},
        {EVERY_FORM(a.profiler, Save, std::nullopt), "profilerLog" + when + "ProfilerLogRestControllerApi->Save"},
    };
    wire::ExpectMissingParameters<Client::ApiException>(rows);
    // Holds as long as no successful call is made earlier in this test.
    EXPECT_TRUE(responder.Raw().empty());
}

TEST_F(ConfigServiceTest, UploadGoldenRequestAndAnswer) {
    // The answer has a member the model does not know, extra, and reading it must still succeed.
    // This one answer also serves the three later uploads of the test.
    responder.Answer(R"({"name":"ui","category":"menu","level":2,"extra":true})");
    const LocalizationData stored = apis.texts.Save1Async("ui", "menu", 2, Upload()).Result();
    // An assertion that stops the test, since the next one indexes the first request.
    ASSERT_EQ(responder.Raw().size(), 1u);
    // The whole request as raw text: request line, headers in their order, and body.
    // Content-Length is worked out from UploadBody, so it follows when the sample file changes.
    EXPECT_EQ(responder.Raw()[0], responder.Head("POST /v1/localization-data?name=ui&category=menu&level=2 HTTP/1.1") +
                                      "Accept: application/json\r\nX-GAME-ID: game-7 \r\nAuthorization: Bearer tok-1\r\n"
                                      "Content-Type: multipart/form-data; boundary=\"test-boundary-1\"\r\n"
                                      "Content-Length: " + std::to_string(UploadBody.size()) + "\r\n\r\n" + UploadBody);
    EXPECT_EQ(stored.Name, "ui");
    EXPECT_EQ(stored.Level, 2);

    // A plain stream is named and typed by the file parameter's defaults.
    apis.texts.Save1("ui", "menu", 2, Client::FileParameter(std::make_shared<std::istringstream>("raw")));
    EXPECT_EQ(responder.Requests().back().body,
              "--test-boundary-1\r\nContent-Disposition: form-data; name=file; filename=no_name_provided; "
              "filename*=utf-8''no_name_provided\r\nContent-Type: application/octet-stream\r\n\r\nraw\r\n--test-boundary-1--\r\n");

    // Without a fixed boundary every request has a fresh one.
    apis.texts.ApiClient()->SetMultipartBoundary(std::nullopt);
    // Two uploads with the same content, so that the boundary is the one thing that can differ
    // between their bodies.
    apis.texts.Save1("ui", "menu", 2, Upload());
    apis.texts.Save1("ui", "menu", 2, Upload());
    const auto requests = responder.Requests();
    // Indexes 2 and 3 are the uploads made after the fixed boundary was taken away; 0 and 1 are
    // the two before it. Another upload added further up would shift them.
    EXPECT_THAT(requests[2].body, Not(HasSubstr("test-boundary-1")));
    // The body begins with the delimiter line. As the content is the same in both, equal starts
    // would mean that the boundary had been used again.
    EXPECT_NE(requests[2].body.substr(0, 47), requests[3].body.substr(0, 47));
}

TEST_F(ConfigServiceTest, AnswersAreDecoded) {
    responder.Answer(R"({"shop":{"prices":[1,2]},"ads":{}})");
    const AllConfigs all = apis.configs.GetAllConfigs();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at("shop").at("prices").dump(), "[1,2]");
    // A configuration without entries is still listed under its name, as an empty map.
    EXPECT_TRUE(all.at("ads").empty());

    responder.Answer(VersionsJson);
    const LibraryVersionList versions = apis.versions.GetAllLibraryVersionsAsync(GameId).Result();
    // Stops the test on an empty list, as the lines below index its first entry.
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_TRUE(versions[0].Id.IsEmpty()) << "an answer without an id";
    EXPECT_EQ(versions[0].Platform, LibraryVersion::PlatformEnum::BOTH);
    // The wire's APPLOVIN_MAX and the enumerator APPLOVINMAX differ by an underscore, so the two
    // are matched through a mapping and not by spelling.
    EXPECT_EQ(versions[0].SdkGroup, Sdk::APPLOVINMAX);
    EXPECT_EQ(versions[0].ExcludedVersions, std::vector<std::string>{"1.5"});

    responder.Answer(R"({"tag":"t","data":null})");
    EXPECT_FALSE(apis.configs.GameConfig("t").Data) << "a null data is taken";
    responder.Answer(R"({"tag":"t"})");
    // No error status is given to the responder here, unlike the 409 further down. The 500 stands
    // for an answer that arrived but could not be read into the model.
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { apis.configs.GameConfig("t"); }).first, 500) << "an absent one is not";

    // A text result is handed back unparsed, with the blank after the colon still in it.
    responder.Answer(R"({"saved": 1})");
    EXPECT_EQ(apis.profiler.SaveAsync(Profile()).Result(), R"({"saved": 1})") << "the body as it came";
    responder.Answer("no", "409 Conflict");
    EXPECT_EQ(wire::ErrorOf<Client::ApiException>([&] { apis.builds.Save2Async(Release()).Wait(); }),
              std::make_pair(409, std::string("Error calling Save2: no")));
}

TEST_F(ConfigServiceTest, ANullVersionNameStillGoesIntoThePath) {
    BuildInfo unnamed = Release();
    // The constructor refuses a missing version name, so it is cleared afterwards. The client then
    // refuses just a missing BuildInfo, not one with a missing text inside.
    unnamed.VersionName.reset();
    responder.Answer(ReleaseJson);
    apis.builds.Get(unnamed);
    // The line for the name stays in the path with nothing after its blank: VersionName%3A%20 is
    // followed directly by the line break %0A, where ReleasePath has 1.2 between them.
    EXPECT_EQ(responder.Requests().back().line,
              Line("GET", "/v1/buildinfo/class%20BuildInfo%20%7B%0A%20%20VersionName%3A%20%0A%20%20VersionCode%3A%2012%0A"
                          "%20%20Platform%3A%20ANDROID%0A%20%20Published%3A%20True%0A%20%20Data%3A%20Map%0A%7D%0A"));
}

TEST(ConfigModelTest, FullConstructorsRefuseTheFirstMissingMember) {
    // Each row supplies the arguments up to the member it expects to be named. Numbers, enums,
    // times and ids may be left at {} without a refusal, and an empty list counts as given: with
    // excludedVersions empty, recommended is the next one reported. An empty expectation means
    // that construction succeeds, as for PerformanceLogEntry, which has no member that can be
    // missing.
    const std::vector<std::pair<std::function<void()>, std::string>> rows{
        {[] { (void)BuildInfo(); }, "versionName is a required property for BuildInfo"},
        {[] { (void)BuildInfo("1.0"); }, "data is a required property for BuildInfo"},
        {[] { (void)EventDataLogEntry(3); }, "name is a required property for EventDataLogEntry"},
        {[] { (void)GameConfig(std::nullopt, FreeFormData{}); }, "tag is a required property for GameConfig"},
        {[] { (void)GameConfig("t"); }, "data is a required property for GameConfig"},
        {[] { (void)LibraryVersion(); }, "name is a required property for LibraryVersion"},
        {[] { (void)LibraryVersion({}, {}, "n"); }, "minVersion is a required property for LibraryVersion"},
        {[] { (void)LibraryVersion({}, {}, "n", "1"); }, "maxVersion is a required property for LibraryVersion"},
        {[] { (void)LibraryVersion({}, {}, "n", "1", "2"); }, "excludedVersions is a required property for LibraryVersion"},
        {[] { (void)LibraryVersion({}, {}, "n", "1", "2", true, Sdk::ADMOB, LibraryVersion::Versions{}); },
         "recommended is a required property for LibraryVersion"},
        {[] { (void)LibraryVersion({}, {}, "n", "1", "2", true, Sdk::ADMOB, LibraryVersion::Versions{}, LibraryVersion::Versions{}); },
         "exact is a required property for LibraryVersion"},
        {[] { (void)LocalizationData(); }, "name is a required property for LocalizationData"},
        {[] { (void)LocalizationData("n"); }, "category is a required property for LocalizationData"},
        {[] { (void)PerformanceLogEntry(); }, ""},
        {[] { (void)ProfilerLog(); }, "versionName is a required property for ProfilerLog"},
        {[] { (void)ProfilerLog("1"); }, "device is a required property for ProfilerLog"},
        {[] { (void)ProfilerLog("1", 0, {}, "d"); }, "profilerData is a required property for ProfilerLog"},
        {[] { (void)ProfilerLog("1", 0, {}, "d", 0, {}, std::make_shared<std::vector<PerformanceLogEntry>>()); },
         "eventData is a required property for ProfilerLog"},
        {[] { (void)Save1Request(); }, "file is a required property for Save1Request"},
        {[] { (void)Save1Request(Upload()); }, ""},
    };
    // The shared end of the message is added here, and the rows hold just the part that differs.
    for (const auto& [make, expected] : rows)
        EXPECT_EQ(wire::RefusalOf(make), expected.empty() ? "no error" : expected + " and cannot be null");
}

TEST(ConfigModelTest, JsonAndText) {
    const auto options = core::ResolveJsonOptions(nullptr);
    EXPECT_EQ(core::ToJsonText(Release(), options), ReleaseJson);
    EXPECT_EQ(core::ToJsonText(Profile(), options), ProfileJson);
    // Members at zero are written, not skipped.
    EXPECT_EQ(core::ToJsonText(PerformanceLogEntry(), options),
              R"({"time":0,"fps":0,"frameTime":0,"systemMemory":0,"gcMemory":0,"totalUsedMemory":0})");
    // The {} in the platform's place is not treated as missing; it comes out as the enum's
    // default, IOS.
    const ProfilerLog empty("1", 0, {}, "d", 0, {}, std::make_shared<std::vector<PerformanceLogEntry>>(),
                            std::make_shared<std::vector<EventDataLogEntry>>());
    EXPECT_THAT(core::ToJsonText(empty, options), HasSubstr(R"("platform":"IOS",)")) << "a platform never set";
    // Empty lists go out as [] and keep their members; the closing brace in the expected text
    // shows that eventData is the last member written.
    EXPECT_THAT(core::ToJsonText(empty, options), HasSubstr(R"("profilerData":[],"eventData":[]})"));

    const LibraryVersion::Versions none;
    // The {} is the all-zero id, which is left out of the JSON: the expected text goes from
    // sdkGroup straight to name. With a real id, as in withId, the member stands between those
    // two.
    const LibraryVersion zeroId({}, LibraryVersion::PlatformEnum::ANDROID, "ads", "1", "2", false, Sdk::APPLOVINMAX, none, none, none);
    EXPECT_EQ(core::ToJsonText(zeroId, options),
              R"({"platform":"ANDROID","sdkGroup":"APPLOVIN_MAX","name":"ads","minVersion":"1","maxVersion":"2","active":false,)"
              R"("excludedVersions":[],"recommended":[],"exact":[]})");
    const LibraryVersion withId(GameId, LibraryVersion::PlatformEnum::IOS, "ads", "1", "2", true, Sdk::COMMON, none, none, none);
    EXPECT_THAT(core::ToJsonText(withId, options), HasSubstr(R"({"platform":"IOS","sdkGroup":"COMMON","id":")" + GameId.ToString() + "\","));
    // The text form prints the enumerator's name, while the JSON has the wire's APPLOVIN_MAX. The
    // next check reads that wire text back to the same enumerator.
    EXPECT_THAT(zeroId.ToString(), HasSubstr("  SdkGroup: APPLOVINMAX\n"));
    EXPECT_EQ(core::FromJsonText<LibraryVersion>(core::ToJsonText(zeroId, options), options).SdkGroup, Sdk::APPLOVINMAX);

    // A file is shown by its name alone; the stream's content does not appear in the text or in
    // the JSON.
    EXPECT_EQ(Save1Request(Upload()).ToString(), "class Save1Request {\n  File: de.json\n}\n");
    // ToJson puts a blank after the colon, unlike the compact text of ToJsonText, so the expected
    // fragment has one too.
    EXPECT_THAT(Save1Request(Upload()).ToJson(), HasSubstr("\"file\": \"de.json\""));
    EXPECT_TRUE(Profile().Validate(core::ValidationContext{}).empty());
    EXPECT_TRUE(Save1Request(Upload()).Validate(core::ValidationContext{}).empty());
}

TEST(ConfigModelTest, TheLogSharesTheListsItWasGiven) {
    auto samples = std::make_shared<std::vector<PerformanceLogEntry>>();
    auto events = std::make_shared<std::vector<EventDataLogEntry>>();
    const ProfilerLog log("1", 0, {}, "d", 0, {}, samples, events);
    // Added after the log was built. If the constructor copied its lists, eventData would still be
    // []; since it shares them, a caller who changes a list later also changes what the log
    // writes.
    events->push_back(EventDataLogEntry(9, "late"));
    EXPECT_THAT(core::ToJsonText(log, core::ResolveJsonOptions(nullptr)), HasSubstr(R"("eventData":[{"time":9,"name":"late"}])"));
}

TEST(ConfigModelTest, ModelsRoundTripUnderBothDefaults) {
    wire::UnderBothNullDefaults([](const core::JsonOptions& options) {
        const ProfilerLog log = wire::RoundTrip(Profile(), options);
        EXPECT_EQ(log.Platform, ProfilerLog::PlatformEnum::BOTH);
        EXPECT_EQ(log.ProfiledAt, base::DateTime(2026, 1, 2, 3, 4, 5, base::DateTimeKind::Utc));
        // Checks the pointer and the size together before the entry is dereferenced below.
        ASSERT_TRUE(log.ProfilerData && log.ProfilerData->size() == 1u);
        EXPECT_EQ((*log.ProfilerData)[0].FrameTime, 16.5f);
        EXPECT_EQ((*log.EventData)[0].Name, "boss");
        const BuildInfo build = wire::RoundTrip(Release(), options);
        EXPECT_TRUE(build.Published);
        EXPECT_EQ(build.Data->at("notes"), "fix");
        EXPECT_THROW(core::FromJsonText<LocalizationData>(R"({"name":"n","category":"c"})", options), core::JsonError)
            << "the level is required";
        // The other members are present and valid, so the unknown platform is what makes the
        // reading fail. The empty data object would be accepted.
        EXPECT_THROW(core::FromJsonText<BuildInfo>(R"({"platform":"WINDOWS","versionName":"1","versionCode":1,"published":true,"data":{}})",
                                                   options),
                     core::JsonError);
    });
}

}  // namespace
}  // namespace rest

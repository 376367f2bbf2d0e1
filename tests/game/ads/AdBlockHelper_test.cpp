/*
 * Feeds AdBlockHelper two texts through Init, one listing device models and one listing memory
 * ranges, and asks whether an ad type is blocked on a simulated device. The model and memory come
 * from the harness options, so each case starts its own harness. A text is read at each query
 * until it has been parsed, and that document is then kept; one that fails to parse is tried
 * again. The last test covers the device event sent through Init's third argument.
 */
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AdBlockHelper.h"
#include "testkit/GameHarness.h"

using game::AdBlockHelper;

namespace {

struct Device {
    std::string model = "Generic Android Phone";
    int ram = 6144;
};

testkit::HarnessOptions On(Device d) {
    testkit::HarnessOptions o;
    o.device.deviceModel = d.model;
    o.device.systemMemorySize = d.ram;
    return o;
}

void InitWith(std::string device, std::string ram) {
    // The lambdas hold copies, because the helper calls them after this function has returned.
    AdBlockHelper::Init([device] { return device; }, [ram] { return ram; }, {});
}

TEST(AdBlockHelperTest, DeviceModelsAreListedExactlyPerNetworkAndType) {
    // The list is split at commas and the blanks around a name are dropped, but the device's own
    // model is compared as it is, so a model with a blank at its end does not match.
    const std::string doc = R"({"Admob": {"All": "", "Banner": "SM-A105F ,  Pixel 7a", "Inter": "", "Rewarded": ""},
                                "AmazonAPS": {"All": "Pixel 7a"}})";
    struct Case { const char* model; const char* network; const char* type; bool blocked; };
    // Network and type match in any case, the model does not: ADMOB and BANNER hit, pixel 7a
    // misses. A model under All, as for AmazonAPS, is blocked for whatever type is asked, even an
    // unknown one.
    for (const Case& c : {Case{"Pixel 7a", "admob", "banner", true}, Case{"SM-A105F", "admob", "banner", true},
                          Case{"pixel 7a", "admob", "banner", false}, Case{"Pixel 7a", "admob", "inter", false},
                          Case{"Pixel 7a", "admob", "rewarded", false}, Case{"Pixel 7a", "admob", "all", false},
                          Case{"Pixel 7a", "ADMOB", "BANNER", true}, Case{"Pixel 7a", "admobx", "banner", false},
                          Case{"Pixel 7a", "amazonaps", "inter", true}, Case{"Pixel 7a", "amazonaps", "whatever", true},
                          Case{"Pixel 7a ", "admob", "banner", false}, Case{"Pixel", "admob", "banner", false},
                          Case{"Pixel 7a", "applovin", "banner", false}}) {
        testkit::GameHarness h(On({c.model, 4096}));
        InitWith(doc, "");
        EXPECT_EQ(AdBlockHelper::IsAdTypeBlocked(c.network, c.type, 0), c.blocked)
            << "'" << c.model << "' " << c.network << " " << c.type;
        EXPECT_EQ(AdBlockHelper::IsAdTypeBlockedForDevice(c.model, c.network, c.type), c.blocked);
    }
}

TEST(AdBlockHelperTest, MemoryRangesIncludeBothEndsAndOnlyWellFormedRangesCount) {
    // A list named all directly under a network covers its types and indexes, one inside a type
    // covers the indexes of that type, and a key such as rewarded_2 covers index 2 alone. Odeeo's
    // entries are not ranges of two numbers, and none of them may block 9000.
    const std::string doc = R"({"Applovin": {"all": ["0-2048"]},
        "Admob": {"banner": [" 3000 - 3500 "], "rewarded": {"rewarded_2": ["1000-3000"]}, "inter": {"all": ["", "5000-6000"]}},
        "Odeeo": {"all": ["x-9000", "9000", "1-2-9000", "1-9999-3", "", "  "]},
        "AmazonAps": {"rewarded": {"Rewarded_1": ["0-99999"], "ALL": ["0-99999"]},
                      "inter": {"inter_1": [" 10 -20"], "inter_0": ["0-99999"]}}})";
    struct Case { int ram; const char* network; const char* type; int index; bool blocked; };
    // For rewarded_2 with 1000-3000, 999 is out, 2000 and 3000 are in and 3001 is out. Keys inside
    // a type are matched exactly, so Rewarded_1 and ALL block nothing for index 1. Index 0 does
    // not read inter_0, but all inside a type does reach it, as for admob inter at 5000.
    for (const Case& c : {Case{2048, "applovin", "banner", 0, true}, Case{2049, "applovin", "banner", 0, false},
                          Case{0, "applovin", "rewarded", 0, true}, Case{2048, "applovin", "inter", 3, true},
                          Case{2049, "applovin", "all", 0, false}, Case{2048, "AppLovin", "all", 0, true},
                          Case{2000, "admob", "rewarded", 2, true}, Case{2000, "admob", "rewarded", 1, false},
                          Case{2000, "admob", "rewarded", 0, false}, Case{999, "admob", "rewarded", 2, false},
                          Case{3000, "admob", "rewarded", 2, true}, Case{3001, "admob", "rewarded", 2, false},
                          Case{2000, "admob", "inter", 2, false}, Case{3000, "admob", "banner", 0, true},
                          Case{3500, "admob", "Banner", 0, true}, Case{3501, "admob", "banner", 0, false},
                          Case{3000, "admob", "inter", 0, false}, Case{5000, "admob", "inter", 0, true},
                          Case{6000, "admob", "inter", 1, true}, Case{6001, "admob", "inter", 1, false},
                          Case{5500, "admob", "rewarded", 0, false}, Case{9000, "odeeo", "all", 0, false},
                          Case{5000, "amazonaps", "rewarded", 1, false}, Case{5000, "amazonaps", "REWARDED", 1, false},
                          Case{15, "amazonaps", "inter", 1, true}, Case{15, "amazonaps", "INTER", 1, true},
                          Case{15, "amazonaps", "inter", 2, false}, Case{21, "amazonaps", "inter", 1, false},
                          Case{9, "amazonaps", "inter", 1, false}, Case{15, "amazonaps", "inter", 0, false}}) {
        testkit::GameHarness h(On({"Phone", c.ram}));
        InitWith("", doc);
        EXPECT_EQ(AdBlockHelper::IsAdTypeBlocked(c.network, c.type, c.index), c.blocked)
            << c.ram << " MB " << c.network << " " << c.type << " " << c.index;
    }
}

TEST(AdBlockHelperTest, NothingIsBlockedBeforeInitOrWhileTheTextsAreEmpty) {
    testkit::GameHarness h(On({"Pixel", 1024}));
    const std::string ram = R"({"Admob": {"all": ["0-4096"]}})";
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all", 0)) << "before Init";
    std::string remote;
    int reads = 0;
    // The second getter uses remote and reads by reference, so the test can change the text later
    // and count how often it is fetched.
    AdBlockHelper::Init([] { return std::string{}; }, [&] { ++reads; return remote; }, {});
    EXPECT_TRUE(AdBlockHelper::IsInitialized());
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all", 0));
    EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all", 0));
    EXPECT_EQ(reads, 2) << "an empty text is read again at every query";
    remote = ram;
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "banner", 0));
    remote = R"({"Admob": {"all": []}})";
    EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "banner", 0)) << "the first parsed document is kept";
    // The first two queries found no text and the third parsed one. The fourth was answered from
    // the kept document without a read.
    EXPECT_EQ(reads, 3);
}

// Broken: no JSON, or nested deeper than any remote value the game reads (what would block
// otherwise blocks nothing then). Either document, logged at every query and parsed again.
TEST(AdBlockHelperTest, ABrokenDocumentIsLoggedBlocksNothingAndIsParsedAgain) {
    // 70 arrays inside one another are valid JSON, so the depth alone makes such a text fail. The
    // part beside it would block the device if it were used.
    const std::string deep = std::string(70, '[') + std::string(70, ']');
    struct Case {
        bool device;  // else the memory document
        std::string broken, good;
    };
    const Case cases[] = {
        {true, "{not json", R"({"admob": {"all": "Pixel"}})"},
        {true, R"({"admob": {"all": "Pixel"}, "deep": )" + deep + "}", R"({"admob": {"all": "Pixel"}})"},
        {false, R"({"admob": {"all": ["0-2048"], "other": )" + deep + "}}", R"({"admob": {"all": ["0-2048"]}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broken.substr(0, 40));
        testkit::GameHarness h(On({"Pixel", 1024}));
        std::string remote = c.broken;
        const AdBlockHelper::JsonGetter getter = [&] { return remote; };
        const AdBlockHelper::JsonGetter none = [] { return std::string{}; };
        AdBlockHelper::Init(c.device ? getter : none, c.device ? none : getter, {});
        EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "all", 0));
        EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "AdBlockHelper"));
        // Without this the error of the first query would still be found, and the check after the
        // second would prove nothing.
        h.log().Clear();
        EXPECT_FALSE(AdBlockHelper::IsAdTypeBlocked("admob", "inter", 0));
        EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "AdBlockHelper")) << "at every query";
        // The getter returns this text at the next query, which shows that a failed parse is not
        // remembered.
        remote = c.good;
        EXPECT_TRUE(AdBlockHelper::IsAdTypeBlocked("admob", "inter", 0));
    }
}

TEST(AdBlockHelperTest, TheDeviceEventIsSentOncePerInstallAndTheLineAtEveryStart) {
    testkit::GameHarness h(On({"Pixel 7a", 8192}));
    std::vector<std::string> sent;
    std::vector<game::CoreServices::Parameter> params;
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    EXPECT_FALSE(h.log().Contains("c_deviceModel")) << "nothing before Init";
    AdBlockHelper::Init({}, {}, [&](const std::string& name, const std::vector<game::CoreServices::Parameter>& p) {
        sent.push_back(name);
        params = p;
    });
    EXPECT_FALSE(AdBlockHelper::IsLoggedDeviceModelBefore());
    // The two calls stand for two starts of the game on one install.
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
    EXPECT_EQ(sent, std::vector<std::string>{"c_deviceModel"});
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params[0].first, "deviceModel");
    // std::get throws if the variant holds another type, so these checks also fix the types sent:
    // a string for the model, long long for the memory.
    EXPECT_EQ(std::get<std::string>(params[0].second), "Pixel 7a");
    EXPECT_EQ(params[1].first, "deviceRam");
    EXPECT_EQ(std::get<long long>(params[1].second), 8192);
    // The flag is kept in PlayerPrefs, so a later start can tell that the event was already sent.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isLoggedDeviceModelBefore", 0), 1);
    int lines = 0;
    for (const auto& entry : h.log().Entries())
        if (entry.message == "c_deviceModel : deviceModel: 'Pixel 7a' deviceRam: '8192'") ++lines;
    EXPECT_EQ(lines, 2) << "the line is written at every start, the event only once";
}

}  // namespace

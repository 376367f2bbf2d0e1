/*
 * Drives the remote config controller through a scripted service and checks what ends up in its
 * static fields and getters. A test scripts the dependency check, the fetch and the server values
 * first, then starts the controller and steps the engine until it reports itself initialised,
 * because the answers arrive through the main-thread queue. Tables cover the keys read at the
 * start, the failing starts, the story order and the multiplier texts. A recurring theme is that
 * missing, bad or unreadable input leaves the built-in default in place and does not stop the rest
 * of the reading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <variant>

#include "base/MainQueue.h"

#include "game/services/FirebaseRemoteConfigController.h"
#include "game/services/ThreadDispatcher.h"
#include "game/Story.h"
#include "platform/Services.h"
#include "platform/standins/StandInRemoteConfig.h"
#include "testkit/core/EngineHarness.h"

using game::FirebaseRemoteConfigController;
using platform::FetchOutcome;
using platform::StandInRemoteConfig;
using testing::ElementsAre;
using testing::ElementsAreArray;
using RC = FirebaseRemoteConfigController;

namespace {

// The expected story orders below are derived from this list, so a change to the built-in order
// has to be made here as well. It holds 21 names, and the last one matters to the story order
// cases.
const std::vector<std::string> kBuiltInOrder{
    "QuestForZorbelDragon", "AlienInvasion", "FitnessWithBubba", "Fitness",     "Prison",     "Agent",
    "Family",               "Joe",           "SmithJoe",         "Tom",         "Emily",      "Betty",
    "SmithJoe2",            "CaptainMary",   "HighSchool",       "Eddie",       "PromDates",  "BubbaNeedsFriends",
    "SmithJoeVWho",         "AgentBubba",    "SmithJoeBigzorbel"};

// The order is handed out as JSON text. Parsing it compares the names and their sequence without
// depending on spacing, and text that is not a list of strings throws and fails the test.
std::vector<std::string> Order() { return nlohmann::json::parse(RC::GetStoryOrder()).get<std::vector<std::string>>(); }

// Works on its own copy, so the constant list stays intact, and the names that remain keep their
// relative order.
std::vector<std::string> Without(std::vector<std::string> order, const std::vector<std::string>& drop) {
    std::erase_if(order, [&](const std::string& s) { return std::find(drop.begin(), drop.end(), s) != drop.end(); });
    return order;
}

class RemoteConfigTest : public testing::Test {
protected:
    // Declared before rc because members are built in this order: the engine is up before the
    // scripted service is installed.
    testkit::EngineHarness h;
    // A reference to the installed service itself, so scripts and server values set through it are
    // what the controller meets.
    StandInRemoteConfig& rc = platform::Services::Install<StandInRemoteConfig>();
    // The answers come through the main-thread queue, which the first scene would make.
    RemoteConfigTest() { game::ThreadDispatcher::Init(); }

    // A start whose fetch succeeds with what the server sends; steps until initialised.
    void StartWith(std::map<std::string, std::string> server) {
        // Script and values go in before Init, since the start fetches and reads them.
        rc.fetchScript().Always(FetchOutcome::Success());
        rc.SetServerValues(std::move(server));
        RC::Init();
        // A failed ASSERT in a helper leaves just the helper. The calling test goes on, so its
        // later checks may fail as a consequence.
        ASSERT_TRUE(h.RunUntil([] { return RC::isInited(); }, 1.0f));
    }
};

TEST_F(RemoteConfigTest, BuiltInDefaultsHoldBeforeTheStart) {
    EXPECT_FALSE(RC::isInited());
    EXPECT_FALSE(RC::IsUserPropertySet);
    EXPECT_EQ(RC::GetInterstatialCap(), 30);
    EXPECT_EQ(RC::GetFirstBannerLevel(), 0);
    EXPECT_EQ(RC::GetOdeeoDuration(), 10.0f);
    EXPECT_EQ(RC::GetNotificationPermissionAskingLevels(), "1,10,20");
    EXPECT_EQ(Order(), kBuiltInOrder);
}

TEST_F(RemoteConfigTest, StartsOnceAndEndsInitialisedWithItsEvent) {
    int raised = 0;
    RC::OnInited.AddListener([&] { ++raised; });
    // Taken before the start, this waiter has to be completed by it. The one requested further
    // down, after the start, is complete immediately.
    auto early = RC::WaitUntilReady();
    StartWith({{"interstitial_cap_android", "45"}});
    RC::Init();
    // Extra frames give a second start, if the repeated Init caused one, time to show up in the
    // journal and in the event count.
    h.Steps(3);
    EXPECT_EQ(rc.journal().Count("FetchAndActivate"), 1u);
    EXPECT_EQ(rc.journal().Count("CheckAndFixDependencies"), 1u);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_TRUE(early.Result());
    EXPECT_TRUE(RC::WaitUntilReady().IsCompleted());
    EXPECT_EQ(RC::GetInterstatialCap(), 45);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Info, "[FirebaseRC] Fetch + activate + read completed."));
}

TEST_F(RemoteConfigTest, KeysTheServerLacksKeepTheirBuiltInDefaults) {
    // The fetch succeeds but carries a single key, which separates "key missing" from "fetch
    // failed".
    StartWith({{"rate_level_index_android", "6"}});
    EXPECT_EQ(RC::GetRateAfterLevel(), 6);
    // Each type, with defaults that a plain read of a missing key would turn into false, 0 or "".
    EXPECT_EQ(RC::GetInterstatialCap(), 30);
    EXPECT_EQ(RC::GetFirstInterstitialShow(), 5);
    EXPECT_TRUE(RC::GetOdeeoShow());
    EXPECT_TRUE(RC::GetCleverTapEnabled());
    EXPECT_EQ(RC::GetOdeeoDuration(), 10.0f);
    EXPECT_EQ(RC::GetNotificationPermissionAskingLevels(), "1,10,20");
    EXPECT_EQ(RC::notification_text1, "It is time to have some Fun :)");
    EXPECT_EQ(RC::GetInstagramLink(), RC::kDefaultInstagramLink);
    EXPECT_THAT(RC::GetRewardedMultiplierValues(), ElementsAre(20, 25, 30, 40));
    EXPECT_EQ(Order(), kBuiltInOrder);
    // Asks the service directly, past the controller's fields. A source of Default means the
    // service itself knows the value, not just the controller.
    EXPECT_EQ(rc.GetValue("interstitial_cap_android").source(), platform::ValueSource::Default)
        << "the built-in defaults are registered with the service";
}

// Every key read at the start, with its field and built-in default (none for the maker's links,
// which are the implementer's choice).
struct KeyRow {
    const char* key;
    // Points at the controller's static field, so the row sees the value current at the time of
    // the check. The pointer type also tells the tests how to write and compare the value.
    std::variant<bool*, int*, float*, std::string*> field;
    // When set, it must hold the same type the field points to, since the checks fetch it by that
    // type and a mismatch throws.
    std::optional<std::variant<bool, int, float, std::string>> builtIn;
};

std::vector<KeyRow> KeyRows() {
    using S = std::string;
    return {
        {"is_user_property_set", &RC::IsUserPropertySet, false},
        {"odeeo_show", &RC::odeeo_show_android, true},
        {"first_odeeo_level", &RC::first_odeeo_level_android, 6},
        {"odeeo_cap", &RC::odeeo_cap_android, 10},
        {"odeeo_duration_android", &RC::odeeo_duration_android, 10.0f},
        {"rate_level_index_android", &RC::rate_level_index_android, 4},
        {"rate_level_index_android2", &RC::rate_level_index_android2, 21},
        {"rate_level_index_android3", &RC::rate_level_index_android3, 35},
        {"show_cross_promo_after_level", &RC::show_cross_promo_after_level_android, 4},
        {"show_cross_promo_every_x_levels", &RC::show_cross_promo_every_x_levels_android, 2},
        {"First_Interstitial_Level_Android", &RC::first_interstitial_level_android, 5},
        {"interstitial_cap_android", &RC::interstitial_cap_android, 30},
        {"welcome_page_display_status_android", &RC::welcomePageDisplayStatus_android, true},
        {"open_ad_state_android", &RC::openAdState_android, 1},
        {"open_ad_is_use_on_resume_android", &RC::isUseOnResume_android, true},
        {"open_ad_showing_interval_android", &RC::openAdShowingInterval_android, 0},
        {"app_open_ad_active_android", &RC::appOpenAdEnabled_android, false},
        {"app_open_ad_onstart_active_android", &RC::appOpenAdOnStartEnabled_android, false},
        {"app_open_ad_onresume_active_android", &RC::appOpenAdOnResumeEnabled_android, false},
        {"app_open_ad_onstart_hour_gap_android", &RC::appOpenAdOnStartShowIntervalInHours_android, 0},
        {"app_open_ad_onresume_second_gap_android", &RC::appOpenAdOnResumeShowIntervalInSeconds_android, 0},
        {"app_open_ad_safe_exit_second_gap_android", &RC::appOpenAdSafeExitIntervalInSeconds_android, 0},
        {"zovuzarivoz_store_link_android", &RC::zovuzaRivozStoreLink_android, std::nullopt},
        {"nefta_active_android", &RC::nefta_active_android, false},
        {"block_device_list_android", &RC::adBlockDeviceListJson_android, S()},
        {"block_ram_list_android", &RC::adBlockRamListJson_android, S()},
        {"rewarded_multiplier_values_android", &RC::rewarded_multiplier_values_json, S("[20,25,30,40]")},
        {"other_games_config_android", &RC::other_games_config, S("[]")},
        {"first_banner_level_android", &RC::first_banner_level_android, 0},
        {"noti_send_every_x_days", &RC::noti_send_every_x_days, 1},
        {"noti_send_after_these_levels", &RC::noti_send_after_these_levels, S("1,10,20")},
        {"noti_text1_EN", &RC::notification_text1, S("It is time to have some Fun :)")},
        {"noti_text2_EN", &RC::notification_text2, S("This puzzle will make you Smile :)")},
        {"noti_text3_EN", &RC::notification_text3, S("Come and test yourself with funny puzzles.")},
        {"instagram_link", &RC::instagram_link, std::nullopt},
        {"facebook_link", &RC::facebook_link, std::nullopt},
        {"twitter_link", &RC::twitter_link, std::nullopt},
        {"youtube_link", &RC::youtube_link, std::nullopt},
        {"tiktok_link", &RC::tiktok_link, std::nullopt},
        {"facebook_intent", &RC::facebook_intent, std::nullopt},
        {"social_media_button_reward_amount", &RC::social_media_button_reward_amount, 50},
        {"share_button_reward_amount", &RC::share_button_reward_amount, 25},
        {"clevertap_enabled", &RC::clevertap_enabled, true},
        {"clevertap_allowed_countries", &RC::clevertap_allowed_countries, S()},
    };
}

TEST_F(RemoteConfigTest, EveryKeyKeepsItsBuiltInDefaultWhenTheServerSendsNone) {
    const auto rows = KeyRows();
    // Guards the table against falling behind: 44 rows plus story_config, which has its own tests
    // because it feeds the order and not a plain field. A new key needs a row and a new count.
    ASSERT_EQ(rows.size() + 1, 45u) << "story_config is the 45th key";
    StartWith({});
    for (const KeyRow& row : rows) {
        if (!row.builtIn) {
            // Rows without a listed default are read as strings here, so a row of another type has
            // to name its default.
            EXPECT_FALSE(std::get<std::string*>(row.field)->empty()) << row.key;
            continue;
        }
        // The visit calls the lambda with the concrete pointer type, from which T picks the
        // matching alternative of the default.
        std::visit(
            [&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                EXPECT_EQ(*field, std::get<T>(*row.builtIn)) << row.key;
            },
            row.field);
    }
}

TEST_F(RemoteConfigTest, EveryKeyReachesItsOwnField) {
    const auto rows = KeyRows();
    std::map<std::string, std::string> server;
    // The row index makes numbers and texts distinct, so two keys wired to each other's fields are
    // noticed. For example first_odeeo_level, at index 2, is sent "102" and odeeo_cap, at index 3,
    // is sent "103".
    for (size_t i = 0; i < rows.size(); ++i) {
        std::visit(
            [&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                if constexpr (std::is_same_v<T, bool>) {
                    // Sends the opposite of the default, since sending the default itself would
                    // pass even if the key were not read: odeeo_show is true by default and is
                    // sent "false".
                    server[rows[i].key] = (rows[i].builtIn && std::get<bool>(*rows[i].builtIn)) ? "false" : "true";
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // Such a text is not valid JSON for the list-like keys. That does not matter
                    // here because the raw field is compared, not a getter that parses it.
                    server[rows[i].key] = "v" + std::to_string(i);
                } else {
                    server[rows[i].key] = std::to_string(100 + i);
                }
            },
            rows[i].field);
    }
    StartWith(server);
    for (size_t i = 0; i < rows.size(); ++i) {
        std::visit(
            [&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                if constexpr (std::is_same_v<T, bool>) {
                    EXPECT_EQ(*field, server[rows[i].key] == "true") << rows[i].key;
                } else if constexpr (std::is_same_v<T, std::string>) {
                    EXPECT_EQ(*field, "v" + std::to_string(i)) << rows[i].key;
                } else {
                    // The cast lets one expected number serve both int and float fields:
                    // odeeo_duration_android, at index 4, is sent "104" and must read 104.0f.
                    EXPECT_EQ(*field, static_cast<T>(100 + i)) << rows[i].key;
                }
            },
            rows[i].field);
    }
}

TEST_F(RemoteConfigTest, ServerValuesOfEveryTypeReachTheFields) {
    // Set before the start because the language decides which notification key is read. Both the
    // TR and the EN text are sent, and the TR one has to win.
    RC::currentLanguageName = [] { return std::string("TR"); };
    StartWith({{"is_user_property_set", "true"},
               {"odeeo_show", "false"},
               {"odeeo_duration_android", "2.5"},
               {"first_banner_level_android", "4294967301"},  // 2^32 + 5: the low 32 bits stay
               {"noti_text1_TR", "Merhaba"},
               {"noti_text1_EN", "Hello"},
               {"clevertap_allowed_countries", " us, ,de "}});
    EXPECT_TRUE(RC::IsUserPropertySet);
    EXPECT_FALSE(RC::GetOdeeoShow());
    EXPECT_EQ(RC::GetOdeeoDuration(), 2.5f);
    EXPECT_EQ(RC::GetFirstBannerLevel(), 5);
    EXPECT_EQ(RC::notification_text1, "Merhaba");
    // The text is split at commas, trimmed and upper-cased, and blank parts are dropped: " us, ,de
    // " yields two entries, not three.
    EXPECT_THAT(RC::GetCleverTapAllowedCountries(), ElementsAre("US", "DE"));
}

TEST_F(RemoteConfigTest, ABadValueOrAFailedReadCostsOnlyItsOwnKey) {
    // The read fails although the server does send 99 for this key, so the field must stay at its
    // default of 10.
    rc.FailReads("odeeo_cap", "read failed");
    StartWith({{"odeeo_show", "maybe"}, {"odeeo_cap", "99"}, {"interstitial_cap_android", "12"}});
    EXPECT_TRUE(RC::GetOdeeoShow());
    EXPECT_EQ(RC::GetOdeeoCap(), 10);
    EXPECT_EQ(RC::GetInterstatialCap(), 12) << "keys after the bad ones are still read";
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "[FirebaseRC] Init error: odeeo_show"));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "[FirebaseRC] Init error: odeeo_cap: read failed"));
    // The controller still counts as initialised, which StartWith has checked. Just the message
    // that reports a complete reading is withheld.
    EXPECT_FALSE(h.log().Contains("[FirebaseRC] Fetch + activate + read completed.")) << "the reading was not complete";
}

struct FailedStart {
    const char* name;
    std::function<void(StandInRemoteConfig&)> script;
    // Zero for starts that fail promptly. A value above one second also makes the test check that
    // the controller is still waiting shortly before that time.
    float secondsToEnd;
    const char* logged;
};

class FailedStartTest : public RemoteConfigTest, public testing::WithParamInterface<FailedStart> {};

TEST_P(FailedStartTest, EndsInitialisedWithTheDefaults) {
    const FailedStart& c = GetParam();
    // The server has 45 on offer, so reading 30 at the end shows that the failed start brought in
    // no server value.
    rc.SetServerValues({{"interstitial_cap_android", "45"}});
    c.script(rc);
    RC::Init();
    if (c.secondsToEnd > 1.0f) {
        // Stops one second short of the timeout, where the start must still be pending. The two
        // seconds allowed below then span the timeout with a second to spare on either side.
        h.Advance(c.secondsToEnd - 1.0f);
        EXPECT_FALSE(RC::isInited());
    }
    ASSERT_TRUE(h.RunUntil([] { return RC::isInited(); }, 2.0f));
    EXPECT_EQ(RC::GetInterstatialCap(), 30);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, c.logged)) << c.logged;
}

// The two dependency cases differ in the logged reason: the status name when the check gives no
// message, otherwise the message. Offline scripts nothing, as an unscripted fetch already fails
// that way.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailedStartTest,
    testing::Values(
        FailedStart{"Unavailable",
                    [](auto& s) { s.dependencyScript().Always({platform::DependencyStatus::UnavailableOther, {}}); }, 0.0f,
                    "[FirebaseRC] Dependency error: UnavailableOther"},
        FailedStart{"CheckFails", [](auto& s) { s.dependencyScript().Always({platform::DependencyStatus::UnavailableOther, "no play services"}); },
                    0.0f, "[FirebaseRC] Dependency error: no play services"},
        FailedStart{"Offline", [](auto&) {}, 0.0f, "[FirebaseRC] Init error: The client is offline."},
        FailedStart{"NeverAnswers", [](auto& s) { s.fetchScript().Always(FetchOutcome::NeverCompletes()); },
                    static_cast<float>(RC::kStartTimeoutSeconds), "[FirebaseRC] Init error: no answer from the service in time"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, WorkerThreadAnswersAreReadOnTheMainThread) {
    // No delay, but the answers come from another thread, so the controller has to bring them over
    // to the main one before it reads values or raises its event.
    const platform::Timing worker{0.0f, platform::CallbackThread::Worker};
    rc.dependencyScript().Always({}, worker);
    rc.fetchScript().Always(FetchOutcome::Success(), worker);
    rc.SetServerValues({{"interstitial_cap_android", "45"}});
    bool raisedOnMain = false;
    RC::OnInited.AddListener([&] { raisedOnMain = base::MainQueue::Instance().IsMainThread(); });
    RC::Init();
    for (int frame = 0; frame < 10 && !RC::isInited(); ++frame) {
        h.Step();
        // Real threads do not follow the simulated clock. Waiting here lets their answers arrive
        // before the next step, and the limit of ten frames keeps a lost answer from hanging the
        // test.
        platform::WaitForWorkerCallbacks();
    }
    EXPECT_TRUE(RC::isInited());
    EXPECT_TRUE(raisedOnMain);
    EXPECT_EQ(RC::GetInterstatialCap(), 45);
    // The service notes the thread of its reads, which catches a read on the worker even when the
    // final values are right.
    for (const auto& thread : rc.readThreads()) EXPECT_TRUE(thread == std::this_thread::get_id()) << "read on the main thread";
}

TEST_F(RemoteConfigTest, LiveNetworkKeysAreReadWhenAskedAndSayTestOnAFailedRead) {
    EXPECT_EQ(RC::GetLevelCompletedEventNetworks(), "") << "no built-in value";
    StartWith({{"level_complete_event_networks", "googleads,organic"}});
    EXPECT_EQ(RC::GetLevelCompletedEventNetworks(), "googleads,organic");
    // Made to fail after the start has finished, so the changed result shows that these getters
    // ask the service when called and do not return a stored copy.
    rc.FailReads("level_complete_event_networks", "read failed");
    rc.FailReads("level_complete_event_networks_s2s", "read failed");
    EXPECT_EQ(RC::GetLevelCompletedEventNetworks(), "test");
    EXPECT_EQ(RC::GetLevelCompletedEventNetworksForServer(), "test");
}

struct OrderCase {
    const char* name;
    // Raw text as the server would send it, which may be blank, malformed or of the wrong JSON
    // type.
    const char* storyConfig;
    std::vector<std::string> expected;
};

class StoryOrderTest : public RemoteConfigTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(StoryOrderTest, RemoteListLeadsAndTheRestKeepTheirPlaces) {
    // The second key shows that an unreadable story_config does not cut the reading short.
    StartWith({{"story_config", GetParam().storyConfig}, {"interstitial_cap_android", "12"}});
    EXPECT_EQ(Order(), GetParam().expected);
    EXPECT_EQ(RC::GetInterstatialCap(), 12) << "reading goes on after story_config";
}

std::vector<std::string> JoeFirst() {
    auto order = Without(kBuiltInOrder, {"Joe"});
    order.insert(order.begin(), "Joe");
    return order;
}

// Expected when the built-in last story is named between two others. Tom leads, the 18 unnamed
// stories keep their order, and SmithJoeBigzorbel still closes the list, with Joe, named after it,
// directly in front of it.
std::vector<std::string> TomThenRestThenJoe() {
    auto order = Without(kBuiltInOrder, {"Tom", "Joe", "SmithJoeBigzorbel"});
    order.insert(order.begin(), "Tom");
    order.push_back("Joe");
    order.push_back("SmithJoeBigzorbel");
    return order;
}

// Of the eight entries in its config just two count. " Betty " matches after trimming, "betty"
// fails on case, the unknown, empty, null and story-less entries are skipped, the second "Betty"
// adds nothing, and the extra field beside "Agent" is ignored.
std::vector<std::string> TwoNamed() {
    auto order = Without(kBuiltInOrder, {"Betty", "Agent"});
    order.insert(order.begin(), {"Betty", "Agent"});
    return order;
}

// The last four configs name no usable story, whether empty, an empty list, plain text or an
// object in place of a list, and they leave the built-in order untouched.
INSTANTIATE_TEST_SUITE_P(
    Configs, StoryOrderTest,
    testing::Values(OrderCase{"OneEntry", R"([{"story":"Joe"}])", JoeFirst()},
                    OrderCase{"LastStoryNamedInTheMiddle",
                              R"([{"story":"Tom"},{"story":"SmithJoeBigzorbel"},{"story":"Joe"}])", TomThenRestThenJoe()},
                    OrderCase{"BadNamesSkippedBlanksTrimmed",
                              R"([{"story":" Betty "},{"story":"betty"},{"story":"Nope"},{"story":""},null,{},
                                  {"story":"Betty"},{"story":"Agent","extra":1}])",
                              TwoNamed()},
                    OrderCase{"EmptyText", "", kBuiltInOrder}, OrderCase{"EmptyList", "[]", kBuiltInOrder},
                    OrderCase{"NotJson", "stories please", kBuiltInOrder},
                    OrderCase{"NotAList", R"({"story":"Joe"})", kBuiltInOrder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, UnreadableStoryConfigIsAWarning) {
    StartWith({{"story_config", "stories please"}});
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning, "[FirebaseRC] story_config parse error: "));
    // No error line with the controller's prefix may appear at all, so a bad story_config stays
    // apart from the failed reads, which are logged as errors.
    EXPECT_FALSE(h.log().Contains(base::LogLevel::Error, "[FirebaseRC]"));
}

struct MultiplierCase {
    const char* text;
    std::vector<int> expected;
};

class MultiplierTest : public RemoteConfigTest, public testing::WithParamInterface<MultiplierCase> {};

TEST_P(MultiplierTest, ParsesIntegersOrFallsBack) {
    // No start is needed: the getter parses this field when called, so writing the text directly
    // is enough.
    RC::rewarded_multiplier_values_json = GetParam().text;
    EXPECT_EQ(RC::GetRewardedMultiplierValues(), GetParam().expected) << GetParam().text;
}

// One unsuitable element rejects the whole list. Fractions and quoted numbers are not converted,
// 3000000000 exceeds the 2147483647 an int can hold, and an empty list falls back as well.
INSTANTIATE_TEST_SUITE_P(Texts, MultiplierTest,
                         testing::Values(MultiplierCase{"[10, 15]", {10, 15}}, MultiplierCase{"", {20, 25, 30, 40}},
                                         MultiplierCase{"[]", {20, 25, 30, 40}}, MultiplierCase{"[1.5]", {20, 25, 30, 40}},
                                         MultiplierCase{"[\"2\"]", {20, 25, 30, 40}}, MultiplierCase{"null", {20, 25, 30, 40}},
                                         MultiplierCase{"[3000000000]", {20, 25, 30, 40}},
                                         MultiplierCase{"{\"a\":1}", {20, 25, 30, 40}}));

TEST_F(RemoteConfigTest, EmptyInstagramLinkGivesTheBuiltInOne) {
    // An empty text that the server does send differs from a missing key: it replaces the stored
    // default. The tiktok link shows this, being non-empty when nothing is sent.
    StartWith({{"instagram_link", ""}, {"tiktok_link", ""}});
    EXPECT_EQ(RC::GetInstagramLink(), RC::kDefaultInstagramLink);
    EXPECT_EQ(RC::GetTiktokLink(), "") << "only the instagram getter falls back";
}

TEST_F(RemoteConfigTest, ANewRunStartsFromTheDefaultsAgain) {
    StartWith({{"interstitial_cap_android", "45"}});
    // The controller's state is static and would otherwise carry over. The restart has to clear
    // the initialised flag, the value 45 and the event's listeners alike.
    h.Restart();
    EXPECT_FALSE(RC::isInited());
    EXPECT_EQ(RC::GetInterstatialCap(), 30);
    EXPECT_EQ(RC::OnInited.ListenerCount(), 0u);
}

}  // namespace

// The engagement analytics: the start gate (remote switch, allowed countries), the profile, the
// level bookkeeping, hint use per story and level, rewarded events, the partner parameter, and
// attribution answers arriving on their own threads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/attribution/AdjustController.h"
#include "game/consent/DrovikGdprUtilities.h"
#include "game/core/GameManager.h"
#include "game/engagement/CleverTapAnalyticsController.h"
#include "game/engagement/CleverTapAnalyticsInitializer.h"
#include "game/engagement/CleverTapConfig.h"
#include "game/engagement/HintEvents.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInDeviceServices.h"
#include "platform/standins/StandInEngagementAnalytics.h"
#include "testkit/GameHarness.h"
#include "tests/game/devices/DeviceTestSupport.h"

using devices_test::Settle;
using engine::GameObject;
using engine::PlayerPrefs;
using game::CleverTapAnalyticsController;
using game::CleverTapConfig;
using platform::EngagementProperties;
using platform::EngagementValue;
using RC = game::FirebaseRemoteConfigController;

namespace {

// Two groups of tests share these helpers. The fixture wires a controller to local events and to
// providers that read its own fields, so a test changes a field or raises an event and then reads
// what the recording service received. GateRun sets the remote switch, the allowed countries and
// the stored country, and lets time pass until the initializer has decided whether to launch.
// Answers from worker threads wait in the dispatcher's queue, so they show only after a further
// step.
std::shared_ptr<CleverTapConfig> Credentials() { return std::make_shared<CleverTapConfig>(" eu1 ", "ACC-1", "tok-1"); }

// Turns an event into the subscription form the controller takes: a function that attaches a
// handler and hands back a function that detaches it. Both hold the event by reference, so the
// event must outlive the controller.
template <class... A>
CleverTapAnalyticsController::Subscription<A...> To(base::Event<A...>& event) {
    return [&event](CleverTapAnalyticsController::Handler<A...> handler) {
        auto id = event.AddListener(std::move(handler));
        return std::function<void()>([&event, id] { event.RemoveListener(id); });
    };
}

// A missing name is reported as a test failure before the empty value is returned. A test that
// expects an empty value therefore cannot pass just because the property was left out.
EngagementValue Property(const EngagementProperties& properties, const std::string& name) {
    for (const auto& [key, value] : properties)
        if (key == name) return value;
    ADD_FAILURE() << "no property " << name;
    return {};
}

// The controller alone, wired to local events and providers.
class EngagementControllerTest : public testing::Test {
protected:
    // Declared before the harness and so destroyed after it. A controller that goes down with the
    // harness can still detach from these events.
    base::Event<int> started, completed, failed, hint;
    base::Event<std::string> rewarded, country;
    base::Event<> adjustReady;
    int coins = 100;
    int level = 7;
    std::string story = "Joe";
    bool adjustInitialized = false;
    testkit::GameHarness h;
    platform::StandInEngagementAnalytics& service = platform::Services::Install<platform::StandInEngagementAnalytics>();
    CleverTapAnalyticsController* controller = nullptr;

    EngagementControllerTest() { game::ThreadDispatcher::Init(); }

    CleverTapAnalyticsController::Hooks Hooks(bool withProviders = true) {
        CleverTapAnalyticsController::Hooks hooks;
        // Left out, these two stay empty functions, which stands for a game that cannot tell its
        // bulbs or its level. The other hooks are set either way.
        if (withProviders) {
            hooks.getBulbCount = [this] { return coins; };
            hooks.getCurrentLevel = [this] { return level; };
        }
        // The providers read the fixture's fields when they are called, not when they are made, so
        // a test can change the story or the coins halfway through a run.
        hooks.getCurrentStory = [this] { return story; };
        hooks.hasAdjustInitialized = [this] { return adjustInitialized; };
        hooks.adjustInitialized = To(adjustReady);
        hooks.gdprGetCountryInfo = To(country);
        hooks.levelStarted = To(started);
        hooks.levelCompleted = To(completed);
        hooks.levelFailed = To(failed);
        hooks.hintUsed = To(hint);
        hooks.rewarded = To(rewarded);
        return hooks;
    }
    void Initialize(bool withProviders = true, std::shared_ptr<CleverTapConfig> config = Credentials()) {
        // Assigned before Initialize is called, so the component exists and stays attached to its
        // object even when Initialize throws.
        controller = GameObject::Create("CleverTap")->AddComponent<CleverTapAnalyticsController>();
        controller->Initialize(std::move(config), "EN", Hooks(withProviders));
    }
    // Copies the matching events in the order they were recorded, so index 1 is the second event
    // of that name.
    std::vector<platform::RecordedEngagementEvent> Events(const std::string& name) const {
        std::vector<platform::RecordedEngagementEvent> out;
        for (const auto& e : service.events())
            if (e.name == name) out.push_back(e);
        return out;
    }
};

TEST_F(EngagementControllerTest, LaunchesWithTrimmedCredentialsAndLogsTheProfile) {
    Initialize();
    EXPECT_TRUE(service.launched());
    // The region was given as " eu1 " and arrives without its spaces. The launch takes account,
    // token and region in that order, which differs from the order of the config's constructor.
    EXPECT_THAT(service.journal().CallsTo("Launch").at(0).args, testing::ElementsAre("ACC-1", "tok-1", "eu1"));
    ASSERT_EQ(service.logins().size(), 1u);
    const EngagementProperties login = service.logins()[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : login) keys.push_back(key);
    // ElementsAre compares the order as well, so a property that is added, dropped or moved fails
    // here.
    EXPECT_THAT(keys, testing::ElementsAre("AppVersion", "Language", "CurrentLevel", "Bulbs", "Platform", "Device"));
    EXPECT_EQ(Property(login, "CurrentLevel"), EngagementValue(std::int64_t{7}));
    EXPECT_EQ(Property(login, "Bulbs"), EngagementValue(std::int64_t{100}));
    EXPECT_EQ(Property(login, "Platform"), EngagementValue(std::string("Android")));
}

TEST_F(EngagementControllerTest, AReopenedFailedLevelIsNoNewStartAndTimesAreCappedAndTruncated) {
    Initialize();
    started.Invoke(3);
    coins = 80;
    failed.Invoke(3);
    h.Advance(30.0f);
    // Starting a level that was failed earlier counts as going on with the same attempt: no second
    // start event is recorded, and the first start's time and bulb count stay in force.
    started.Invoke(3);
    EXPECT_EQ(Events("c_level_start").size(), 1u) << "opened again after the failure";
    h.Advance(29.9f);
    coins = 70;
    completed.Invoke(3);
    // The attempt lasted 30.0 + 29.9 = 59.9 s, which is recorded as 59. The bulbs fell from 100 at
    // the first start to 70, so 30 were used; counting from the reopening at 80 would give 10.
    auto complete = Events("c_level_complete").at(0).properties;
    std::vector<std::string> keys;
    for (const auto& [key, value] : complete) keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("level_number", "time_spent", "hint_used", "bulb_used"));
    EXPECT_EQ(Property(complete, "time_spent"), EngagementValue(std::int64_t{59})) << "from the first start, truncated";
    EXPECT_EQ(Property(complete, "bulb_used"), EngagementValue(std::int64_t{30}));
    EXPECT_EQ(Property(complete, "hint_used"), EngagementValue(false));
    EXPECT_EQ(Property(complete, "level_number"), EngagementValue(std::int64_t{3}));
    EXPECT_EQ(Property(Events("c_level_start").at(0).properties, "level_number"), EngagementValue(std::int64_t{3}));

    started.Invoke(4);
    // One second over the limit, so 600 is recorded and not 601.
    h.Advance(601.0f);
    completed.Invoke(4);
    EXPECT_EQ(Property(Events("c_level_complete").at(1).properties, "time_spent"), EngagementValue(std::int64_t{600}));
}

TEST_F(EngagementControllerTest, HintUseIsKeptPerStoryAndLevel) {
    Initialize();
    story = "Joe";
    started.Invoke(3);
    hint.Invoke(3);
    completed.Invoke(3);
    story = "Tom";
    started.Invoke(3);
    completed.Invoke(3);
    story = "Joe";
    // Back in the story where a hint was used on level 3, but on another level, so that hint must
    // not show up here. Level 4 was never started in this test and its completion is recorded all
    // the same.
    completed.Invoke(4);
    const auto events = Events("c_level_complete");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(Property(events[0].properties, "hint_used"), EngagementValue(true));
    EXPECT_EQ(Property(events[1].properties, "hint_used"), EngagementValue(false)) << "level 3 of another story";
    EXPECT_EQ(Property(events[2].properties, "hint_used"), EngagementValue(false));
}

TEST_F(EngagementControllerTest, AFailureInAnotherStoryIsNoReopeningHere) {
    Initialize();
    story = "Joe";
    started.Invoke(3);
    failed.Invoke(3);
    story = "Tom";
    // The same level number as the failed one, but in another story, so it counts as a fresh start
    // and is recorded as the second one.
    started.Invoke(3);
    EXPECT_EQ(Events("c_level_start").size(), 2u);
}

// A figure nobody can provide is sent as an empty value, because a 0 would read as a player with
// no bulbs or as a level 0. The events themselves are still recorded.
TEST_F(EngagementControllerTest, WithoutProvidersTheFiguresAreEmptyNotZero) {
    Initialize(false);
    EXPECT_EQ(Property(service.logins().at(0), "Bulbs"), EngagementValue{});
    EXPECT_EQ(Property(service.logins().at(0), "CurrentLevel"), EngagementValue{});
    started.Invoke(1);
    completed.Invoke(1);
    EXPECT_EQ(Property(Events("c_level_complete").at(0).properties, "bulb_used"), EngagementValue{});
    rewarded.Invoke("c_Rewarded_ShopClose");
    EXPECT_EQ(Property(Events("c_Rewarded_ShopClose").at(0).properties, "level_number"), EngagementValue{});
}

TEST_F(EngagementControllerTest, ARewardedAdRecordsTheTotalThenItsPlace) {
    Initialize();
    rewarded.Invoke("c_Rewarded_Gameplay");
    const auto events = service.events();
    // Guards the index below: the size is unsigned, so subtracting 2 from a shorter list would
    // wrap round to a huge index.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].name, "c_Rewarded_Total");
    EXPECT_FALSE(events[events.size() - 2].withProperties);
    EXPECT_EQ(events.back().name, "c_Rewarded_Gameplay");
    EXPECT_EQ(Property(events.back().properties, "level_number"), EngagementValue(std::int64_t{7}));
}

TEST_F(EngagementControllerTest, AFailingCompletionRecordIsLoggedAndSwallowed) {
    Initialize();
    started.Invoke(2);
    // Set only after the level has started, so the completion is the first record that fails. The
    // exception must stay inside the controller, or it would travel up through the event into the
    // game code that raised it.
    service.FailCalls("service down", "RecordEvent");
    EXPECT_NO_THROW(completed.Invoke(2));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "CleverTap RecordEvent failed (ignored so gameplay continues)."));
}

TEST_F(EngagementControllerTest, TheCountryIsPushedOnlyWhenKnown) {
    Initialize();
    controller->PushCountry("");
    country.Invoke("DE");
    // Two countries were offered and one push is expected, the one that came through the event.
    ASSERT_EQ(service.profilePushes().size(), 1u);
    EXPECT_EQ(service.profilePushes()[0], (platform::KeyValues{{"Country", "DE"}}));
}

TEST_F(EngagementControllerTest, ThePartnerParameterIsSetOnceWhenBothServicesHaveStarted) {
    auto& adjust = h.attribution();
    // Set before Initialize, so the controller finds attribution already running and adds the
    // parameter during its own start, without waiting for the event.
    adjustInitialized = true;
    Initialize();
    EXPECT_EQ(adjust.globalPartnerParameters(), (platform::KeyValues{{"clevertapId", service.UserId()}}));
    // The event arrives although the work is already done. Both counts must stay at 1, or the id
    // would be asked for and the parameter added a second time.
    adjustReady.Invoke();
    EXPECT_EQ(adjust.journal().Count("AddGlobalPartnerParameter"), 1u);
    EXPECT_EQ(adjust.journal().Count("GetAdid"), 1u) << "the ready handling runs once";

    engine::Object::Destroy(controller->gameObject());
    adjustInitialized = false;
    h.Step();
    // No count can be below 0, so a sum of 0 means that each of these four events has lost its
    // listener.
    EXPECT_EQ(started.ListenerCount() + completed.ListenerCount() + hint.ListenerCount() + adjustReady.ListenerCount(), 0u)
        << "detached when destroyed";
}

TEST_F(EngagementControllerTest, AttributionStartingLaterSetsTheParameterAtItsReadyEvent) {
    auto& adjust = h.attribution();
    Initialize();
    EXPECT_TRUE(adjust.globalPartnerParameters().empty());
    // Raised twice on purpose: the first event adds the parameter and the second must change
    // nothing.
    adjustReady.Invoke();
    adjustReady.Invoke();
    EXPECT_EQ(adjust.journal().Count("AddGlobalPartnerParameter"), 1u);
}

TEST_F(EngagementControllerTest, AttributionIdsFromTheServicesThreadArePushedOnTheMainThread) {
    auto& adjust = h.attribution();
    // Scripted before Initialize, so that whenever the controller asks for the ids, the answers
    // come on a worker.
    adjust.adidScript().Always(std::string("adj-9"), devices_test::kWorker);
    adjust.googleAdIdScript().Always("gaid-1", devices_test::kWorker);
    Initialize();
    adjustReady.Invoke();
    platform::WaitForWorkerCallbacks();
    EXPECT_TRUE(service.profilePushes().empty()) << "the worker only queues the answers";
    h.Step();
    // The two answers are independent and may be queued in either order, so the order is not
    // compared. One attribution id fills both Identity and AdjustAdId, in a single push.
    EXPECT_THAT(service.profilePushes(),
                testing::UnorderedElementsAre(platform::KeyValues{{"Identity", "adj-9"}, {"AdjustAdId", "adj-9"}},
                                              platform::KeyValues{{"GoogleAdId", "gaid-1"}}));
}

TEST_F(EngagementControllerTest, AMissingCredentialStopsTheLaunchAfterTheHandlersAreAttached) {
    try {
        // The config is built without complaint and the exception comes out of Initialize, as the
        // handlers found attached below show.
        Initialize(true, std::make_shared<CleverTapConfig>("", "ACC-1", "tok-1"));
        ADD_FAILURE() << "an empty region stops the start";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "CleverTap: Region is not set");
    }
    EXPECT_FALSE(service.launched());
    EXPECT_TRUE(service.logins().empty());
    started.Invoke(1);
    EXPECT_EQ(Events("c_level_start").size(), 1u) << "the handlers were attached first";
    EXPECT_THROW(CleverTapConfig("eu1", "", "t").AccountId(), std::invalid_argument);
    EXPECT_THROW(CleverTapConfig("eu1", "a", "").Token(), std::invalid_argument);
}

// The initializer with the game's own events, as the start-up objects hold it.
struct GateRun {
    testkit::GameHarness h;
    platform::StandInEngagementAnalytics& service = platform::Services::Install<platform::StandInEngagementAnalytics>();

    // With ownInitializer false only the settings are made, for a test that boots the whole game
    // and gets the initializer from there; adding one here as well would give two.
    GateRun(bool enabled, const char* allowed, const char* storedCountry, bool ownInitializer = true) {
        game::ThreadDispatcher::Init();
        // These settings are static, so each run sets both and does not depend on what an earlier
        // row left behind.
        RC::clevertap_enabled = enabled;
        RC::clevertap_allowed_countries = allowed;
        if (storedCountry) PlayerPrefs::SetString(game::DrovikGdprUtilities::CountryCodeKey, storedCountry);
        if (!ownInitializer) return;
        auto* initializer = GameObject::Create("CleverTapAnalytics")->AddComponent<game::CleverTapAnalyticsInitializer>();
        // Set before any frame is stepped, so the config is in place well before the launch, which
        // comes after 1.5 s at the earliest.
        initializer->_cleverTapConfig = Credentials();
    }
};

TEST(EngagementGateTest, TheSwitchAndTheAllowedCountriesDecideTheStart) {
    struct Row {
        bool enabled;
        const char* allowed;
        const char* country;  // stored; null: looked up (offline: unknown)
        bool starts;
        const char* logged;
    };
    const Row rows[] = {
        {false, "", "US", false, "[CleverTap] Disabled via Remote Config. Skipping CleverTap initialization."},
        {true, "", "US", true, ""},
        {true, " us , de", "US", true, ""},
        {true, "DE,FR", "US", false, "[CleverTap] Country 'US' is not in the allowed list. Skipping CleverTap initialization."},
        {true, "DE", nullptr, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.allowed) + "/" + (row.country ? row.country : "?"));
        GateRun run(row.enabled, row.allowed, row.country);
        run.h.Advance(1.4f);
        EXPECT_FALSE(run.service.launched()) << "waits 1.5 s first";
        // Brings the time to 6.9 s, past the longest wait of 1.5 + 5 = 6.5 s, so a service that
        // has not launched by now was held back by the gate.
        run.h.Advance(5.5f);  // remote configuration never answers: at most 5 s more
        EXPECT_EQ(run.service.launched(), row.starts);
        if (*row.logged) {
            EXPECT_TRUE(run.h.log().Contains(row.logged));
        }
        if (row.starts && row.country) {
            EXPECT_EQ(run.service.profilePushes().back(), (platform::KeyValues{{"Country", row.country}}));
        }
    }
}

TEST(EngagementGateTest, ACountryLookupThatNeverEndsIsAnUnknownCountryAfterItsTimeOut) {
    GateRun run(true, "DE", nullptr);
    // Installing it after the run was built is early enough, because the lookup starts only once
    // the frames below are stepped.
    auto& geo = platform::Services::Install<platform::StandInGeoLocation>();
    geo.AnswerWithBody(R"({"country":"US"})", {60.0f});
    // The lookup starts after at most 6.5 s, so at 15.6 s it has been running for at least 9.1 s.
    // The next step goes to 17.1 s, still far from the answer at 60 s, so only a time-out can have
    // let the launch through.
    run.h.Advance(6.6f + 9.0f);
    EXPECT_FALSE(run.service.launched()) << "still within the lookup's time-out";
    run.h.Advance(1.5f);
    EXPECT_TRUE(run.service.launched()) << "an unknown country passes the gate";
}

TEST(EngagementGateTest, TheGameEventsReachTheServiceOnceStarted) {
    GateRun run(true, "", "US", false);
    game::GameManager& gm = run.h.Boot();  // the start-up objects hold the initializer
    run.h.Advance(7.0f);
    ASSERT_TRUE(run.service.launched());
    // Set before the events are raised, because hint use is kept per story and level: the hint and
    // the completion must both fall under Tom, level 2, for hint_used to be true.
    gm.currentStory = game::Story::Tom;
    game::GameManager::OnLevelStarted().Invoke(2);
    game::HintEvents::OnHintUsed().Invoke(2);
    game::GameManager::OnLevelCompleted().Invoke(2);
    const auto events = run.service.events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2].name, "c_level_start");
    EXPECT_EQ(events.back().name, "c_level_complete");
    EXPECT_EQ(Property(events.back().properties, "hint_used"), EngagementValue(true));
    EXPECT_EQ(Property(run.service.logins().at(0), "Language"), EngagementValue(std::string("EN")));
}

}  // namespace

// The attribution glue and the social network's start: the start-up configuration, the
// first-session delay, the network name and its events, the confirmation poll, and answers of
// the services arriving on their own threads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <regex>

#include "engine/core/GameObject.h"
#include "platform/Services.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/attribution/AdjustController.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "game/services/ThreadDispatcher.h"
#include "game/social/FacebookController.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInRemoteConfig.h"
#include "testkit/GameHarness.h"
#include "tests/game/devices/DeviceTestSupport.h"

using devices_test::kWorker;
using devices_test::Settle;
using engine::GameObject;
using engine::PlayerPrefs;
using game::AdjustController;
using platform::AttributionRecord;
using testing::ElementsAre;
using RC = game::FirebaseRemoteConfigController;

namespace {

// A full record for the tests to send. The empty fbInstallReferrer is deliberate, as it must still
// appear among the event parameters, and the adid is absent because the service answers it
// separately.
AttributionRecord GoogleAds() {
    AttributionRecord r;
    r.trackerToken = "abc123";
    r.trackerName = "Google Ads::Spring";
    r.network = "Google Ads Installs";
    r.campaign = "Spring";
    r.adgroup = "G1";
    r.creative = "C1";
    r.clickLabel = "L";
    r.costType = "cpi";
    r.costAmount = 0.25;
    r.costCurrency = "USD";
    r.fbInstallReferrer = "";
    return r;
}

// Gives each test a scripted attribution service and collects what the controller announces. The
// member order matters: logged is declared before h and so outlives it, as the listener writes
// into it, and adjust is bound from h and so has to follow it.
class AttributionTest : public testing::Test {
protected:
    std::vector<std::pair<std::string, std::string>> logged;
    testkit::GameHarness h;
    platform::StandInAttribution& adjust = h.attribution();

    AttributionTest() { game::ThreadDispatcher::Init(); }

    AdjustController* StartController() {
        // Added before the controller exists, so an attribution answered during its start is not
        // missed.
        AdjustController::OnLogAttribution().AddListener(
            [this](std::string network, std::string campaign) { logged.emplace_back(network, campaign); });
        auto* controller = GameObject::Create("AdjustController")->AddComponent<AdjustController>();
        Settle(h, 0.05f);
        return controller;
    }
    // Remote configuration started and answered with these values.
    void RemoteValues(std::map<std::string, std::string> values) {
        // The answer and the values have to be in place before Init, which starts the fetch.
        h.remoteConfig().fetchScript().Always(platform::FetchOutcome::Success());
        h.remoteConfig().SetServerValues(std::move(values));
        RC::Init();
        ASSERT_TRUE(h.RunUntil([] { return RC::isInited(); }, 1.0f));
    }
    std::size_t Logged(const char* text) {
        std::size_t n = 0;
        // Compares whole messages and adds 1 for each equal one, so a longer line that merely
        // contains the text is not counted.
        for (const std::string& m : h.log().Messages()) n += m == text;
        return n;
    }
};

TEST_F(AttributionTest, StartsTheServiceWithItsFirstSessionHeldAndIsReady) {
    int initialized = 0;
    AdjustController::OnInitialized().AddListener([&] { ++initialized; });
    AdjustController* controller = StartController();
    ASSERT_TRUE(adjust.started());
    const platform::AttributionConfig config = *adjust.config();
    // Checks only the form of the token, twelve lowercase letters or digits, so the test does not
    // depend on its value.
    EXPECT_TRUE(std::regex_match(config.appToken, std::regex("[a-z0-9]{12}")));
    EXPECT_EQ(config.environment, platform::AttributionEnvironment::Production);
    EXPECT_TRUE(config.firstSessionDelay);
    EXPECT_TRUE(config.sendInBackground);
    EXPECT_TRUE(config.preinstallTracking);
    EXPECT_EQ(config.logLevel, platform::AttributionLogLevel::Info);
    EXPECT_TRUE(AdjustController::IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(controller->IsScriptReady());
    EXPECT_EQ(adjust.journal().Count("GetAttribution"), 1u);
    // The start alone must not release the first session; that is left to the consent step or the
    // timer.
    EXPECT_FALSE(adjust.firstSessionDelayEnded());

    GameObject* second = GameObject::Create("AdjustController2");
    second->AddComponent<AdjustController>();
    Settle(h, 0.05f);
    EXPECT_EQ(AdjustController::instance(), controller);
    // Only the component goes away; its object stays and can still be asked.
    EXPECT_EQ(second->GetComponent<AdjustController>(), nullptr) << "a later one removes itself";
    EXPECT_EQ(adjust.journal().Count("Start"), 1u);
}

TEST_F(AttributionTest, TheConsentStepEndsTheDelayOnceAndTheTimerThenStops) {
    StartController();
    // Stops well before the timer would end the delay by itself, at about 50 s.
    h.Advance(12.0f);
    AdjustController::EndFirstSessionDelay();
    AdjustController::EndFirstSessionDelay();
    // Takes the run to about 72 s, past the timer's end, so a timer still running would have ended
    // the delay a second time.
    h.Advance(60.0f);
    EXPECT_EQ(adjust.journal().Count("EndFirstSessionDelay"), 1u);
    EXPECT_EQ(Logged("AdjustController --> EndFirstSessionDelay()"), 1u);
}

TEST_F(AttributionTest, WithoutConsentTheTimerEndsTheDelayAfterTenChecks) {
    StartController();
    // Ten checks take about 50 s in all, 5 s apiece. This stops just short of the last one and the
    // next second passes it.
    h.Advance(49.5f);
    EXPECT_FALSE(adjust.firstSessionDelayEnded());
    h.Advance(1.0f);
    EXPECT_TRUE(adjust.firstSessionDelayEnded());
}

TEST(AttributionNameTest, InstallsAndBlanksAreRemoved) {
    // The word is removed wherever it stands, not only at the end: "InstallsUnattributed Installs"
    // loses both and becomes "Unattributed". Blanks go from the middle as well as the ends, and an
    // empty name stays empty.
    const std::pair<const char*, const char*> table[] = {
        {"Google Ads Installs", "GoogleAds"}, {"Facebook Installs", "Facebook"}, {"Organic", "Organic"},
        {" Apple Search Ads ", "AppleSearchAds"}, {"InstallsUnattributed Installs", "Unattributed"}, {"", ""}};
    for (auto [raw, clean] : table) EXPECT_EQ(AdjustController::CleanNetworkName(raw), clean) << raw;
}

TEST_F(AttributionTest, AnAttributionFromTheServicesThreadIsStoredAndSentOnTheMainThread) {
    adjust.attributionScript().Always(GoogleAds(), kWorker);
    adjust.adidScript().Always(std::string("adid-7"), kWorker);
    // This value is the confirmation that the later poll looks for. It is ready from the start, so
    // the first look succeeds.
    RemoteValues({{"is_user_property_set", "true"}});
    StartController();
    EXPECT_EQ(PlayerPrefs::GetString(AdjustController::ADJUSTNETWORKNAME_PPKEY), "GoogleAds");
    EXPECT_THAT(logged, ElementsAre(std::pair<std::string, std::string>{"GoogleAds", "Spring"}));
    EXPECT_TRUE(h.analytics().events().empty()) << "sent 3 s later";

    // Still under the 3 s after which the events go out; the 0.4 s below passes it.
    h.Advance(2.8f);
    EXPECT_TRUE(h.analytics().events().empty());
    Settle(h, 0.4f);
    // One attribution gives two events: a plain one named after the cleaned network, and
    // user_network with the whole record as parameters.
    ASSERT_THAT(h.AnalyticsEvents(), ElementsAre("c_adj_GoogleAds", "user_network"));
    const auto sent = h.analytics().events();
    EXPECT_FALSE(sent[0].withParameters);
    std::vector<std::string> parameters;
    for (const auto& p : sent[1].parameters) parameters.push_back(platform::ToText(p));
    // The order is checked too. The raw network name is sent here, while the event name uses the
    // cleaned one, and the adid from its own request stands between clickLabel and costType.
    EXPECT_THAT(parameters, ElementsAre("trackerToken=abc123", "trackerName=Google Ads::Spring", "network=Google Ads Installs",
                                        "campaign=Spring", "adgroup=G1", "creative=C1", "clickLabel=L", "adid=adid-7",
                                        "costType=cpi", "costAmount=0.25", "costCurrency=USD", "fbInstallReferrer="));
    // The property holds the event's name with its prefix, not the bare network name.
    EXPECT_EQ(h.analytics().userProperties().at("user_network"), "c_adj_GoogleAds");
    EXPECT_EQ(h.analytics().userProperties().at("user_campaign"), "Spring");

    // The poll begins once the events are sent, so its first look comes about 3 + 8 = 11 s after
    // the start. This reaches roughly 10.8 s and the next second crosses it.
    h.Advance(7.5f);
    EXPECT_FALSE(AdjustController::IsUserPropertySetInClient()) << "the first look is after 8 s";
    h.Advance(1.0f);
    EXPECT_TRUE(AdjustController::IsUserPropertySetInClient());
    EXPECT_TRUE(h.log().Contains("AdjustController --> CheckUserPropertyFromCache() --> Completed in 1 retries."));
}

TEST_F(AttributionTest, WithoutConfirmationTheNextStartSendsAgainAndAConfirmedInstallAsksNothing) {
    adjust.attributionScript().Always(GoogleAds());
    RemoteValues({});
    StartController();
    // The 3 s before sending, then three waits that double each time, and 1 s to spare: 60 s in
    // all.
    h.Advance(3.0f + 8 + 16 + 32 + 1);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Warning,
                                 "AdjustController --> CheckUserPropertyFromCache() --> UserProperty not set after 3 retries."));
    EXPECT_FALSE(AdjustController::IsUserPropertySetInClient());

    adjust.ChangeAttribution(GoogleAds());
    h.Advance(3.5f);
    // Two events from the start and two more from the change.
    EXPECT_EQ(h.analytics().eventNames().size(), 4u) << "an attribution change logs again";

    // Set before the restart, so the next run finds the install already confirmed.
    AdjustController::SetIsUserPropertySetInClient(true);
    h.Restart();
    // The services of the first run are replaced, so the counts below start at zero and adjust is
    // no longer the one in use.
    auto& nextRun = platform::Services::Install<platform::StandInAttribution>();
    auto& analytics = platform::Services::Install<platform::StandInAnalytics>();
    game::ThreadDispatcher::Init();
    GameObject::Create("AdjustController")->AddComponent<AdjustController>();
    Settle(h, 0.1f);
    EXPECT_EQ(nextRun.journal().Count("GetAttribution"), 0u) << "confirmed: nothing is asked at start";
    AttributionRecord other = GoogleAds();
    other.network = "Facebook Installs";
    nextRun.ChangeAttribution(other);
    // Longer than the 3 s before sending, so an event that was wrongly scheduled would have gone
    // out by now.
    h.Advance(4.0f);
    EXPECT_EQ(PlayerPrefs::GetString(AdjustController::ADJUSTNETWORKNAME_PPKEY), "GoogleAds") << "changes are ignored";
    EXPECT_TRUE(analytics.events().empty());
}

TEST_F(AttributionTest, AnEmptyNetworkStoresNothingAndAFailingAnalyticsIsLogged) {
    // Only the campaign is filled in. An empty network name alone is enough for nothing to be
    // stored or announced.
    adjust.attributionScript().Always(AttributionRecord{.campaign = "x"});
    StartController();
    h.Advance(4.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey(AdjustController::ADJUSTNETWORKNAME_PPKEY));
    EXPECT_TRUE(logged.empty());

    h.analytics().FailCalls("analytics down", "LogEvent");
    adjust.ChangeAttribution(GoogleAds(), kWorker);
    Settle(h, 4.0f);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "AdjustController --> SetUserPropertyAsync() --> "));
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "analytics down"));
    // A failed send must not count as confirmed, or the next start would not ask for the
    // attribution again.
    EXPECT_FALSE(AdjustController::IsUserPropertySetInClient());
}

// Counts how often the social network's start is announced and on which thread. The counters are
// declared before h so that they outlive the harness whose events write to them.
class SocialStartTest : public testing::Test {
protected:
    int raised = 0;
    std::atomic<int> raisedOffMain{0};
    testkit::GameHarness h;

    SocialStartTest() {
        game::ThreadDispatcher::Init();
        game::FacebookController::OnFacebookInitialized().AddListener([this] {
            ++raised;
            raisedOffMain += base::MainQueue::Instance().IsMainThread() ? 0 : 1;
        });
    }
    void Start() { GameObject::Create("FacebookController")->AddComponent<game::FacebookController>(); }
};

TEST_F(SocialStartTest, InitialisesTwoSecondsAfterItsStartAndActivatesOnTheMainThread) {
    // The answer comes 0.5 s after the request and from a worker, so the test can look at the time
    // in between and at the hand-over to the main thread.
    h.social().initScript().Always(true, {0.5f, platform::CallbackThread::Worker});
    Start();
    h.Advance(1.9f);
    EXPECT_EQ(h.social().journal().Count("Init"), 0u);
    Settle(h, 0.2f);
    EXPECT_TRUE(h.log().Contains("FacebookController Start() called"));
    EXPECT_EQ(h.social().journal().Count("Init"), 1u);
    // At about 2.1 s the service has been asked but its answer is not due until about 2.5 s, so
    // nothing may be announced yet.
    EXPECT_EQ(raised, 0);
    Settle(h, 0.7f);
    EXPECT_EQ(h.social().journal().Count("ActivateApp"), 1u);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raisedOffMain.load(), 0) << "the start's answer is used on the main thread";

    // One change comes from a worker and the other from the default thread; both have to reach the
    // log.
    h.social().ChangeVisibility(false, kWorker);
    h.social().ChangeVisibility(true);
    Settle(h, 0.1f);
    EXPECT_TRUE(h.log().Contains("Game paused"));
    EXPECT_TRUE(h.log().Contains("Game resumed"));
}

TEST_F(SocialStartTest, AFailedStartIsLoggedAndAnInitialisedServiceIsOnlyActivated) {
    h.social().initScript().Always(false, kWorker);
    Start();
    h.Advance(2.5f);
    Settle(h, 0.1f);
    EXPECT_TRUE(h.log().Contains(base::LogLevel::Error, "Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(h.social().journal().Count("ActivateApp"), 0u);
    // Whoever waits for this event can go on without the social network.
    EXPECT_EQ(raised, 1) << "raised all the same";

    h.Restart();
    auto& social = platform::Services::Install<platform::StandInSocialAppEvents>();
    // Set before the controller starts, so it finds the service ready, skips Init and goes
    // straight to ActivateApp.
    social.SetInitialized(true);
    // A separate counter, as raised already holds the 1 from the first run.
    int raisedAgain = 0;
    game::FacebookController::OnFacebookInitialized().AddListener([&] { ++raisedAgain; });
    Start();
    h.Advance(2.5f);
    EXPECT_EQ(social.journal().Count("Init"), 0u);
    EXPECT_EQ(social.journal().Count("ActivateApp"), 1u);
    EXPECT_EQ(raisedAgain, 1);
}

}  // namespace

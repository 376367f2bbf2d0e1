#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/ads/MaxAdManagerNefta.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "game/ads/AdManagerMaxAdmob.h"
#include "game/ads/AdManagerSettings.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInMax.h"
#include "tests/game/ads/AdTestRun.h"
#include "testkit/GameHarness.h"

using game::AbstractAdManager;
using game::AdManagerMaxAdmob;
using platform::AdFormat;
using platform::AdLoadOutcome;
using platform::CallbackThread;
using platform::MaxFormat;
using platform::MaxLoadOutcome;
using platform::Timing;
using Result = AbstractAdManager::RewardedAdResult;

namespace {

// Answers carry no delay but arrive on a worker thread, so effects may be expected after the game
// has run and not straight after a call.
constexpr Timing kMaxAdmobWorker{0.0f, CallbackThread::Worker};

// A fresh game whose MAX and AdMob stand-ins answer from worker threads, and the manager started.
struct MaxAdmobRig {
    // Declared first so that it exists before the services below are installed and outlives them.
    testkit::GameHarness h;
    platform::StandInMax* max = &platform::Services::Install<platform::StandInMax>();
    platform::StandInAdMob* admob = &adtest::InstallFillingAdMob();
    platform::StandInAnalytics* analytics = &platform::Services::Install<platform::StandInAnalytics>();
    std::shared_ptr<game::AdManagerSettings> settings = std::make_shared<game::AdManagerSettings>();
    AdManagerMaxAdmob* manager = nullptr;
    int closed = 0;

    // The first flag switches MAX on in the settings; the second decides whether its loads
    // succeed. The two differ: with loads failing, MAX is still asked and still retries.
    explicit MaxAdmobRig(bool useMax = true, bool maxFills = true) {
        max->SetInitTiming(kMaxAdmobWorker);
        max->SetShowTiming(kMaxAdmobWorker);
        // The outcome holds for every load of the format, retries included, until a test scripts
        // the format anew.
        for (auto format : {MaxFormat::Banner, MaxFormat::Interstitial, MaxFormat::Rewarded})
            max->loadScript(format).Always(maxFills ? MaxLoadOutcome::Filled() : MaxLoadOutcome::Failed(204, "no fill"),
                                           kMaxAdmobWorker);
        settings->_isUseMaxAndroid = useMax;
        // Selects the plain MAX manager; the test of the floor-price variant sets this switch
        // itself.
        settings->_isNeftaActive4Android = false;
        settings->_maxAndroidBannerAdUnitId = "max-banner";
        settings->_maxAndroidInterstitialAdUnitId = "max-inter";
        settings->_maxAndroidRewardedAdUnitId = "max-rewarded";
        settings->_adMobAndroidBackfillBannerAdUnitId = "admob-banner";
        settings->_adMobAndroidBackfillInterstitialAdUnitId = "admob-inter";
        settings->_adMobAndroidBackfillRewardedAdUnitIds = {"admob-rewarded"};
    }
    void Start(int interval = 0, AbstractAdManager::BannerPosition position = AbstractAdManager::BannerPosition::BottomCenter) {
        manager = AdManagerMaxAdmob::Instance();
        // Added before Init, so a close cannot slip past the counter.
        manager->InterstitialAdClosed().AddListener([this] { ++closed; });
        manager->Init(settings, position, std::nullopt, {}, {}, {}, {},
                      [interval] { return interval; }, {}, false);
        Run(20.0f);  // the backfill's rewarded ads are asked for 18 s after its start
    }
    void Run(float seconds, float dt = 0.05f) { adtest::RunFor(h, seconds, dt); }
    // Counts the shows of the last shown ad of this format, not of every ad together; 0 means
    // AdMob was not used for it.
    int AdMobShows(AdFormat format) const {
        auto shown = admob->lastShown(format);
        return shown ? shown->showCount() : 0;
    }
};

}  // namespace

TEST(InterstitialGate, SwitchesThenIntervalSinceTheLastClose) {
    struct Case {
        const char* name;
        // An empty optional means that no getter is passed at all, which is a different case from
        // a getter returning false.
        std::optional<bool> load, show;
        std::optional<int> interval;
        // Seconds of the last close and of the request; a last value of 0 stands for no
        // interstitial closed so far.
        float last, now;
        bool passes;
    };
    // With the last close at 100 and an interval of 30, a request at 129.9 is refused and one at
    // 130.0 passes, so the limit is included. The first interstitial passes after 0.1 seconds,
    // because a last time of 0 must not be measured against the interval.
    const Case cases[] = {
        {"load switch off", false, true, 30, 0.0f, 500.0f, false},
        {"show switch off", true, false, 30, 0.0f, 500.0f, false},
        {"no interval getter", true, true, std::nullopt, 100.0f, 100.5f, true},
        {"interval 0", true, true, 0, 100.0f, 100.5f, true},
        {"first interstitial", true, true, 30, 0.0f, 0.1f, true},
        {"just short", true, true, 30, 100.0f, 129.9f, false},
        {"exactly the interval", true, true, 30, 100.0f, 130.0f, true},
        {"well past", true, true, 30, 100.0f, 400.0f, true},
        {"no switches at all", std::nullopt, std::nullopt, 30, 100.0f, 131.0f, true},
    };
    for (const Case& c : cases) {
        // Getters left empty must not be called. A missing switch counts as on and a missing
        // interval as no wait.
        AbstractAdManager::BoolGetter load, show;
        AbstractAdManager::IntGetter interval;
        if (c.load) load = [v = *c.load] { return v; };
        if (c.show) show = [v = *c.show] { return v; };
        if (c.interval) interval = [v = *c.interval] { return v; };
        EXPECT_EQ(game::InterstitialGatePasses(load, show, interval, c.last, c.now), c.passes) << c.name;
    }
}

TEST(AdManagerMaxAdmob, InterstitialFallsBackToAdMobInTheSameRequest) {
    struct Case {
        const char* name;
        bool maxFills;
        bool expected;
        int admobShows;
    };
    const Case cases[] = {
        {"MAX shows", true, true, 0},
        {"MAX has none: AdMob shows", false, true, 1},
    };
    for (const Case& c : cases) {
        MaxAdmobRig rig(true, c.maxFills);
        rig.Start();
        std::vector<bool> results;
        rig.manager->ShowInterstitial([&](bool shown) { results.push_back(shown); });
        rig.Run(0.5f);
        // The ad has to be closed on the network that is showing it, or the request would never
        // get its answer.
        if (c.maxFills)
            rig.max->Close(MaxFormat::Interstitial, "max-inter", kMaxAdmobWorker);
        else if (auto shown = rig.admob->lastShown(AdFormat::Interstitial))
            shown->Close(kMaxAdmobWorker);
        else
            ADD_FAILURE() << c.name << ": no AdMob interstitial shown";
        rig.Run(0.5f);
        EXPECT_EQ(results, std::vector<bool>{c.expected}) << c.name;
        EXPECT_EQ(rig.AdMobShows(AdFormat::Interstitial), c.admobShows) << c.name;
        // Closes from either network must raise the manager's one closed event and record the
        // shown time, so the interval also holds after an AdMob interstitial.
        EXPECT_EQ(rig.closed, 1) << c.name;
        EXPECT_GT(rig.manager->lastInterstitialShownTime(), 0.0f) << c.name;
    }
}

TEST(AdManagerMaxAdmob, ClosedInterstitialHoldsTheNextBackForTheInterval) {
    MaxAdmobRig rig;
    rig.Start(30);
    rig.manager->ShowInterstitial({});
    rig.Run(0.5f);
    rig.max->Close(MaxFormat::Interstitial, "max-inter", kMaxAdmobWorker);
    rig.Run(2.0f);  // the next interstitial is loaded again
    // An ad should be loaded again by now, which leaves the interval as the reason for not being
    // ready.
    EXPECT_FALSE(rig.manager->IsInterstitialAdReady());
    std::vector<bool> results;
    rig.manager->ShowInterstitial([&](bool shown) { results.push_back(shown); });
    // The refusal comes inside the call, as no step runs between the request and this check.
    EXPECT_EQ(results, std::vector<bool>{false});
    // Together with the two seconds above this makes 31 seconds since the close, past the 30
    // required.
    rig.Run(29.0f);
    EXPECT_TRUE(rig.manager->IsInterstitialAdReady());
}

TEST(AdManagerMaxAdmob, RewardedGoesToAdMobOnlyWithoutRewardOrCancel) {
    struct Case {
        const char* name;
        bool maxFills;
        bool reward;
        // Cancelled counts as a final answer because the player did see an ad; passing it on to
        // AdMob would show a second ad for one request.
        Result expected;
        int admobShows;
    };
    const Case cases[] = {
        {"MAX rewards", true, true, Result::Rewarded, 0},
        {"MAX cancelled: AdMob not asked", true, false, Result::Cancelled, 0},
        {"MAX not loaded: AdMob's reward", false, true, Result::Rewarded, 1},
        {"MAX not loaded: AdMob's cancel", false, false, Result::Cancelled, 1},
    };
    for (const Case& c : cases) {
        MaxAdmobRig rig(true, c.maxFills);
        rig.Start();
        std::vector<Result> results;
        rig.manager->ShowRewardedAd([&](Result r) { results.push_back(r); });
        rig.Run(0.5f);
        // MAX is ended through its unit id, while AdMob's shown ad is an object that has to be
        // looked up first.
        if (c.maxFills) {
            if (c.reward) {
                rig.max->GrantReward("max-rewarded", {"coins", 10}, kMaxAdmobWorker);
                rig.Run(0.1f);  // MAX reports the reward before the close; two worker answers may cross
            }
            rig.max->Close(MaxFormat::Rewarded, "max-rewarded", kMaxAdmobWorker);
        } else {
            auto ad = rig.admob->lastShownRewarded();
            ASSERT_TRUE(ad) << c.name;
            if (c.reward) ad->GrantReward({10.0, "coins"}, kMaxAdmobWorker);
            ad->Close(kMaxAdmobWorker);
        }
        rig.Run(3.0f);
        // One entry is expected even when both networks were involved, so MAX's failure must not
        // reach the caller as a result of its own.
        EXPECT_EQ(results, std::vector<Result>{c.expected}) << c.name;
        EXPECT_EQ(rig.AdMobShows(AdFormat::Rewarded), c.admobShows) << c.name;
    }
}

TEST(AdManagerMaxAdmob, NeitherNetworkAnswersAtOnce) {
    MaxAdmobRig rig(false);
    // Settings are changed before Start, because Init is where they are handed to the manager.
    rig.settings->_isUseAdMobAndroid = false;
    rig.Start();
    std::vector<bool> inter;
    std::vector<Result> rewarded;
    rig.manager->ShowInterstitial([&](bool shown) { inter.push_back(shown); });
    rig.manager->ShowRewardedAd([&](Result r) { rewarded.push_back(r); });
    // Neither answer may wait for a frame: both lists are checked without running the game.
    EXPECT_EQ(inter, std::vector<bool>{false});
    EXPECT_EQ(rewarded, std::vector<Result>{Result::FailedToDisplay});
    rig.manager->ShowBanner();
    // Wanting a banner and showing one are kept apart: the wish is remembered although no network
    // can fulfil it.
    EXPECT_TRUE(rig.manager->ShouldDisplayBannerView());
    EXPECT_FALSE(rig.manager->IsBannerViewVisible());
}

TEST(AdManagerMaxAdmob, LoadedMaxBannerReplacesTheAdMobBanner) {
    MaxAdmobRig rig;
    // Replaces the filling script for banners alone, so AdMob has to provide the first banner.
    rig.max->loadScript(MaxFormat::Banner).Always(MaxLoadOutcome::Failed(204, "no fill"), kMaxAdmobWorker);
    rig.Start();
    rig.manager->ShowBanner();
    rig.Run(0.5f);
    auto banners = rig.admob->banners();
    ASSERT_FALSE(banners.empty());
    EXPECT_TRUE(banners.back()->visible());
    EXPECT_TRUE(rig.manager->IsBannerViewVisible());
    rig.manager->ShowBanner();  // already wanted: nothing
    // From here on a MAX banner load succeeds, but nothing changes until the manager's own retry
    // asks again.
    rig.max->loadScript(MaxFormat::Banner).Always(MaxLoadOutcome::Filled(), kMaxAdmobWorker);
    rig.Run(70.0f);  // the MAX banner's retry loads
    EXPECT_TRUE(rig.max->bannerVisible("max-banner"));
    // The AdMob view seen earlier must be hidden once MAX's is up, or two banners would be on
    // screen together.
    EXPECT_FALSE(banners.back()->visible());
}

TEST(AdManagerMaxAdmob, EachMaxRevenueIsOneImpressionInDollars) {
    MaxAdmobRig rig;
    rig.Start();
    // The payment is sent directly, without showing an ad, so the check covers just the revenue
    // path.
    rig.max->PayRevenue(MaxFormat::Rewarded, "max-rewarded", 0.25, kMaxAdmobWorker);
    rig.Run(0.2f);
    std::vector<platform::LoggedEvent> impressions;
    // Other events may have been logged too, so the impressions are picked out before they are
    // counted.
    for (const auto& e : rig.analytics->events())
        if (e.name == "ad_impression") impressions.push_back(e);
    ASSERT_EQ(impressions.size(), 1u);
    const platform::Parameters& p = impressions[0].parameters;
    ASSERT_EQ(p.size(), 6u);
    // Parameters are compared by index, so their order is part of what is checked as well as their
    // values.
    EXPECT_EQ(p[0], (platform::Parameter{"ad_platform", std::string("AppLovin")}));
    EXPECT_EQ(p[1], (platform::Parameter{"ad_source", std::string("StandInNetwork")}));
    EXPECT_EQ(p[2], (platform::Parameter{"ad_unit_name", std::string("max-rewarded")}));
    EXPECT_EQ(p[3], (platform::Parameter{"ad_format", std::string("REWARDED")}));
    // MAX's amount is already in dollars and goes out as it came, 0.25, unlike AdMob's millionths.
    EXPECT_EQ(p[4], (platform::Parameter{"value", 0.25}));
    EXPECT_EQ(p[5], (platform::Parameter{"currency", std::string("USD")}));
}

// A failing analytics service costs the event, not the revenue notice.
TEST(AdManagerMaxAdmob, MaxRevenueIsAnnouncedEvenWhenAnalyticsFails) {
    MaxAdmobRig rig;
    // Makes LogEvent fail from before the start, so the later payment runs into the failure.
    rig.analytics->FailCalls("down", "LogEvent");
    rig.Start();
    int announced = 0;
    rig.manager->MaxAdRevenuePaid.AddListener([&] { ++announced; });
    rig.max->PayRevenue(MaxFormat::Rewarded, "max-rewarded", 0.25, kMaxAdmobWorker);
    rig.Run(0.2f);
    // The notice is raised exactly once although logging threw, which requires the exception to be
    // caught and logged on the way.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(rig.h.log().Contains("AdManagerMaxAdmob --> OnMaxAdRevenuePaid() --> "));
}

// The banner is wanted only while both of its getters allow it.
TEST(AdManagerMaxAdmob, BannerGettersKeepTheBannerOff) {
    struct Case {
        bool load, show, wanted;
    };
    // One getter saying no is enough to keep the banner away, whichever of the two it is.
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        MaxAdmobRig rig;
        rig.manager = AdManagerMaxAdmob::Instance();
        // Init takes the banner's load getter first and its show getter second.
        rig.manager->Init(rig.settings, AbstractAdManager::BannerPosition::BottomCenter, std::nullopt,
                          [v = c.load] { return v; }, [v = c.show] { return v; }, {}, {}, {}, {}, false);
        rig.Run(20.0f);
        rig.manager->ShowBanner();
        rig.Run(0.5f);
        // ShowBanner was called in every case, so a getter that refuses must override the explicit
        // request.
        EXPECT_EQ(rig.manager->ShouldDisplayBannerView(), c.wanted) << c.load << c.show;
        EXPECT_EQ(rig.max->bannerVisible("max-banner"), c.wanted) << c.load << c.show;
    }
}

TEST(AdManagerMaxAdmob, AdMobStartIsAnnouncedOnlyWithItsSwitchOn) {
    for (bool admobOn : {true, false}) {
        MaxAdmobRig rig;
        rig.settings->_isUseAdMobAndroid = admobOn;
        int started = 0;
        // Instance returns the same manager that Start uses later, so the listener is in place
        // before Init can raise the event.
        AdManagerMaxAdmob::Instance()->AdMobInitialized().AddListener([&] { ++started; });
        rig.Start();
        EXPECT_EQ(started, admobOn ? 1 : 0) << admobOn;
    }
}

TEST(AdManagerMaxAdmob, AnAdMobInterstitialThatPlaysByItselfReportsItsClose) {
    // With MAX switched off in the settings, the request goes to AdMob without a MAX ad being
    // tried.
    MaxAdmobRig rig(false);
    rig.admob->SetAutoPlay(1.0f);
    rig.Start();
    std::vector<bool> results;
    rig.manager->ShowInterstitial([&](bool shown) { results.push_back(shown); });
    rig.Run(3.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
}

// AdMob has one centre position; every other value keeps its own place.
TEST(AdMobBannerPosition, TheThreeCentresFoldIntoOne) {
    using P = AbstractAdManager::BannerPosition;
    using A = platform::AdPosition;
    // CenterLeft and CenterRight lose their side and become Center, while TopCenter and
    // BottomCenter become the plain Top and Bottom.
    const std::pair<P, A> cases[] = {
        {P::TopLeft, A::TopLeft},       {P::TopCenter, A::Top},       {P::TopRight, A::TopRight},
        {P::Centered, A::Center},       {P::CenterLeft, A::Center},   {P::CenterRight, A::Center},
        {P::BottomLeft, A::BottomLeft}, {P::BottomCenter, A::Bottom}, {P::BottomRight, A::BottomRight},
    };
    for (const auto& [position, expected] : cases)
        EXPECT_EQ(game::ToAdMobPosition(position), expected) << static_cast<int>(position);
}

TEST(AdManagerMaxAdmob, TheMaxBannerSitsWhereItWasAsked) {
    MaxAdmobRig rig;
    rig.Start(0, AbstractAdManager::BannerPosition::TopLeft);
    // The position given at the start must reach MAX as the same corner and not fall back to the
    // rig's default of bottom centre.
    EXPECT_EQ(rig.max->bannerPosition("max-banner"), platform::MaxBannerPosition::TopLeft);
}

// Which banner is on screen once it is wanted: MAX whenever it has one, else AdMob's.
TEST(AdManagerMaxAdmob, BannerOfMaxWinsOverAdMob) {
    struct Case {
        const char* name;
        bool maxLoads, admobLoads;
        // The last field is what the manager itself reports; it has to be true whenever either
        // network's banner is really on screen.
        bool maxVisible, admobVisible, shownAtOnce;
    };
    const Case cases[] = {
        {"both loaded", true, true, true, false, true},
        {"only MAX", true, false, true, false, true},
        {"only AdMob", false, true, false, true, true},
        {"neither", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        MaxAdmobRig rig;
        // Both scripts are changed before Start, so the very first banner loads already have the
        // outcome of the case.
        if (!c.maxLoads) rig.max->loadScript(MaxFormat::Banner).Always(MaxLoadOutcome::Failed(204, "no fill"), kMaxAdmobWorker);
        if (!c.admobLoads) rig.admob->loadScript(AdFormat::Banner).Always(AdLoadOutcome::Failed(3, "no fill"), kMaxAdmobWorker);
        rig.Start();
        // A view that holds no ad shows nothing, whatever its flag says.
        const auto admobOnScreen = [&] {
            auto banners = rig.admob->banners();
            return !banners.empty() && banners.back()->visible() && banners.back()->loaded();
        };
        // A view exists even when its load failed, which is why the check above asks for loaded as
        // well as visible.
        ASSERT_FALSE(rig.admob->banners().empty()) << c.name;
        // Loading alone must not put a banner on screen; nothing may appear before ShowBanner.
        EXPECT_FALSE(rig.max->bannerVisible("max-banner")) << c.name << ": not wanted yet";
        EXPECT_FALSE(admobOnScreen()) << c.name << ": not wanted yet";
        rig.manager->ShowBanner();
        rig.Run(0.5f);
        EXPECT_EQ(rig.max->bannerVisible("max-banner"), c.maxVisible) << c.name;
        EXPECT_EQ(admobOnScreen(), c.admobVisible) << c.name;
        EXPECT_EQ(rig.manager->IsBannerViewVisible(), c.shownAtOnce) << c.name;
    }
}

// An AdMob banner that loads late stays hidden while MAX's is on screen.
TEST(AdManagerMaxAdmob, ALateAdMobBannerDoesNotJoinTheMaxBanner) {
    MaxAdmobRig rig;
    auto& script = rig.admob->loadScript(AdFormat::Banner);
    // Four failures push the successful load past the start. The run covers 20 + 0.5 + 12 = 32.5
    // seconds, so the load at about 30 falls inside the last stretch.
    for (int i = 0; i < 4; ++i) script.Next(AdLoadOutcome::Failed(3, "no fill"), kMaxAdmobWorker);  // loads 30 s after the start
    rig.Start();
    rig.manager->ShowBanner();
    rig.Run(0.5f);
    // MAX's banner has to be up before the AdMob load succeeds, otherwise the test would not reach
    // the late case.
    ASSERT_TRUE(rig.max->bannerVisible("max-banner"));
    rig.Run(12.0f);
    auto banners = rig.admob->banners();
    ASSERT_FALSE(banners.empty());
    // Makes sure that the late load did happen; without it a hidden view would prove nothing.
    ASSERT_TRUE(banners.back()->loaded());
    EXPECT_FALSE(banners.back()->visible());
    EXPECT_TRUE(rig.max->bannerVisible("max-banner"));
}

// A MAX rewarded ad that could not be displayed goes to AdMob like one that never loaded.
TEST(AdManagerMaxAdmob, RewardedThatFailsToDisplayOnMaxGoesToAdMob) {
    MaxAdmobRig rig;
    // Loading still succeeds here and the failure comes at display time, so the manager has
    // already chosen MAX when it must turn to AdMob.
    rig.max->showScript(MaxFormat::Rewarded).Always(platform::MaxShowOutcome{platform::MaxErrorInfo{-1, "no show"}}, kMaxAdmobWorker);
    rig.Start();
    std::vector<Result> results;
    rig.manager->ShowRewardedAd([&](Result r) { results.push_back(r); });
    rig.Run(0.5f);
    auto ad = rig.admob->lastShownRewarded();
    // AdMob's ad is on screen without a second request from the caller.
    ASSERT_TRUE(ad);
    ad->GrantReward({10.0, "coins"}, kMaxAdmobWorker);
    ad->Close(kMaxAdmobWorker);
    rig.Run(2.0f);
    // The caller sees AdMob's reward alone; the failed display on MAX must not be reported as
    // well.
    EXPECT_EQ(results, std::vector<Result>{Result::Rewarded});
}

// The interval runs on real time: a paused game does not hold interstitials back longer.
TEST(AdManagerMaxAdmob, TheIntervalRunsWhileTheGameIsPaused) {
    MaxAdmobRig rig;
    rig.Start(30);
    rig.manager->ShowInterstitial({});
    rig.Run(0.5f);
    rig.max->Close(MaxFormat::Interstitial, "max-inter", kMaxAdmobWorker);
    rig.Run(0.5f);
    engine::Time::SetTimeScale(0.0f);
    // Scaled game time stands still during this run while real time moves on 31 seconds, past the
    // interval of 30.
    rig.Run(31.0f);
    const bool ready = rig.manager->IsInterstitialAdReady();
    // The time scale is put back before the check, so the pause does not outlast the part that
    // needs it, whatever the outcome.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(ready);
}

// MAX's floor-price variant needs both the settings' switch and the remote one.
TEST(AdManagerMaxAdmob, TheFloorPriceVariantNeedsBothSwitches) {
    struct Case {
        bool settings, remote, nefta;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        MaxAdmobRig rig;
        rig.settings->_isNeftaActive4Android = c.settings;
        // The ids for the variant are filled in for every case, so missing ids cannot be the
        // reason why the plain manager is chosen.
        rig.settings->_neftaAndroidAppId = "nefta-app";
        rig.settings->_maxAndroidInterstitialAdUnitIdB = "max-inter-b";
        rig.settings->_maxAndroidRewardedAdUnitIdB = "max-rewarded-b";
        // The remote switch is static and would carry over into other cases, so its value is kept
        // here and restored right after Init, ahead of the assertion that could leave the test
        // early.
        const bool before = game::FirebaseRemoteConfigController::nefta_active_android;
        game::FirebaseRemoteConfigController::nefta_active_android = c.remote;
        rig.manager = AdManagerMaxAdmob::Instance();
        rig.manager->Init(rig.settings, AbstractAdManager::BannerPosition::BottomCenter, std::nullopt, {}, {}, {}, {}, {}, {},
                          false);
        game::FirebaseRemoteConfigController::nefta_active_android = before;
        ASSERT_NE(rig.manager->maxAdManager(), nullptr);
        // The cast succeeds just for the floor-price type, which shows the choice made during Init
        // even though the remote switch has been restored since.
        EXPECT_EQ(dynamic_cast<game::MaxAdManagerNefta*>(rig.manager->maxAdManager()) != nullptr, c.nefta)
            << c.settings << c.remote;
    }
}

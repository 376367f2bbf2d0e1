#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/ads/AdManagerAdmobOnly.h"
#include "game/ads/AdManagerSettings.h"
#include "game/core/AdFacade.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "platform/standins/StandInAttribution.h"
#include "tests/game/ads/AdTestRun.h"
#include "testkit/GameHarness.h"

using game::AbstractAdManager;
using game::AdManagerAdmobOnly;
using platform::AdFormat;
using platform::AdLoadOutcome;
using platform::CallbackThread;
using platform::Timing;
using Position = AbstractAdManager::BannerPosition;
using Result = AbstractAdManager::RewardedAdResult;

namespace {

// No delay, but delivered off the main thread, so a test has to run the game before it may expect
// to see the effect of an answer.
constexpr Timing kAdmobOnlyWorker{0.0f, CallbackThread::Worker};

// A fresh game with the AdMob-only manager, its service answering from worker threads.
struct AdmobOnlyRig {
    testkit::GameHarness h;
    platform::StandInAdMob* admob = &adtest::InstallFillingAdMob();
    std::shared_ptr<game::AdManagerSettings> settings = std::make_shared<game::AdManagerSettings>();
    // Stays null until Start; a test that calls Init itself has to set it first.
    AdManagerAdmobOnly* manager = nullptr;
    int closed = 0, paid = 0;

    AdmobOnlyRig() {
        settings->_androidMediation = game::MediationType::AdmobMediation;
        // Each layer and format has its own unit id, which lets ShownUnits tell which source
        // served a request.
        settings->_adMobAndroidMainBannerAdUnitId = "preload-banner";
        settings->_adMobAndroidMainInterstitialAdUnitId = "preload-inter";
        settings->_adMobAndroidMainRewardedAdUnitId = "preload-rewarded";
        settings->_adMobAndroidBackfillBannerAdUnitId = "backfill-banner";
        settings->_adMobAndroidBackfillInterstitialAdUnitId = "backfill-inter";
        settings->_adMobAndroidBackfillRewardedAdUnitIds = {"backfill-rewarded"};
    }
    // Started; `wait` real seconds later the backfill's rewarded ads (18 s after it) are there.
    void Start(Position position = Position::BottomCenter, int interval = 0, bool doNotSell = false, float wait = 20.0f) {
        manager = AdManagerAdmobOnly::Instance();
        // The listeners are added before Init, so nothing raised during the start can be missed.
        manager->InterstitialAdClosed().AddListener([this] { ++closed; });
        manager->AdMobAdPaid().AddListener([this](platform::AdValue) { ++paid; });
        // The interval is captured by value because the manager keeps the getter after this call
        // has returned.
        manager->Init(settings, position, std::nullopt, {}, {}, {}, {}, [interval] { return interval; }, {}, doNotSell);
        Run(wait);
    }
    void Run(float seconds) { adtest::RunFor(h, seconds); }
    // The ad units of the full-screen ads shown so far.
    std::vector<std::string> ShownUnits() const {
        // Interstitials are listed before rewarded ads whatever the order they were shown in, and
        // an ad shown twice would appear once.
        std::vector<std::string> units;
        for (const auto& ad : admob->interstitials())
            if (ad->showCount() > 0) units.push_back(ad->adUnitId());
        for (const auto& ad : admob->rewardedAds())
            if (ad->showCount() > 0) units.push_back(ad->adUnitId());
        return units;
    }
};

}  // namespace

// The source is chosen by readiness: the preloaded ad, else the backfill's, else none at once.
TEST(AdManagerAdmobOnly, InterstitialComesFromTheFirstReadySourceOnly) {
    struct Case {
        const char* name;
        const char* preloadUnit;
        const char* backfillUnit;
        bool failsToShow;
        // A list and not a single value, so that a callback called twice, or not at all, fails the
        // case.
        std::vector<bool> results;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"preloaded", "preload-inter", "backfill-inter", false, {true}, {"preload-inter"}},
        {"no preload: the backfill's", "", "backfill-inter", false, {true}, {"backfill-inter"}},
        {"neither", "", "", false, {false}, {}},
        {"preloaded one fails: no second try", "preload-inter", "backfill-inter", true, {false}, {"preload-inter"}},
    };
    for (const Case& c : cases) {
        AdmobOnlyRig rig;
        rig.settings->_adMobAndroidMainInterstitialAdUnitId = c.preloadUnit;
        rig.settings->_adMobAndroidBackfillInterstitialAdUnitId = c.backfillUnit;
        rig.Start();
        std::vector<bool> results;
        rig.manager->ShowInterstitial([&](bool shown) { results.push_back(shown); });
        rig.Run(0.1f);
        // Nothing was shown in the case without ads, so there is no ad to end; the callback has
        // had its false by then.
        if (auto ad = rig.admob->lastShown(AdFormat::Interstitial)) {
            // The source is settled when the show begins. If the preloaded ad then fails, the
            // request ends with false although the backfill has an ad ready, so its unit must not
            // appear among the shown ones.
            if (c.failsToShow) ad->FailToShow({1, "no show"}, kAdmobOnlyWorker);
            else ad->Close(kAdmobOnlyWorker);
        }
        rig.Run(0.5f);
        EXPECT_EQ(results, c.results) << c.name;
        EXPECT_EQ(rig.ShownUnits(), c.shown) << c.name;
        const bool shown = c.results == std::vector<bool>{true};
        // Just a real close raises the closed event and sets the shown time. A failed show must
        // leave the time at 0, or it would start the interval and hold back the next interstitial.
        EXPECT_EQ(rig.closed, shown ? 1 : 0) << c.name;
        EXPECT_EQ(rig.manager->lastInterstitialShownTime() > 0.0f, shown) << c.name;
    }
}

TEST(AdManagerAdmobOnly, ClosedInterstitialHoldsTheNextBackForTheInterval) {
    AdmobOnlyRig rig;
    rig.Start(Position::BottomCenter, 30);
    rig.manager->ShowInterstitial({});
    rig.Run(0.1f);
    auto shown = rig.admob->lastShown(AdFormat::Interstitial);
    ASSERT_TRUE(shown);
    shown->Close(kAdmobOnlyWorker);
    rig.Run(1.0f);
    // Asked one second after the close, well inside the 30 second interval.
    EXPECT_FALSE(rig.manager->IsInterstitialAdReady());
    std::vector<bool> refused;
    rig.manager->ShowInterstitial([&](bool shown) { refused.push_back(shown); });
    rig.Run(0.1f);
    EXPECT_EQ(refused, std::vector<bool>{false}) << "asked within the interval";
    EXPECT_EQ(rig.ShownUnits().size(), 1u);
    // The time since the close is now 1.0 + 0.1 + 28.4 = 29.5 seconds, still short of 30; one more
    // second makes 30.5 and opens the gate.
    rig.Run(28.4f);
    EXPECT_FALSE(rig.manager->IsInterstitialAdReady());
    rig.Run(1.0f);
    EXPECT_TRUE(rig.manager->IsInterstitialAdReady()) << "30 s after the close";
}

TEST(AdManagerAdmobOnly, RewardedComesFromTheFirstReadySource) {
    struct Case {
        const char* name;
        const char* preloadUnit;
        // A wait of 0 asks before any ad has had time to load, which is how the case with nothing
        // ready comes about.
        float wait;  // after the start
        bool reward;
        Result expected;
        std::vector<std::string> shown;
        bool failsToShow = false;
    };
    const Case cases[] = {
        {"preloaded, rewarded", "preload-rewarded", 20.0f, true, Result::Rewarded, {"preload-rewarded"}},
        {"no preload: the backfill's, closed early", "", 20.0f, false, Result::Cancelled, {"backfill-rewarded"}},
        {"nothing ready yet", "preload-rewarded", 0.0f, true, Result::FailedToDisplay, {}},
        {"preloaded one fails: no second try", "preload-rewarded", 20.0f, false, Result::FailedToDisplay,
         {"preload-rewarded"}, true},
    };
    for (const Case& c : cases) {
        AdmobOnlyRig rig;
        rig.settings->_adMobAndroidMainRewardedAdUnitId = c.preloadUnit;
        rig.Start(Position::BottomCenter, 0, false, c.wait);
        EXPECT_EQ(rig.manager->IsRewardedAdReady(), c.wait > 0.0f) << c.name;
        std::vector<Result> results;
        rig.manager->ShowRewardedAd([&](Result r) { results.push_back(r); });
        rig.Run(0.1f);
        if (auto ad = rig.admob->lastShownRewarded()) {
            if (c.failsToShow) {
                ad->FailToShow({1, "no show"}, kAdmobOnlyWorker);
            } else {
                // The reward has to come before the close. A close without one means the player
                // left early, and the result is Cancelled.
                if (c.reward) ad->GrantReward({10.0, "coins"}, kAdmobOnlyWorker);
                ad->Close(kAdmobOnlyWorker);
            }
        }
        rig.Run(2.0f);
        // Reward and close are two events of the same show, yet the caller must get a single
        // result.
        EXPECT_EQ(results, std::vector<Result>{c.expected}) << c.name;
        EXPECT_EQ(rig.ShownUnits(), c.shown) << c.name;
    }
}

TEST(AdManagerAdmobOnly, ARewardedAdWatchedThroughTheFacadeRewardsOnce) {
    AdmobOnlyRig rig;
    rig.admob->SetAutoPlay(1.0f);  // opens, rewards, closes a second later
    rig.Start();
    std::vector<Result> results;
    game::AdFacade::ShowRewardedAd([&](Result r) { results.push_back(r); });
    // Three seconds leave room for the ad to open, reward and close itself one second later,
    // without the test ending it by hand.
    rig.Run(3.0f);
    EXPECT_EQ(results, std::vector<Result>{Result::Rewarded});
}

TEST(AdManagerAdmobOnly, TasksCompleteInAMainThreadStep) {
    AdmobOnlyRig rig;
    rig.Start(Position::BottomCenter, 0, false, 0.0f);  // nothing ready: both answer at once
    auto inter = rig.manager->ShowInterstitialAsync();
    auto rewarded = rig.manager->ShowRewardedAdAsync();
    // Although the answer is known at once, the tasks do not complete inside the call but in the
    // next step, so code waiting on them goes on in a normal frame.
    EXPECT_FALSE(inter.IsCompleted());
    EXPECT_FALSE(rewarded.IsCompleted());
    rig.h.Step();
    ASSERT_TRUE(inter.IsCompleted() && rewarded.IsCompleted());
    EXPECT_FALSE(inter.Result());
    EXPECT_EQ(rewarded.Result(), Result::FailedToDisplay);
}

TEST(AdManagerAdmobOnly, BannerAtTheGivenPositionTheBackfillAlwaysAtTheBottomWithoutBanner) {
    AdmobOnlyRig rig;
    int started = 0;
    // Subscribes ahead of Start, which picks up the same instance, so the event raised by Init is
    // counted.
    AdManagerAdmobOnly::Instance()->AdMobInitialized().AddListener([&] { ++started; });
    rig.Start(Position::TopCenter);
    EXPECT_EQ(started, 1);
    ASSERT_EQ(rig.admob->banners().size(), 1u);
    EXPECT_FALSE(rig.admob->banners()[0]->visible()) << "loaded but not wanted yet";
    ASSERT_NE(rig.manager->adMobBackfillManager(), nullptr);
    // The backfill refuses because it holds no banner here, even though the settings give it a
    // banner unit.
    EXPECT_FALSE(rig.manager->adMobBackfillManager()->TryShowBannerView());
    rig.manager->ShowBanner();
    rig.Run(0.5f);
    auto banners = rig.admob->banners();
    ASSERT_EQ(banners.size(), 1u) << "the backfill asks for no banner";
    EXPECT_EQ(banners[0]->adUnitId(), "preload-banner");
    // TopCenter of the manager's own positions becomes AdMob's plain Top.
    EXPECT_EQ(banners[0]->position(), platform::AdPosition::Top);
    EXPECT_TRUE(banners[0]->visible());
    rig.manager->HideBanner();
    EXPECT_FALSE(banners[0]->visible());
    // Hiding also withdraws the wish for a banner, so one that loads later has no reason to
    // appear.
    EXPECT_FALSE(rig.manager->ShouldDisplayBannerView());
}

// Revenue in millionths goes to attribution in the paid value's own currency; a failing
// attribution service does not stop the event.
TEST(AdManagerAdmobOnly, EveryAdMobRevenueGoesToAttribution) {
    for (bool attributionFails : {false, true}) {
        AdmobOnlyRig rig;
        // The failure is set up before the start, so it is in force when the first payment
        // arrives.
        if (attributionFails) rig.h.attribution().FailCalls("down", "TrackAdRevenue");
        rig.Start();
        rig.manager->ShowInterstitial({});
        rig.Run(0.1f);
        auto shown = rig.admob->lastShown(AdFormat::Interstitial);
        ASSERT_TRUE(shown) << attributionFails;
        // The amount is in millionths: 1500000 becomes 1.5, and the currency stays EUR without
        // conversion.
        shown->Pay({1500000, "EUR"}, kAdmobOnlyWorker);
        rig.Run(0.2f);
        // The paid event is raised once in both rounds, so an exception from attribution must be
        // caught before it can reach the event's listeners.
        EXPECT_EQ(rig.paid, 1) << attributionFails;
        if (attributionFails) {
            EXPECT_TRUE(rig.h.log().Contains("AdManager Adjust TrackAdRevenue Exception!!!"));
        } else {
            EXPECT_EQ(rig.h.attribution().adRevenues(), (std::vector<platform::AdRevenue>{{"admob_sdk", 1.5, "EUR"}}));
        }
    }
}

TEST(AdManagerAdmobOnly, TheDoNotSellChoiceReachesAdMob) {
    for (bool doNotSell : {false, true}) {
        AdmobOnlyRig rig;
        // A tenth of a second is enough, since the request configuration is checked and no ad has
        // to load.
        rig.Start(Position::BottomCenter, 0, doNotSell, 0.1f);
        EXPECT_EQ(rig.admob->GetRequestConfiguration().restrictedDataProcessing, doNotSell) << doNotSell;
    }
}

// Every ad of either layer that earns revenue reaches attribution once.
TEST(AdManagerAdmobOnly, RevenueOfEachSourceGoesToAttribution) {
    struct Case {
        const char* name;
        // In the interstitial case this stays true, which simply leaves the rewarded settings as
        // the rig made them.
        bool preloadRewarded;  // false: the backfill's rewarded ad is shown
        bool rewarded;
    };
    const Case cases[] = {
        {"preloaded interstitial", true, false},
        {"preloaded rewarded", true, true},
        {"backfill rewarded", false, true},
    };
    for (const Case& c : cases) {
        AdmobOnlyRig rig;
        if (!c.preloadRewarded) rig.settings->_adMobAndroidMainRewardedAdUnitId = "";
        rig.Start();
        if (c.rewarded) rig.manager->ShowRewardedAd({});
        else rig.manager->ShowInterstitial({});
        rig.Run(0.1f);
        auto ad = rig.admob->lastShown(c.rewarded ? AdFormat::Rewarded : AdFormat::Interstitial);
        ASSERT_TRUE(ad) << c.name;
        // 250000 millionths are reported as 0.25, whichever layer and format the ad came from.
        ad->Pay({250000, "USD"}, kAdmobOnlyWorker);
        rig.Run(0.2f);
        EXPECT_EQ(rig.paid, 1) << c.name;
        EXPECT_EQ(rig.h.attribution().adRevenues(), (std::vector<platform::AdRevenue>{{"admob_sdk", 0.25, "USD"}})) << c.name;
    }
}

TEST(AdManagerAdmobOnly, InterstitialsSwitchedOffReachTheBackfillToo) {
    AdmobOnlyRig rig;
    rig.manager = AdManagerAdmobOnly::Instance();
    // Init is called directly because Start passes no interstitial switch. The getter returning
    // false is the one that permits loading interstitials.
    rig.manager->Init(rig.settings, Position::BottomCenter, std::nullopt, {}, {}, [] { return false; }, {}, {}, {}, false);
    // Long enough to pass the 18 seconds after which the backfill asks for its rewarded ads.
    rig.Run(20.0f);
    ASSERT_NE(rig.manager->adMobBackfillManager(), nullptr);
    EXPECT_EQ(rig.admob->journal().Count("LoadInterstitialAd"), 0u);
    EXPECT_EQ(rig.admob->journal().Count("StartInterstitialPreload"), 0u);
    // Proves that the backfill really ran, so the zero counts above mean interstitials were
    // switched off and not that nothing had started.
    EXPECT_GE(rig.admob->journal().Count("LoadRewardedAd"), 1u);
}

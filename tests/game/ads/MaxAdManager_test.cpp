/*
 * Checks the behaviour of MaxAdManager with one unit per format: consent, staggered set-up,
 * retries, muting, results and clean-up. Each test builds its own rig, scripts the service's
 * answers, steps frames and then checks events, callbacks and the service's journal. The order of
 * the steps matters: the service starts first, interstitials follow about 3 s later and rewarded
 * ads about 5 s after start, so runs of 3.6 s and 6 s mark the points where each format can be
 * used. Service answers are handled in a main-thread frame, so a test must settle before it looks
 * at their effects.
 */
#include <gtest/gtest.h>

#include <thread>

#include "game/ads/AdManagerSettings.h"
#include "game/ads/MaxAdManager.h"
#include "platform/Services.h"
#include "platform/standins/StandInConsentPlatform.h"
#include "platform/standins/StandInMax.h"
#include "testkit/GameHarness.h"
#include "tests/game/ads/MaxTestRig.h"

using game::MaxAdManager;
using platform::CallbackThread;
using platform::MaxFormat;
using platform::MaxLoadOutcome;
using RewardedAdResult = game::AbstractAdManager::RewardedAdResult;
using testkit::MaxRig;

namespace {

TEST(MaxAdManagerTest, TheConsentFlagIsTheConsentPlatformsAnswer) {
    struct Row {
        platform::ConsentStatus status;
        const char* consent;
    };
    // Obtained and NotRequired both allow consent to be sent as true. Unknown counts as no
    // consent, just like Required.
    for (Row row : {Row{platform::ConsentStatus::Obtained, "true"}, Row{platform::ConsentStatus::NotRequired, "true"},
                    Row{platform::ConsentStatus::Required, "false"}, Row{platform::ConsentStatus::Unknown, "false"}}) {
        SCOPED_TRACE(platform::ToString(row.status));
        MaxRig r;
        r.consent->SetState(row.status);
        r.Start(true);
        // The first four journal lines are compared as a sequence, because the privacy flags must
        // be set before InitializeSdk: the SDK reads them when it starts.
        const auto lines = r.max->journal().lines();
        const std::vector<std::string> expected{std::string("SetHasUserConsent(") + row.consent + ")", "SetDoNotSell(true)",
                                                "SetCreativeDebuggerEnabled(false)", "InitializeSdk()"};
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), expected);
    }
}

TEST(MaxAdManagerTest, ServiceAnswersFromWorkerThreadsReachTheManagerOnTheMainThread) {
    MaxRig r(CallbackThread::Worker);
    std::thread::id main = std::this_thread::get_id();
    int offMain = 0, initialized = 0, bannerLoaded = 0, rewardedLoaded = 0;
    // Makes a listener that adds to the given counter and also notes any call that comes on a
    // thread other than the one running the test.
    auto count = [&](int& n) {
        return [&] {
            if (std::this_thread::get_id() != main) ++offMain;
            ++n;
        };
    };
    r.manager->Initialized.AddListener(count(initialized));
    r.manager->BannerAdLoaded.AddListener(count(bannerLoaded));
    r.manager->RewardedAdLoaded.AddListener(count(rewardedLoaded));
    // Called without the rig's Start, which would settle and hide the state between the worker's
    // answer and the first frame.
    r.manager->Init(platform::MaxBannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
    platform::WaitForWorkerCallbacks();
    EXPECT_EQ(initialized, 0) << "the worker's answer waits for the main thread";
    EXPECT_EQ(r.manager->InitializationState(), game::AbstractAdManager::InitState::Initializing);
    r.Settle();
    EXPECT_EQ(initialized, 1);
    r.Settle();
    // The service loads a new banner by itself too, so a fast worker may answer twice.
    EXPECT_GE(bannerLoaded, 1);
    // Rewarded ads are set up about 5 s after start, so 5.5 s more is past their first load.
    r.Run(5.5f);
    EXPECT_EQ(rewardedLoaded, 1);
    ASSERT_TRUE(r.manager->IsInterstitialReady());

    std::optional<bool> shown;
    bool shownOnMain = false;
    r.manager->ShowInterstitial([&](bool s) {
        shown = s;
        shownOnMain = std::this_thread::get_id() == main;
    });
    // The close is raised on a worker. The callback must not have run after the wait alone, and
    // must then run on the main thread in a later frame.
    r.max->Close(MaxFormat::Interstitial, r.Inter(), {0.0f, CallbackThread::Worker});
    platform::WaitForWorkerCallbacks();
    EXPECT_FALSE(shown.has_value());
    r.Settle();
    EXPECT_EQ(shown, std::optional(true));
    EXPECT_TRUE(shownOnMain);
    // Read last, so it covers the listener calls of the whole test.
    EXPECT_EQ(offMain, 0);
}

TEST(MaxAdManagerTest, FormatsAreSetUpOneAfterAnotherOnRealTime) {
    MaxRig r;
    r.Start();
    EXPECT_TRUE(r.max->bannerCreated(r.Banner()));
    EXPECT_EQ(r.max->bannerBackgroundColor(r.Banner()), std::optional(platform::MaxColor{1, 1, 1, 0}));
    EXPECT_EQ(r.max->loadCount(MaxFormat::Interstitial, r.Inter()), 0);
    // With the game clock stopped, a wait on scaled time would never end, so the loads seen below
    // prove that the waits use real time.
    engine::Time::SetTimeScale(0.0f);
    // The runs add up to 2.9, 3.1, 4.9 and 5.2 s, just before and just after the two set-up
    // moments at 3 s and 5 s.
    r.Run(2.9f);
    EXPECT_EQ(r.max->loadCount(MaxFormat::Interstitial, r.Inter()), 0);
    r.Run(0.2f);
    EXPECT_EQ(r.max->loadCount(MaxFormat::Interstitial, r.Inter()), 1) << "3 s of real time, even with the game paused";
    r.Run(1.8f);
    EXPECT_EQ(r.max->loadCount(MaxFormat::Rewarded, r.Rewarded()), 0);
    r.Run(0.3f);
    EXPECT_EQ(r.max->loadCount(MaxFormat::Rewarded, r.Rewarded()), 1);
    // The scale is set through a static call and not on the rig, so it is put back before the test
    // ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST(MaxAdManagerTest, FailedLoadsBackOffTwoToThirtyTwoSecondsAndASuccessResets) {
    for (MaxFormat format : {MaxFormat::Interstitial, MaxFormat::Rewarded, MaxFormat::Banner}) {
        SCOPED_TRACE(static_cast<int>(format));
        MaxRig r;
        r.max->loadScript(format).Always(MaxLoadOutcome::Failed(204, "no fill"));
        r.Start();
        const std::string unit = format == MaxFormat::Interstitial ? r.Inter() : format == MaxFormat::Rewarded ? r.Rewarded() : r.Banner();
        // Stops at the frame of the first load, whichever set-up delay the format has, so that the
        // first gap is measured from that load.
        ASSERT_TRUE(r.h.RunUntil([&] { return r.max->loadCount(format, unit) == 1; }, 6.0f));
        auto gaps = r.GapsBetweenLoads(format, unit, 6, [&](int done) {
            // The callback with 5 follows the sixth load in all, which has already been given its
            // failure. The last gap is therefore still 32 s, and the seventh load is the one that
            // fills and resets the count.
            if (done == 5) r.max->loadScript(format).Always(MaxLoadOutcome::Filled(), {0.0f, CallbackThread::Main});
        });
        // Waits double from 2 s up to 32 s and stay there, half the 64 s limit that the other two
        // managers' tests expect.
        const float expected[] = {2, 4, 8, 16, 32, 32};
        for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.25f) << "after failure " << i + 1;
        r.Run(1.0f);
        // Failures are switched back on while the loaded ad waits, so the next load, made after
        // that ad is used up, fails and starts a new count.
        r.max->loadScript(format).Always(MaxLoadOutcome::Failed(204, "no fill"), {0.0f, CallbackThread::Main});
        // Each format needs its own way to a new load: a banner is destroyed and set up again by
        // the next show attempt, while the other two load once their ad has closed.
        if (format == MaxFormat::Banner) {
            r.manager->DestroyBanner();
            r.manager->TryShowBanner();
        } else if (format == MaxFormat::Interstitial) {
            r.manager->ShowInterstitial({});
            r.max->Close(format, unit);
        } else {
            r.manager->ShowRewardedAd({});
            r.max->Close(format, unit);
        }
        r.Settle();
        const int before = r.max->loadCount(format, unit);
        r.Run(2.2f);
        // With the old count the next load would come 32 s later, so one more load within 2.2 s
        // proves the reset.
        EXPECT_EQ(r.max->loadCount(format, unit), before + 1) << "the count started again at 2 s";
    }
}

TEST(MaxAdManagerTest, AnInterstitialMutesWhileShownAndCompletesOnceWithItsOutcome) {
    MaxRig r;
    r.Start();
    r.Run(3.6f);
    ASSERT_TRUE(r.manager->IsInterstitialReady());
    std::vector<std::string> trail;
    // Can be set after Start, because the function that Start gives to the manager looks up this
    // member at each call.
    r.muted = [&](bool m) { trail.push_back(m ? "mute" : "unmute"); };
    r.manager->ShowInterstitial([&](bool s) { trail.push_back(s ? "true" : "false"); });
    // No frame has been stepped yet, so the sound is muted within the show call and not when the
    // service reports the display.
    EXPECT_EQ(trail, std::vector<std::string>{"mute"});
    r.max->Close(MaxFormat::Interstitial, r.Inter());
    r.Settle();
    // Sound comes back before the callback runs, so game code that continues from the callback is
    // no longer muted.
    EXPECT_EQ(trail, (std::vector<std::string>{"mute", "unmute", "true"}));
    r.Run(1.0f);
    ASSERT_TRUE(r.manager->IsInterstitialReady()) << "the next one loaded after the close";
    trail.clear();
    r.max->showScript(MaxFormat::Interstitial).Next(platform::MaxShowOutcome{platform::MaxErrorInfo{-1, "display"}});
    r.manager->ShowInterstitial([&](bool s) { trail.push_back(s ? "true" : "false"); });
    r.Settle();
    // An ad that fails to display was muted for as well, so the unmute must come on this path too
    // or the game would stay silent.
    EXPECT_EQ(trail, (std::vector<std::string>{"mute", "unmute", "false"}));
    EXPECT_TRUE(r.manager->IsInterstitialReady()) << "a display failure loads the next one";
}

TEST(MaxAdManagerTest, RewardedResults) {
    // One run per row: which events the service raises after the show, then the results and the
    // mute calls that must follow, in order.
    struct Row {
        const char* name;
        bool reward, close, failDisplay;
        std::vector<RewardedAdResult> results;
        std::vector<bool> mutes;
    };
    // The last row expects no mute calls at all: a rewarded ad mutes once it is displayed, unlike
    // an interstitial, which mutes as soon as it is asked for.
    const Row rows[] = {
        {"reward then close", true, true, false, {RewardedAdResult::Rewarded}, {true, false}},
        {"closed early", false, true, false, {RewardedAdResult::Cancelled}, {true, false}},
        {"display fails", false, false, true, {RewardedAdResult::FailedToDisplay}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MaxRig r;
        r.Start();
        r.Run(6.0f);
        ASSERT_TRUE(r.manager->IsRewardedReady());
        if (row.failDisplay)
            r.max->showScript(MaxFormat::Rewarded).Next(platform::MaxShowOutcome{platform::MaxErrorInfo{-1, "display"}});
        std::vector<RewardedAdResult> results;
        std::vector<bool> mutes;
        r.muted = [&](bool m) { mutes.push_back(m); };
        r.manager->ShowRewardedAd([&](RewardedAdResult result) { results.push_back(result); });
        r.Settle();
        // The reward is settled before the close is raised, so the close finds it recorded and
        // gives Rewarded; a close without it gives Cancelled.
        if (row.reward) r.max->GrantReward(r.Rewarded());
        r.Settle();
        if (row.close) r.max->Close(MaxFormat::Rewarded, r.Rewarded());
        r.Settle();
        // Comparing the whole vector also catches a callback that runs twice, which a single
        // stored result would hide.
        EXPECT_EQ(results, row.results);
        EXPECT_EQ(mutes, row.mutes) << "muted while it plays";
    }
}

TEST(MaxAdManagerTest, AFailedRewardedLoadAnswersThePendingShow) {
    MaxRig r;
    r.Start();
    r.Run(6.0f);
    ASSERT_TRUE(r.manager->IsRewardedReady());
    std::vector<RewardedAdResult> first, second;
    r.manager->ShowRewardedAd([&](RewardedAdResult result) { first.push_back(result); });
    r.Settle();
    // The first callback must still be open here, or the failed load below would have nothing to
    // answer.
    ASSERT_TRUE(first.empty()) << "the ad plays";
    // A second request while it plays finds nothing ready and asks for the next ad, which fails.
    r.max->loadScript(MaxFormat::Rewarded).Always(MaxLoadOutcome::Failed(204, "no fill"));
    r.manager->ShowRewardedAd([&](RewardedAdResult result) { second.push_back(result); });
    r.Settle();
    // The second request is turned down because the loaded ad is already in use, and its callback
    // is not kept. The load it sets off then fails, and that failure goes to the callback still
    // pending from the first show.
    EXPECT_EQ(second, std::vector<RewardedAdResult>{RewardedAdResult::NotLoaded});
    EXPECT_EQ(first, std::vector<RewardedAdResult>{RewardedAdResult::FailedToLoad});
    r.max->Close(MaxFormat::Rewarded, r.Rewarded());
    r.Settle();
    // The pending callback was used up by the failure, so the close that follows finds nothing to
    // answer.
    EXPECT_EQ(first.size(), 1u) << "answered once";
}

TEST(MaxAdManagerTest, EarlyShowsBlockedNetworksAndMissingUnits) {
    {
        SCOPED_TRACE("rewarded before its set-up");
        MaxRig r;
        r.Start();
        std::vector<RewardedAdResult> results;
        // Rewarded set-up is due about 5 s after start. Asking earlier is refused, but it brings
        // the set-up forward, so a load is already counted before any further frame.
        r.manager->ShowRewardedAd([&](RewardedAdResult result) { results.push_back(result); });
        EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::NotInitialized});
        EXPECT_EQ(r.max->loadCount(MaxFormat::Rewarded, r.Rewarded()), 1) << "set up at once";
        r.Run(6.0f);
        // The set-up scheduled at start comes due within these 6 s; a second load here would mean
        // that it had run twice.
        EXPECT_EQ(r.max->loadCount(MaxFormat::Rewarded, r.Rewarded()), 1) << "the scheduled set-up does nothing";
    }
    {
        SCOPED_TRACE("interstitials not wanted");
        MaxRig r;
        // The third argument is the switch for interstitials. With false the scheduled set-up
        // writes its log line and makes no load, and a show is answered with false.
        r.manager->Init(platform::MaxBannerPosition::BottomCenter, true, false, std::nullopt, {}, false);
        r.Settle();
        r.Run(6.0f);
        std::optional<bool> shown;
        r.manager->ShowInterstitial([&](bool s) { shown = s; });
        EXPECT_EQ(shown, std::optional(false));
        EXPECT_TRUE(r.h.log().Contains("MaxAdManager --> InitializeInterstitialAds() --> InitializeInterstitialAd is : False"));
        EXPECT_EQ(r.max->loadCount(MaxFormat::Interstitial, r.Inter()), 0);
    }
    {
        SCOPED_TRACE("blocked network");
        MaxRig r;
        // The block has to be in place before Init, which is where the manager decides whether to
        // start the service.
        r.Block("applovin");
        r.manager->Init(platform::MaxBannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
        r.Settle();
        EXPECT_EQ(r.max->journal().Count("InitializeSdk"), 0u);
        EXPECT_FALSE(r.manager->TryShowBanner());
        EXPECT_TRUE(r.h.log().Contains("MaxAdManager --> TryShowBanner() --> NotInitialized!"));
        std::optional<bool> shown;
        // Even with the service never started, a show must call back, or a game waiting for the ad
        // to end would hang.
        r.manager->ShowInterstitial([&](bool s) { shown = s; });
        EXPECT_EQ(shown, std::optional(false));
        std::optional<RewardedAdResult> result;
        r.manager->ShowRewardedAd([&](RewardedAdResult res) { result = res; });
        EXPECT_EQ(result, std::optional(RewardedAdResult::NotInitialized));
    }
    {
        SCOPED_TRACE("no banner unit");
        MaxRig r;
        // Cleared before Start, so the banner set-up that follows the service's start already
        // finds no unit and creates nothing.
        r.settings->_maxAndroidBannerAdUnitId.clear();
        r.Start();
        EXPECT_FALSE(r.manager->TryShowBanner());
        EXPECT_TRUE(r.h.log().Contains("MaxAdManager --> TryShowBanner() --> MaxBannerAdUnitId is : !"));
        EXPECT_EQ(r.max->journal().Count("CreateBanner"), 0u);
    }
}

TEST(MaxAdManagerTest, ADestroyedManagerLeavesNoHandlerWithTheService) {
    MaxRig r;
    r.Start();
    r.Run(6.0f);
    // Makes sure that handlers were registered in the first place; without this the zero counts
    // below would prove nothing.
    ASSERT_GT(r.max->Interstitial.OnAdLoadedEvent.Count(), 0u);
    engine::Object::Destroy(r.manager->gameObject());
    r.Settle();
    EXPECT_EQ(r.max->OnSdkInitializedEvent.Count(), 0u);
    for (auto* format : {&r.max->Banner, &r.max->Interstitial, &r.max->Rewarded}) {
        EXPECT_EQ(format->OnAdLoadedEvent.Count(), 0u);
        EXPECT_EQ(format->OnAdLoadFailedEvent.Count(), 0u);
        EXPECT_EQ(format->OnAdRevenuePaidEvent.Count(), 0u);
        EXPECT_EQ(format->OnAdHiddenEvent.Count(), 0u);
    }
}

TEST(MaxAdManagerTest, BannerShowHideDestroyAndSetUpAgain) {
    MaxRig r;
    int shown = 0, destroyed = 0;
    r.manager->BannerAdShown.AddListener([&] { ++shown; });
    r.manager->BannerAdDestroyed.AddListener([&] { ++destroyed; });
    r.Start();
    r.Run(1.0f);
    r.manager->HideBanner();
    // The banner is loaded but has not been shown, so the hide must not reach the service.
    EXPECT_EQ(r.max->journal().Count("HideBanner"), 0u) << "hiding an unseen banner does nothing";
    EXPECT_TRUE(r.manager->TryShowBanner());
    EXPECT_TRUE(r.manager->IsBannerAdVisible());
    EXPECT_EQ(shown, 1);
    r.manager->DestroyBanner();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(r.manager->IsBannerAdVisible());
    // Returns false because the new banner is not loaded yet, but the call has an effect: it
    // creates the banner a second time, and a later attempt can show it.
    EXPECT_FALSE(r.manager->TryShowBanner()) << "sets the banner up anew";
    EXPECT_EQ(r.max->journal().Count("CreateBanner"), 2u);
    r.Run(1.0f);
    EXPECT_TRUE(r.manager->TryShowBanner());
}

}  // namespace

/*
 * Runs the AdMob backfill manager against a scripted ad service and checks when it asks for ads
 * and what it reports back. A test adjusts settings and load script first, starts the manager
 * next, then steps the harness: answers come from worker threads and take effect only in a
 * main-thread step. Request times are read from the service's own records, the banner views' load
 * counts and the journal, rather than from the manager. Unless scripted otherwise, loads fill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/AdMobBackfillManager.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "tests/game/ads/AdTestRun.h"
#include "testkit/GameHarness.h"

using game::AdMobBackfillManager;
using platform::AdFormat;
using platform::AdLoadOutcome;
using platform::CallbackThread;
using platform::Timing;
using Result = game::AbstractAdManager::RewardedAdResult;

namespace {

constexpr Timing kBackfillWorker{0.0f, CallbackThread::Worker};

// The backfill alone, its service answering from worker threads.
struct BackfillRig {
    testkit::GameHarness h;
    platform::StandInAdMob* admob = &adtest::InstallFillingAdMob();
    std::shared_ptr<game::AdManagerSettings> settings = std::make_shared<game::AdManagerSettings>();
    AdMobBackfillManager* manager = nullptr;

    BackfillRig() {
        settings->_adMobAndroidBackfillBannerAdUnitId = "banner";
        settings->_adMobAndroidBackfillInterstitialAdUnitId = "inter";
        // The blank and the repeated id are there to be dropped. Two elements remain, numbered
        // from 1 after the dropping, so "rewarded-b" has index 2 although it stands fourth.
        settings->_adMobAndroidBackfillRewardedAdUnitIds = {"rewarded-a", "", "rewarded-a", "rewarded-b"};
        // The shared slot is filled before the component is created, so the settings are there
        // from its start. It points to the same object as `settings`, which lets a test still
        // change fields before it starts the manager.
        game::AbstractAdManager::ADManagerSettings() = settings;
        manager = engine::GameObject::Create("Backfill")->AddComponent<AdMobBackfillManager>();
    }
    void Run(float seconds, float dt = 0.05f) { adtest::RunFor(h, seconds, dt); }
    int BannerLoads() const {
        // A retry replaces the banner view, so one view's count would miss the earlier loads; the
        // sum over the views keeps growing.
        int loads = 0;
        for (const auto& view : admob->banners()) loads += view->loadCount();
        return loads;
    }
    // The real seconds between the next `count` banner loads.
    std::vector<float> GapsBetweenBannerLoads(std::size_t count) {
        return GapsBetween(count, [this] { return BannerLoads(); });
    }
    // The real seconds between the next `count` loads of a full-screen format.
    std::vector<float> GapsBetweenLoads(const char* method, std::size_t count) {
        return GapsBetween(count, [this, method] { return static_cast<int>(admob->journal().Count(method)); });
    }
    // Steps the harness and notes the time whenever the counter has grown. The first gap runs from
    // the call, not from the last load, so it reads short by the time passed since then; callers
    // start measuring at most about 0.1 s after a load. Two loads within one step would count as
    // one.
    template <class Counter>
    std::vector<float> GapsBetween(std::size_t count, Counter loads) {
        std::vector<float> gaps;
        int seen = loads();
        float last = engine::Time::realtimeSinceStartup();
        // Ends the loop when loads stop coming. The result then has too few gaps, which ExpectGaps
        // reports as a size mismatch. The longest expected series, 2+4+8+16+32+64+64, takes 190 s.
        const float limit = last + 600.0f;
        while (gaps.size() < count && engine::Time::realtimeSinceStartup() < limit) {
            // Lets pending worker answers be handed over before the step, so the gaps don't depend
            // on thread scheduling.
            platform::WaitForWorkerCallbacks();
            h.Step(0.05f);
            if (loads() > seen) {
                seen = loads();
                const float now = engine::Time::realtimeSinceStartup();
                gaps.push_back(now - last);
                last = now;
            }
        }
        return gaps;
    }
};

// ASSERT_EQ leaves only this function, so the calling test goes on after a size mismatch. The
// tolerance is a little over two steps of 0.05 s.
void ExpectGaps(const std::vector<float>& gaps, const std::vector<float>& expected) {
    ASSERT_EQ(gaps.size(), expected.size());
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.11f) << "gap " << i;
}

}  // namespace

// A retry replaces the failed view; that must not start the back-off again at 2 s.
TEST(AdMobBackfillBanner, FailingBannerBacksOffAcrossItsRetries) {
    BackfillRig rig;
    rig.admob->loadScript(AdFormat::Banner).Always(AdLoadOutcome::Failed(3, "no fill"), kBackfillWorker);
    rig.manager->Init(platform::AdPosition::Bottom, true, true);
    rig.Run(0.1f);
    ASSERT_EQ(rig.BannerLoads(), 1);
    // The wait doubles with each failure in a row and stops at 64 s: the sixth failure gives 64,
    // and the seventh stays there instead of going to 128.
    ExpectGaps(rig.GapsBetweenBannerLoads(7), {2, 4, 8, 16, 32, 64, 64});
}

TEST(AdMobBackfillBanner, SuccessOrExplicitDestroyStartsTheBackOffAfresh) {
    for (bool byDestroy : {false, true}) {
        BackfillRig rig;
        auto& script = rig.admob->loadScript(AdFormat::Banner);
        script.Always(AdLoadOutcome::Failed(3, "no fill"), kBackfillWorker);
        rig.manager->Init(platform::AdPosition::Bottom, true, true);
        rig.Run(0.1f);
        ExpectGaps(rig.GapsBetweenBannerLoads(2), {2, 4});
        // Three loads have gone out, but the answer to the third is not handled yet, hence two.
        EXPECT_EQ(rig.manager->bannerFailures(), 2);
        if (byDestroy) {
            rig.Run(0.1f);
            rig.manager->DestroyBannerView();
            EXPECT_EQ(rig.manager->bannerFailures(), 0);
            rig.manager->TryShowBannerView();  // a new view, failing again
        } else {
            // Takes effect for one load, ahead of the standing failure. The third load still
            // fails, so the wait before this one is 8 s.
            script.Next(AdLoadOutcome::Filled(), kBackfillWorker);
            ExpectGaps(rig.GapsBetweenBannerLoads(1), {8});  // this one loads
            rig.Run(0.1f);
            EXPECT_EQ(rig.manager->bannerFailures(), 0);
            rig.manager->DestroyBannerView();
            rig.manager->TryShowBannerView();
        }
        rig.Run(0.1f);
        SCOPED_TRACE(byDestroy);
        // Without a reset the new view's failure would be the fourth in a row and wait 16 s, not
        // 2.
        ExpectGaps(rig.GapsBetweenBannerLoads(2), {2, 4});
    }
}

// The failure arrives on the service's thread; only the main thread's step may count it.
TEST(AdMobBackfillBanner, FailureIsCountedOnTheMainThread) {
    BackfillRig rig;
    // A moment after the request: it then reaches the service's thread after the frame's
    // main-thread step (an answer at once could still land in the step that asked for it).
    rig.admob->loadScript(AdFormat::Banner).Always(AdLoadOutcome::Failed(3, "no fill"), Timing{0.001f, CallbackThread::Worker});
    int failedEvents = 0;
    rig.manager->BannerViewLoadFailed.AddListener([&] { ++failedEvents; });
    rig.manager->Init(platform::AdPosition::Bottom, true, true);
    // Stops on the step that sends the request, since one step more could already handle the
    // failure. The bound of ten keeps a start that never arrives from hanging the test.
    for (int i = 0; i < 10 && rig.BannerLoads() == 0; ++i) {  // the start reaches the main thread
        platform::WaitForWorkerCallbacks();
        rig.h.Step(0.01f);
    }
    platform::WaitForWorkerCallbacks();  // the failure has been handed over, not yet handled
    ASSERT_EQ(rig.BannerLoads(), 1);
    EXPECT_EQ(rig.manager->bannerFailures(), 0);
    EXPECT_EQ(failedEvents, 0);
    rig.h.Step(0.01f);
    EXPECT_EQ(rig.manager->bannerFailures(), 1);
    EXPECT_EQ(failedEvents, 1);
}

TEST(AdMobBackfillManager, StartWithoutServiceStartNeverAsksForABanner) {
    BackfillRig rig;
    int started = 0;
    rig.manager->Initialized.AddListener([&] { ++started; });
    rig.manager->InitWithoutMobileAdsInitialization(platform::AdPosition::Bottom, true, true);
    // Ends 0.1 s before the interstitial request, due 8 s after the start. The runs below add up
    // to 8.2, 17.8 and 18.2 s, and so straddle both that request and the rewarded ones at 18 s.
    rig.Run(7.9f);
    EXPECT_FALSE(rig.manager->TryShowBannerView());
    EXPECT_TRUE(rig.admob->interstitials().empty());
    rig.Run(0.3f);
    EXPECT_EQ(rig.admob->interstitials().size(), 1u);
    rig.Run(9.6f);
    EXPECT_EQ(rig.admob->journal().Count("LoadRewardedAd"), 0u) << "rewarded ads wait 10 s after the interstitial";
    EXPECT_EQ(started, 0) << "the start is announced after the rewarded requests";
    rig.Run(0.4f);
    EXPECT_TRUE(rig.admob->banners().empty());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(rig.admob->journal().Count("LoadRewardedAd"), 2u);
    ASSERT_EQ(rig.manager->rewardedAdElements().size(), 2u);
    EXPECT_EQ(rig.manager->rewardedAdElements()[0]->adUnitId(), "rewarded-a");
    EXPECT_EQ(rig.manager->rewardedAdElements()[1]->adUnitId(), "rewarded-b");
    EXPECT_EQ(rig.manager->rewardedAdElements()[1]->index(), 2);
}

// The reward may come just before or after the close, or never: the caller hears once.
TEST(AdMobBackfillManager, RewardAndCloseRaceReportsOnce) {
    // After a close the manager holds back its answer for about a second in case a reward still
    // comes: 0.5 s falls inside this wait, 1.5 s outside.
    struct Case {
        const char* name;
        bool rewardBeforeClose;
        float rewardAfterClose;  // 0: none after the close
        Result expected;
    };
    const Case cases[] = {
        {"reward before close", true, 0.0f, Result::Rewarded},
        {"reward 0.5 s after close", false, 0.5f, Result::Rewarded},
        {"reward 1.5 s after close", false, 1.5f, Result::Cancelled},
        {"no reward", false, 0.0f, Result::Cancelled},
    };
    for (const Case& c : cases) {
        BackfillRig rig;
        rig.manager->InitWithoutMobileAdsInitialization(platform::AdPosition::Bottom, true, true);
        rig.Run(19.0f);
        ASSERT_TRUE(rig.manager->IsRewardedReady()) << c.name;
        std::vector<Result> results;
        rig.manager->ShowRewardedAd([&](Result r) { results.push_back(r); });
        rig.Run(0.1f);
        auto ad = rig.admob->lastShownRewarded();
        ASSERT_TRUE(ad) << c.name;
        if (c.rewardBeforeClose) ad->GrantReward({10.0, "coins"}, kBackfillWorker);
        ad->Close(kBackfillWorker);
        if (c.rewardAfterClose > 0.0f) ad->GrantReward({10.0, "coins"}, Timing{c.rewardAfterClose, CallbackThread::Worker});
        rig.Run(3.0f);
        EXPECT_EQ(results, std::vector<Result>{c.expected}) << c.name;
    }
}

// Interstitial loads back off up to 32 s, rewarded ones up to 64 s; a load resets the count, and a
// closed ad asks for the next one at once.
TEST(AdMobBackfillManager, FullScreenLoadsBackOffUntilOneLoads) {
    struct Case {
        const char* name;
        AdFormat format;
        const char* method;
        float firstLoad;  // real seconds after the start
        std::vector<float> failing;
    };
    const Case cases[] = {
        {"interstitial", AdFormat::Interstitial, "LoadInterstitialAd", 8.1f, {2, 4, 8, 16, 32, 32}},
        {"rewarded", AdFormat::Rewarded, "LoadRewardedAd", 18.1f, {2, 4, 8, 16, 32, 64, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            BackfillRig rig;
            // One unit only, because the journal counts loads by method: a second element's
            // retries would mix into the gaps.
            rig.settings->_adMobAndroidBackfillRewardedAdUnitIds = {"rewarded-a"};
            rig.admob->loadScript(c.format).Always(AdLoadOutcome::Failed(3, "no fill"), kBackfillWorker);
            rig.manager->InitWithoutMobileAdsInitialization(platform::AdPosition::Bottom, true, true);
            rig.Run(c.firstLoad);
            ASSERT_EQ(rig.admob->journal().Count(c.method), 1u);
            // A show during the wait finds nothing and asks for no extra load.
            if (c.format == AdFormat::Interstitial) rig.manager->ShowInterstitial({});
            else rig.manager->ShowRewardedAd({});
            ExpectGaps(rig.GapsBetweenLoads(c.method, c.failing.size()), c.failing);
        }
        BackfillRig rig;
        rig.settings->_adMobAndroidBackfillRewardedAdUnitIds = {"rewarded-a"};
        auto& script = rig.admob->loadScript(c.format);
        script.Always(AdLoadOutcome::Failed(3, "no fill"), kBackfillWorker);
        // These outcomes are used up in order, fail, fail, fill; later loads fall back to the
        // standing failure, which the last check needs.
        script.Next(AdLoadOutcome::Failed(3, "no fill"), kBackfillWorker);
        script.Next(AdLoadOutcome::Failed(3, "no fill"), kBackfillWorker);
        script.Next(AdLoadOutcome::Filled(), kBackfillWorker);
        rig.manager->InitWithoutMobileAdsInitialization(platform::AdPosition::Bottom, true, true);
        rig.Run(c.firstLoad);
        ExpectGaps(rig.GapsBetweenLoads(c.method, 2), {2, 4});  // the third load fills
        rig.Run(0.1f);
        const std::size_t loads = rig.admob->journal().Count(c.method);
        if (c.format == AdFormat::Interstitial) rig.manager->ShowInterstitial({});
        else rig.manager->ShowRewardedAd({});
        rig.Run(0.1f);
        auto ad = rig.admob->lastShown(c.format);
        ASSERT_TRUE(ad);
        ad->Close(kBackfillWorker);
        rig.Run(c.format == AdFormat::Interstitial ? 0.1f : 1.1f);  // a rewarded close waits a second
        EXPECT_EQ(rig.admob->journal().Count(c.method), loads + 1) << "the next ad is asked for on the close";
        // The two failures before the fill are forgotten; had they counted, the first wait would
        // be 8 s.
        ExpectGaps(rig.GapsBetweenLoads(c.method, 2), {2, 4});
    }
}

TEST(AdMobBackfillManager, TheFirstReadyRewardedElementShows) {
    BackfillRig rig;
    rig.admob->loadScript(AdFormat::Rewarded).Next(AdLoadOutcome::Failed(3, "no fill"), kBackfillWorker);  // rewarded-a's first load
    rig.manager->InitWithoutMobileAdsInitialization(platform::AdPosition::Bottom, true, true);
    // Falls after the rewarded requests at 18 s and before the retry for "rewarded-a" at about 20
    // s, so only "rewarded-b" is ready.
    rig.Run(18.5f);
    ASSERT_EQ(rig.manager->rewardedAdElements().size(), 2u);
    EXPECT_FALSE(rig.manager->rewardedAdElements()[0]->IsRewardedAdReady());
    std::vector<Result> results;
    rig.manager->ShowRewardedAd([&](Result r) { results.push_back(r); });
    rig.Run(0.1f);
    auto ad = rig.admob->lastShownRewarded();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->adUnitId(), "rewarded-b");
    // No close follows: the reward alone is enough for the caller to hear Rewarded.
    ad->GrantReward({10.0, "coins"}, kBackfillWorker);
    rig.Run(0.1f);
    EXPECT_EQ(results, std::vector<Result>{Result::Rewarded});
}

// The rewarded block list is asked per element, by its place in the list (from 1).
TEST(AdMobBackfillManager, ARewardedBlockHoldsOnlyItsElement) {
    BackfillRig rig;
    // "rewarded_2" counts places after blank and repeated ids are dropped, so it means
    // "rewarded-b", whose load is then never requested here.
    game::AdBlockHelper::Init([] { return std::string{}; },
                              [] { return std::string(R"({"Admob": {"rewarded": {"rewarded_2": ["0-1000000"]}}})"); }, {});
    rig.manager->InitWithoutMobileAdsInitialization(platform::AdPosition::Bottom, true, true);
    rig.Run(18.5f);
    std::vector<std::string> units;
    for (const auto& call : rig.admob->journal().CallsTo("LoadRewardedAd")) units.push_back(call.args[0]);
    EXPECT_EQ(units, std::vector<std::string>{"rewarded-a"});
}

// A show that finds no interstitial, or one that fails to open, asks for the next at once.
TEST(AdMobBackfillManager, AnInterstitialShowThatCannotPlayAsksForTheNext) {
    for (bool failsToOpen : {false, true}) {
        SCOPED_TRACE(failsToOpen);
        BackfillRig rig;
        rig.manager->InitWithoutMobileAdsInitialization(platform::AdPosition::Bottom, true, true);
        // At 5 s nothing has been requested yet, so the show takes the count from 0 to 1 well
        // before the regular request at 8 s. At 8.5 s the first ad is loaded, and its failure to
        // open takes the count from 1 to 2.
        rig.Run(failsToOpen ? 8.5f : 5.0f);  // the first request goes out 8 s after the start
        const std::size_t loads = rig.admob->journal().Count("LoadInterstitialAd");
        std::vector<bool> results;
        rig.manager->ShowInterstitial([&](bool shown) { results.push_back(shown); });
        if (failsToOpen) {
            rig.Run(0.1f);
            auto ad = rig.admob->lastShown(AdFormat::Interstitial);
            ASSERT_TRUE(ad);
            ad->FailToShow({1, "no show"}, kBackfillWorker);
        }
        rig.Run(0.2f);
        EXPECT_EQ(results, std::vector<bool>{false});
        // Differs from a show during the wait after a failed load, which asks for nothing extra.
        EXPECT_EQ(rig.admob->journal().Count("LoadInterstitialAd"), loads + 1);
    }
}

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AdMobMediationManager.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdMob.h"
#include "tests/game/ads/AdTestRun.h"
#include "testkit/GameHarness.h"

using game::AdMobMediationManager;
using platform::AdFormat;
using platform::AdLoadOutcome;
using platform::CallbackThread;
using platform::Timing;
using Result = game::AbstractAdManager::RewardedAdResult;

namespace {

// No delay, but delivered on a worker thread, so an answer given with this timing arrives outside
// the thread that steps the game.
constexpr Timing kMediationWorker{0.0f, CallbackThread::Worker};

// The preloading layer alone, its service answering from worker threads.
struct MediationRig {
    // Members are initialised in the order written, so the harness exists before the next line
    // installs a service, and it is destroyed after the members below it.
    testkit::GameHarness h;
    // A plain pointer to the installed service; the rig does not own it.
    platform::StandInAdMob* admob = &adtest::InstallFillingAdMob();
    std::shared_ptr<game::AdManagerSettings> settings = std::make_shared<game::AdManagerSettings>();
    AdMobMediationManager* manager = nullptr;

    // The settings go into the shared slot before the component is added. Init is left to the
    // test, so listeners can be attached or a block list installed before anything starts.
    MediationRig() {
        settings->_adMobAndroidMainBannerAdUnitId = "banner";
        settings->_adMobAndroidMainInterstitialAdUnitId = "inter";
        settings->_adMobAndroidMainRewardedAdUnitId = "rewarded";
        game::AbstractAdManager::ADManagerSettings() = settings;
        manager = engine::GameObject::Create("Preload")->AddComponent<AdMobMediationManager>();
    }
    // Six seconds take in both delayed starts, interstitials at about 3 s and rewarded ads at
    // about 5 s, and leave roughly a second for the fills to arrive.
    void Start(bool interstitials = true) {
        manager->Init(platform::AdPosition::Bottom, true, interstitials);
        Run(6.0f);  // rewarded preloading starts 5 s after the service
    }
    void Run(float seconds, float dt = 0.05f) { adtest::RunFor(h, seconds, dt); }
    // When (real seconds after Init) each preload began.
    std::optional<float> firstTimeOf(const char* method, float from, float limit) {
        // Steps until the call appears in the journal and gives the time since `from`, or nothing
        // once the limit has passed. A call already in the journal returns the present time, not
        // the time it was made, so several methods have to be asked for in the order they are
        // expected.
        const float end = from + limit;
        while (engine::Time::realtimeSinceStartup() < end) {
            if (admob->journal().Count(method) > 0) return engine::Time::realtimeSinceStartup() - from;
            // One frame is normally enough here, but float rounding of the end time can add a
            // second. The 0.11 s tolerance used with these times is just over two frames.
            Run(0.05f, 0.05f);
        }
        return std::nullopt;
    }
};

}  // namespace

TEST(AdMobMediationManager, TheServiceFirstThenBannerInterstitialAndRewardedPreloads) {
    MediationRig rig;
    int started = 0, banners = 0, rewardedLoaded = 0;
    rig.manager->RewardedAdLoaded.AddListener([&] { ++rewardedLoaded; });
    // The banner count is taken inside the listener, at the moment the start is announced. Read
    // after the run it would be 1 and would say nothing about the order.
    rig.manager->Initialized.AddListener([&] {
        ++started;
        banners = static_cast<int>(rig.admob->banners().size());
    });
    const float t0 = engine::Time::realtimeSinceStartup();
    rig.manager->Init(platform::AdPosition::Top, true, true);
    // The position differs from the first call on purpose of the check below: a repeated start
    // that took effect would show as a Bottom banner, a second banner or a second interstitial
    // preload.
    rig.manager->Init(platform::AdPosition::Bottom, true, true);  // a second start does nothing
    auto inter = rig.firstTimeOf("StartInterstitialPreload", t0, 10.0f);
    auto rewarded = rig.firstTimeOf("StartRewardedPreload", t0, 10.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(banners, 0) << "the owner hears of the start before the banner is asked for";
    ASSERT_EQ(rig.admob->banners().size(), 1u);
    EXPECT_EQ(rig.admob->banners()[0]->position(), platform::AdPosition::Top);
    ASSERT_TRUE(inter && rewarded);
    EXPECT_NEAR(*inter, 3.0f, 0.11f);
    EXPECT_NEAR(*rewarded, 5.0f, 0.11f);
    const auto calls = rig.admob->journal().CallsTo("StartInterstitialPreload");
    ASSERT_EQ(calls.size(), 1u);
    // The unit id is passed twice, and the last argument is the buffer size, which comes back as
    // the preloaded count checked below: 2 interstitials and 3 rewarded ads.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"inter", "inter", "2"}));
    EXPECT_EQ(rig.admob->journal().CallsTo("StartRewardedPreload")[0].args,
              (std::vector<std::string>{"rewarded", "rewarded", "3"}));
    EXPECT_EQ(rig.admob->preloadedCount("inter"), 2);
    EXPECT_EQ(rig.admob->preloadedCount("rewarded"), 3);
    EXPECT_TRUE(rig.manager->IsInterstitialReady());
    EXPECT_TRUE(rig.manager->IsRewardedReady());
    // The service already holds its three ads at this point; these extra frames give the manager's
    // loaded events time to reach the listener.
    rig.Run(0.2f);
    EXPECT_EQ(rewardedLoaded, 3) << "one per preloaded rewarded ad";
}

TEST(AdMobMediationManager, APreloadNeedsItsUnitAndItsSwitch) {
    // `made` tells whether a configuration is expected. A null `message` means the log is not
    // checked for that row.
    struct Case {
        const char* name;
        AdFormat format;
        const char* unit;
        bool flag;
        bool made;
        const char* message;
    };
    const Case cases[] = {
        {"interstitial", AdFormat::Interstitial, "inter", true, true, nullptr},
        {"no unit", AdFormat::Interstitial, "", true, false,
         "AdMobMediationManager --> GetPreloadConfiguration()  Ad format: Interstitial --> AdMobAdUnitId is : !"},
        {"switched off", AdFormat::Interstitial, "inter", false, false,
         "AdMobMediationManager --> GetPreloadConfiguration()  Ad format: Interstitial --> initializeAdFlag is : False"},
        {"rewarded", AdFormat::Rewarded, "rewarded", true, true, nullptr},
    };
    for (const Case& c : cases) {
        MediationRig rig;
        // Called without Init, since the decision rests on the arguments alone: an empty unit or a
        // false switch gives an empty optional and a log line naming the cause. With "inter", true
        // and 2 the result carries that unit and a buffer of 2.
        auto config = rig.manager->GetPreloadConfiguration(c.format, c.unit, c.flag, 2);
        EXPECT_EQ(config.has_value(), c.made) << c.name;
        if (config) {
            EXPECT_EQ(config->adUnitId, c.unit) << c.name;
            EXPECT_EQ(config->bufferSize, 2) << c.name;
        }
        if (c.message) {
            EXPECT_TRUE(rig.h.log().Contains(c.message)) << c.name;
        }
    }
}

TEST(AdMobMediationManager, InterstitialsSwitchedOffLeaveRewardedPreloading) {
    MediationRig rig;
    rig.Start(false);
    EXPECT_EQ(rig.admob->journal().Count("StartInterstitialPreload"), 0u);
    EXPECT_FALSE(rig.manager->IsInterstitialReady());
    EXPECT_TRUE(rig.manager->IsRewardedReady());
    // No frame is stepped between the show and the check, so a show without a preloaded ad must
    // answer false before the call returns.
    std::vector<bool> results;
    rig.manager->PollAndShowInterstitialAd([&](bool shown) { results.push_back(shown); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(rig.h.log().Contains(base::LogLevel::Warning,
                                     "AdManager::AdMobMediationManager: preloaded interstitial ad is unavailable."));
}

TEST(AdMobMediationManager, ShowsRefuseUntilTheirPreloadIsThere) {
    // Both rows end in the same NotLoaded result, so the log message is what tells a manager that
    // was never started from one whose rewarded preload is still to come. One second after Init
    // lies well before the 5 s at which that preload begins.
    struct Case {
        const char* name;
        float runFor;  // after Init; negative: no Init at all
        const char* message;
    };
    const Case cases[] = {
        {"not started", -1.0f, "AdManager::AdMobMediationManager: PollAndShowRewardedAd() --> NotInitialized!"},
        {"started, rewarded preloading not yet", 1.0f, "AdManager::AdMobMediationManager: preloaded rewarded ad is unavailable."},
    };
    for (const Case& c : cases) {
        MediationRig rig;
        if (c.runFor >= 0.0f) {
            rig.manager->Init(platform::AdPosition::Bottom, true, true);
            rig.Run(c.runFor);
        }
        std::vector<Result> results;
        // The refusal is expected within the call itself; no frame runs before the result is
        // checked.
        rig.manager->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
        EXPECT_EQ(results, std::vector<Result>{Result::NotLoaded}) << c.name;
        EXPECT_TRUE(rig.h.log().Contains(c.message)) << c.name;
        EXPECT_FALSE(rig.manager->IsRewardedReady()) << c.name;
    }
}

// The same show is ended in two ways, and the callback's value must be the opposite of `fails`:
// true after a close, false after a failure.
TEST(AdMobMediationManager, InterstitialReportsItsCloseOrItsFailureOnce) {
    for (bool fails : {false, true}) {
        MediationRig rig;
        rig.Start();
        std::vector<bool> results;
        rig.manager->PollAndShowInterstitialAd([&](bool shown) { results.push_back(shown); });
        // The show is answered from a worker, so a few frames pass before the shown ad is fetched
        // and ended.
        rig.Run(0.1f);
        auto ad = rig.admob->lastShown(AdFormat::Interstitial);
        ASSERT_TRUE(ad);
        if (fails) ad->FailToShow({1, "no show"}, kMediationWorker);
        else ad->Close(kMediationWorker);
        // A full second leaves room for a wrongly repeated report, which would make the vector
        // longer than one. Showing takes the buffer from 2 to 1, and by now it must be back at 2.
        rig.Run(1.0f);
        EXPECT_EQ(results, std::vector<bool>{!fails}) << fails;
        EXPECT_EQ(rig.admob->preloadedCount("inter"), 2) << "the service refills its buffer";
    }
}

// The reward may come before or after the close (within the second it still counts), or never.
TEST(AdMobMediationManager, RewardCloseAndFailureRaceReportsOnce) {
    // `rewardAfterClose` is a delay in seconds counted from the close, because both calls are made
    // in the same frame. With a grace of one second, 0.5 still earns Rewarded, while 1.5 comes
    // after Cancelled has been decided.
    struct Case {
        const char* name;
        bool rewardBeforeClose;
        float rewardAfterClose;  // 0: none after the close
        bool failsToShow;
        Result expected;
    };
    const Case cases[] = {
        {"reward then close", true, 0.0f, false, Result::Rewarded},
        {"reward 0.5 s after close", false, 0.5f, false, Result::Rewarded},
        {"reward 1.5 s after close", false, 1.5f, false, Result::Cancelled},
        {"close without reward", false, 0.0f, false, Result::Cancelled},
        {"fails to show", false, 0.0f, true, Result::FailedToDisplay},
    };
    for (const Case& c : cases) {
        MediationRig rig;
        rig.Start();
        std::vector<Result> results;
        rig.manager->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
        rig.Run(0.1f);
        auto ad = rig.admob->lastShownRewarded();
        ASSERT_TRUE(ad) << c.name;
        // A failed show gets neither a reward nor a close, so the failure alone has to produce the
        // result.
        if (c.failsToShow) {
            ad->FailToShow({1, "no show"}, kMediationWorker);
        } else {
            if (c.rewardBeforeClose) ad->GrantReward({10.0, "coins"}, kMediationWorker);
            ad->Close(kMediationWorker);
            if (c.rewardAfterClose > 0.0f) ad->GrantReward({10.0, "coins"}, Timing{c.rewardAfterClose, CallbackThread::Worker});
        }
        // Stops short of the one-second grace, even if rounding adds a frame of 0.05 s. A
        // cancelled result must not be out yet, as a reward could still change it.
        rig.Run(0.9f);
        if (c.expected == Result::Cancelled) {
            EXPECT_TRUE(results.empty()) << c.name << ": a second's grace after the close";
        }
        // Brings the total to about 2.9 s after the close. That is past the reward sent at 1.5 s,
        // so a late reward that caused a second report would be seen here.
        rig.Run(2.0f);
        EXPECT_EQ(results, std::vector<Result>{c.expected}) << c.name;
    }
}

// The first ad earns its reward and the second is closed without one. If the reward mark survived
// from one show to the next, the second result would wrongly be Rewarded.
TEST(AdMobMediationManager, EachRewardedAdIsJudgedOnItsOwn) {
    MediationRig rig;
    rig.Start();
    std::vector<Result> results;
    rig.manager->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
    rig.Run(0.1f);
    rig.admob->lastShownRewarded()->GrantReward({10.0, "coins"}, kMediationWorker);
    rig.admob->lastShownRewarded()->Close(kMediationWorker);
    // Two seconds outlast the grace after the close, so the first ad is settled before the second
    // one is shown.
    rig.Run(2.0f);
    rig.manager->PollAndShowRewardedAd([&](Result r) { results.push_back(r); });
    rig.Run(0.1f);
    rig.admob->lastShownRewarded()->Close(kMediationWorker);
    rig.Run(2.0f);
    EXPECT_EQ(results, (std::vector<Result>{Result::Rewarded, Result::Cancelled}));
}

// Covers two stages with one manager: a banner that loads but stays hidden until asked for, then
// views that fail and are made again after growing waits.
TEST(AdMobMediationManager, BannerHiddenUntilAskedAndBackingOffWhileItFails) {
    MediationRig rig;
    int loaded = 0;
    rig.manager->BannerViewLoaded.AddListener([&] { ++loaded; });
    rig.Start();
    ASSERT_EQ(rig.admob->banners().size(), 1u);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(rig.admob->banners()[0]->visible()) << "a fresh banner stays hidden";
    EXPECT_TRUE(rig.manager->TryShowBannerView());
    EXPECT_TRUE(rig.admob->banners()[0]->visible());

    // The script is changed after the first banner has loaded, so the failures start with the view
    // created by the next TryShowBannerView.
    rig.admob->loadScript(AdFormat::Banner).Always(AdLoadOutcome::Failed(3, "no fill"), kMediationWorker);
    rig.manager->DestroyBannerView();
    EXPECT_FALSE(rig.manager->TryShowBannerView());  // a new view, failing from now on
    // The real seconds between the next retries.
    std::vector<float> gaps;
    float last = engine::Time::realtimeSinceStartup();
    // The four expected waits add up to 2 + 4 + 8 + 16 = 30 s. The limit of 60 s ends the loop
    // when retries stop coming, and the size check then fails instead of the test hanging.
    const float limit = last + 60.0f;
    std::size_t seen = rig.admob->banners().size();
    while (gaps.size() < 4 && engine::Time::realtimeSinceStartup() < limit) {
        platform::WaitForWorkerCallbacks();
        rig.h.Step(0.05f);
        if (rig.admob->banners().size() > seen) {
            seen = rig.admob->banners().size();
            gaps.push_back(engine::Time::realtimeSinceStartup() - last);
            last = engine::Time::realtimeSinceStartup();
        }
    }
    ASSERT_EQ(gaps.size(), 4u);
    // The wait doubles after each failure. The tolerance of 0.3 s equals six frames, far less than
    // the difference between neighbouring waits.
    const float expected[] = {2.0f, 4.0f, 8.0f, 16.0f};
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.3f) << i;
}

TEST(AdMobMediationManager, TheDoNotSellChoiceRestrictsEveryRequest) {
    for (bool doNotSell : {false, true}) {
        MediationRig rig;
        rig.manager->Init(platform::AdPosition::Bottom, true, true, doNotSell);
        // Read straight after Init with no frame stepped, so the choice has to be in place before
        // Init returns. The child-directed tag stays unspecified whichever way the choice goes.
        const auto configuration = rig.admob->GetRequestConfiguration();
        EXPECT_EQ(configuration.restrictedDataProcessing, doNotSell);
        EXPECT_EQ(configuration.tagForChildDirectedTreatment, platform::TagForChildDirectedTreatment::Unspecified);
    }
}

// The block list is asked when preloading is set up and again at every show.
TEST(AdMobMediationManager, ABlockedFormatIsNeitherPreloadedNorShown) {
    const std::string blockAll = R"({"Admob": {"inter": {"all": ["0-1000000"]}, "rewarded": {"all": ["0-1000000"]}}})";
    // With true, the list is in force before the start and no preload is asked for. With false,
    // both preloads run first and the list arrives afterwards, so only the check made at the show
    // can refuse.
    for (bool blockedFromTheStart : {true, false}) {
        SCOPED_TRACE(blockedFromTheStart);
        MediationRig rig;
        if (blockedFromTheStart) game::AdBlockHelper::Init([] { return std::string{}; }, [&] { return blockAll; }, {});
        rig.Start();
        EXPECT_EQ(rig.admob->journal().Count("StartInterstitialPreload"), blockedFromTheStart ? 0u : 1u);
        EXPECT_EQ(rig.admob->journal().Count("StartRewardedPreload"), blockedFromTheStart ? 0u : 1u);
        // This matters in the second pass, where ads are already buffered when the list is
        // installed. In the first pass it installs the same list again.
        game::AdBlockHelper::Init([] { return std::string{}; }, [&] { return blockAll; }, {});
        std::vector<bool> inter;
        std::vector<Result> rewarded;
        rig.manager->PollAndShowInterstitialAd([&](bool shown) { inter.push_back(shown); });
        rig.manager->PollAndShowRewardedAd([&](Result r) { rewarded.push_back(r); });
        rig.Run(0.5f);
        EXPECT_EQ(inter, std::vector<bool>{false});
        EXPECT_EQ(rewarded, std::vector<Result>{Result::NotLoaded});
        // Besides the refusals given to the callbacks, the service itself must have shown nothing.
        EXPECT_FALSE(rig.admob->lastShown(AdFormat::Interstitial));
        EXPECT_FALSE(rig.admob->lastShownRewarded());
    }
}

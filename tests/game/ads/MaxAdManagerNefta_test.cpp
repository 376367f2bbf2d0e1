#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/ads/MaxAdManagerNefta.h"
#include "tests/game/ads/MaxTestRig.h"

using game::MaxAdManagerNefta;
using platform::CallbackThread;
using platform::MaxFormat;
using platform::MaxLoadOutcome;
using AdState = MaxAdManagerNefta::AdState;
using RewardedAdResult = game::AbstractAdManager::RewardedAdResult;

namespace {

// Adds short readers for the two interstitial requests: InterstitialRequest(false) is the one for
// inter-a and InterstitialRequest(true) the one for inter-b. Both return the state at the moment
// of the call, so a value kept from before a frame step is stale.
struct NeftaRig : testkit::MaxRigOf<MaxAdManagerNefta> {
    using MaxRigOf::MaxRigOf;
    AdState A() const { return manager->InterstitialRequest(false)->State; }
    AdState B() const { return manager->InterstitialRequest(true)->State; }
    int Loads(const std::string& unit) const { return max->loadCount(MaxFormat::Interstitial, unit); }
    // Past the start-up wait of the interstitial format.
    void StartAndSetUp() {
        Start();
        // Interstitials are set up about 3 s after start, so 3.2 s leaves about 0.2 s for the
        // insight answer and the first loads to come through.
        Run(3.2f);
    }
};

TEST(MaxAdManagerNeftaTest, OnlyAAsksForInsightsAtFirstThenBFollowsAsOutcomesCome) {
  {
    NeftaRig r;
    // The delays are scripted after Start because nothing has been loaded for interstitials yet;
    // the first request comes about 3 s later and picks them up.
    r.Start();
    EXPECT_EQ(r.max->extraParameter("disable_b2b_ad_unit_ids"), "inter-a,inter-b,rewarded-a,rewarded-b");
    EXPECT_EQ(r.nefta->journal().lines()[1], "Init(nefta-app, true, false)");
    // The insights answer and the loads take a while, so each step can be seen.
    r.nefta->floorScript().Always(0.5, {0.5f, CallbackThread::Main});
    r.max->loadScript(MaxFormat::Interstitial).Always(MaxLoadOutcome::Filled(), {0.5f, CallbackThread::Main});
    // With both delays at 0.5 s the steps fall at about 3.0 s (A asks), 3.5 s (the insight arrives
    // and the load starts) and 4.0 s (the ad is there). The runs stop at about 3.1, 3.6 and 4.2 s,
    // between those steps.
    r.Run(3.1f);
    EXPECT_EQ(r.A(), AdState::LoadingWithInsights);
    EXPECT_EQ(r.B(), AdState::Idle) << "B waits for A's first outcome";
    r.Run(0.5f);
    EXPECT_EQ(r.Loads("inter-a"), 1);
    EXPECT_EQ(r.max->unitExtraParameter(MaxFormat::Interstitial, "inter-a", "sX4Ex"), "0.5000");
    // A load with a floor turns the service's own retries off, as the manager schedules the
    // retries; the default load further down leaves them on.
    EXPECT_EQ(r.max->unitExtraParameter(MaxFormat::Interstitial, "inter-a", "disable_auto_retries"), "true");
    EXPECT_EQ(r.B(), AdState::Idle);
    r.Run(0.6f);
    EXPECT_EQ(r.A(), AdState::Ready);
    EXPECT_EQ(r.B(), AdState::LoadingWithInsights) << "after A's success B asks for insights";
  }
    // While A waits for a retry, B loads by default.
    NeftaRig f;
    // The single failure goes to inter-a, which loads first. The rig's standing outcome then fills
    // inter-b.
    f.max->loadScript(MaxFormat::Interstitial).Next(MaxLoadOutcome::Failed(204, "no fill"));
    f.StartAndSetUp();
    EXPECT_EQ(f.A(), AdState::LoadingWithInsights) << "waiting for its retry";
    EXPECT_EQ(f.B(), AdState::Ready);
    // A default load carries no floor, so the parameter must be empty. A value here would mean
    // that B had gone through the insights path.
    EXPECT_EQ(f.max->unitExtraParameter(MaxFormat::Interstitial, "inter-b", "sX4Ex"), "");
    EXPECT_EQ(f.max->unitExtraParameter(MaxFormat::Interstitial, "inter-b", "disable_auto_retries"), "false");
    EXPECT_TRUE(f.h.log().Contains("MaxAdManagerNefta: Loading Interstitial inter-b as Default"));
    EXPECT_TRUE(f.h.log().Contains(base::LogLevel::Error, "MaxAdManagerNefta: Interstitial Load Failed - inter-a: no fill"));
}

TEST(MaxAdManagerNeftaTest, TheUnitWithTheStrictlyHigherRevenueIsShown) {
    // Every ordered comparison with NaN is false, so "B is higher than A" cannot hold when either
    // side is NaN, and the choice falls back to A.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double a, b;
        const char* shown;
    };
    // For 0.01 / 0.02 B is strictly higher and is shown. For 0.01 / 0.01 it is not, so a tie goes
    // to A, and both NaN rows end the same way.
    for (Row row : {Row{0.01, 0.01, "inter-a"}, Row{0.01, 0.02, "inter-b"}, Row{0.02, 0.01, "inter-a"},
                    Row{nan, 0.02, "inter-a"}, Row{0.02, nan, "inter-a"}}) {
        SCOPED_TRACE(std::to_string(row.a) + " / " + std::to_string(row.b));
        NeftaRig r;
        // The first queued fill is taken by inter-a and the second by inter-b, because A loads
        // first. Swapping these two lines would swap the revenues.
        r.max->loadScript(MaxFormat::Interstitial).Next(MaxLoadOutcome::Filled(row.a));
        r.max->loadScript(MaxFormat::Interstitial).Next(MaxLoadOutcome::Filled(row.b));
        r.StartAndSetUp();
        ASSERT_EQ(r.A(), AdState::Ready);
        ASSERT_EQ(r.B(), AdState::Ready);
        std::optional<bool> shown;
        r.manager->ShowInterstitial([&](bool s) { shown = s; });
        EXPECT_EQ(r.max->showCount(MaxFormat::Interstitial, row.shown), 1);
        const bool showedB = std::string(row.shown) == "inter-b";
        EXPECT_EQ(r.manager->InterstitialRequest(showedB)->State, AdState::Shown);
        // The revenue is cleared at the show. If it stayed, the old figure could win the next
        // comparison for a unit whose ad has been used up.
        EXPECT_EQ(r.manager->InterstitialRequest(showedB)->Revenue, 0.0) << "a new revenue decides next time";
    }
}

TEST(MaxAdManagerNeftaTest, AFailingUnitRetriesAfterTwoToSixtyFourSeconds) {
    NeftaRig r;
    r.max->loadScript(MaxFormat::Interstitial).Always(MaxLoadOutcome::Failed(204, "no fill"));
    r.StartAndSetUp();
    // The first failure happened during StartAndSetUp, about 0.2 s before measuring begins, so the
    // first gap comes out near 1.8 s. That is why the tolerance is 0.25 s.
    auto gaps = r.GapsBetweenLoads(MaxFormat::Interstitial, "inter-a", 7);
    // The wait doubles with each failure, from 2 s after the first to 64 s after the sixth, and
    // stays at 64 s after the seventh.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(gaps.size(), 7u);
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.25f) << "after failure " << i + 1;
    EXPECT_TRUE(r.h.log().Contains("MaxAdManagerNefta: Scheduling Interstitial inter-a retry in 64s"));
}

TEST(MaxAdManagerNeftaTest, AnInsightsAnswerWithoutAnInsightCountsAsAFailure) {
    NeftaRig r;
    // An empty answer gives no floor to load with. The request counts it as a failed ad, makes no
    // load and waits the usual 2 s before it asks again; the next answer is the rig's 0.5, so that
    // attempt does load.
    r.nefta->floorScript().Next(std::nullopt);
    r.StartAndSetUp();
    EXPECT_EQ(r.manager->InterstitialRequest(false)->ConsecutiveAdFails, 1);
    EXPECT_EQ(r.Loads("inter-a"), 0);
    r.Run(2.2f);
    EXPECT_EQ(r.Loads("inter-a"), 1) << "asked again after 2 s";
    EXPECT_EQ(r.A(), AdState::Ready);
    EXPECT_EQ(r.manager->InterstitialRequest(false)->ConsecutiveAdFails, 0) << "a load resets the count";
}

TEST(MaxAdManagerNeftaTest, ARetryPassesThePreviousInsightAndALoadForgetsIt) {
    NeftaRig r;
    r.max->loadScript(MaxFormat::Interstitial).Next(MaxLoadOutcome::Failed(204, "no fill"));
    r.StartAndSetUp();
    r.Run(2.2f);
    ASSERT_EQ(r.A(), AdState::Ready);
    ASSERT_EQ(r.B(), AdState::Ready);
    // Both ads have the same revenue, so the tie goes to inter-a, and that is the unit to close
    // below.
    r.manager->ShowInterstitial({});
    r.max->Close(MaxFormat::Interstitial, "inter-a");
    r.Settle();
    std::vector<std::string> previous;
    // The second argument of GetInsights is the insight of the previous attempt. The filter drops
    // requests made for other formats, which would otherwise mix into the sequence.
    for (const auto& call : r.nefta->journal().CallsTo("GetInsights"))
        if (call.args.at(0) == "Interstitial") previous.push_back(call.args.at(1));
    // A asks, fails to load and asks again with that insight; B loads by default meanwhile;
    // after A's close its next request starts afresh.
    EXPECT_EQ(previous, (std::vector<std::string>{"", "insight-1", ""}));
}

TEST(MaxAdManagerNeftaTest, TheFloorIsWrittenWithAFullStopAndFourDecimals) {
    NeftaRig r;
    // 1.23456 has five decimals, so the expected 1.2346 shows that the value is rounded and not
    // cut off, which would give 1.2345.
    r.nefta->floorScript().Always(1.23456);
    r.StartAndSetUp();
    EXPECT_EQ(r.max->unitExtraParameter(MaxFormat::Interstitial, "inter-a", "sX4Ex"), "1.2346");
    EXPECT_TRUE(r.h.log().Contains("MaxAdManagerNefta: Loading Interstitial inter-a as Optimized with floor: 1.2346"));
}

TEST(MaxAdManagerNeftaTest, ACloseFreesTheUnitBeforeTheShowCompletes) {
    NeftaRig r;
    r.StartAndSetUp();
    ASSERT_TRUE(r.manager->IsInterstitialReady());
    std::optional<AdState> stateWhenCompleted;
    // The callback samples A at the moment it runs. Checking the state after the test has settled
    // would not reveal whether the unit was freed before or after the callback.
    r.manager->ShowInterstitial([&](bool) { stateWhenCompleted = r.A(); });
    r.max->Close(MaxFormat::Interstitial, "inter-a");
    // Two single frames are enough for the close to be handled and the callback to run; the ASSERT
    // below fails if completion ever takes longer.
    r.Settle(1);
    r.Settle(1);
    ASSERT_TRUE(stateWhenCompleted.has_value());
    EXPECT_NE(*stateWhenCompleted, AdState::Shown);
    EXPECT_NE(*stateWhenCompleted, AdState::Idle) << "its next load had already started";
    r.Settle();
    EXPECT_EQ(r.A(), AdState::Ready);
}

TEST(MaxAdManagerNeftaTest, ADisplayFailureFreesTheUnitToLoadAgain) {
    NeftaRig r;
    r.StartAndSetUp();
    r.max->showScript(MaxFormat::Interstitial).Next(platform::MaxShowOutcome{platform::MaxErrorInfo{-23, "display"}});
    std::optional<bool> shown;
    r.manager->ShowInterstitial([&](bool s) { shown = s; });
    // Six frames leave room for the whole chain: the failure arrives, the callback gets false, a
    // new insight is asked for and the unit loads again.
    r.Settle(6);
    EXPECT_EQ(shown, std::optional(false));
    EXPECT_EQ(r.Loads("inter-a"), 2) << "the unit loads again";
    EXPECT_EQ(r.A(), AdState::Ready);
}

TEST(MaxAdManagerNeftaTest, InsightsAnswersFromWorkerThreadsAreHandledOnTheMainThread) {
    NeftaRig r(CallbackThread::Worker);
    r.nefta->floorScript().Always(0.5, {0.1f, CallbackThread::Worker});
    r.Start();
    // Whatever arrives between two frames must wait for the next one.
    for (int frame = 0; frame < 400; ++frame) {
        r.h.Step();
        const int loads = r.Loads("inter-a") + r.Loads("inter-b");
        const AdState a = r.A(), b = r.B();
        // The counts and states were read after the frame. Waiting here lets every pending worker
        // answer arrive with no main-thread step in between, so a handler that acted directly on
        // the worker would change one of the values compared below.
        platform::WaitForWorkerCallbacks();
        ASSERT_EQ(r.Loads("inter-a") + r.Loads("inter-b"), loads) << "frame " << frame;
        ASSERT_EQ(r.A(), a) << "frame " << frame;
        ASSERT_EQ(r.B(), b) << "frame " << frame;
    }
    EXPECT_EQ(r.A(), AdState::Ready);
    EXPECT_EQ(r.B(), AdState::Ready);
}

TEST(MaxAdManagerNeftaTest, AFailedRewardedLoadDoesNotAnswerTheAdThatPlays) {
    NeftaRig r;
    r.max->loadScript(MaxFormat::Rewarded).Always(MaxLoadOutcome::Failed(204, "no fill"));
    // The one queued fill goes to rewarded-a, and from then on the standing failure applies, so
    // rewarded-b keeps failing and retrying while A plays.
    r.max->loadScript(MaxFormat::Rewarded).Next(MaxLoadOutcome::Filled(0.01));
    r.Start();
    r.Run(6.0f);
    ASSERT_EQ(r.manager->RewardedRequest(false)->State, AdState::Ready);
    std::vector<RewardedAdResult> results;
    r.manager->ShowRewardedAd([&](RewardedAdResult res) { results.push_back(res); });
    // Three seconds cover B's first retry, due 2 s after its first failure. The plain MaxAdManager
    // would answer the playing ad with FailedToLoad in this situation; here the callback must stay
    // silent until the ad closes.
    r.Run(3.0f);
    EXPECT_GE(r.max->loadCount(MaxFormat::Rewarded, "rewarded-b"), 2) << "B failed again while A played";
    EXPECT_TRUE(results.empty());
    r.max->Close(MaxFormat::Rewarded, "rewarded-a");
    r.Settle();
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Cancelled});
}

TEST(MaxAdManagerNeftaTest, RewardedUnitsFollowTheSameRules) {
    NeftaRig r;
    r.max->loadScript(MaxFormat::Rewarded).Next(MaxLoadOutcome::Filled(0.01));
    r.max->loadScript(MaxFormat::Rewarded).Next(MaxLoadOutcome::Filled(0.03));
    r.Start();
    std::vector<RewardedAdResult> results;
    // This show comes before the rewarded set-up, so it is answered within the call and nothing
    // plays.
    r.manager->ShowRewardedAd([&](RewardedAdResult res) { results.push_back(res); });
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::NotInitialized}) << "before its set-up";
    r.Run(6.0f);
    ASSERT_EQ(r.manager->RewardedRequest(true)->State, AdState::Ready);
    results.clear();
    r.manager->ShowRewardedAd([&](RewardedAdResult res) { results.push_back(res); });
    EXPECT_EQ(r.max->showCount(MaxFormat::Rewarded, "rewarded-b"), 1);
    // The reward must come before the close: the close settles the result, and without a reward it
    // would be Cancelled.
    r.max->GrantReward("rewarded-b");
    r.max->Close(MaxFormat::Rewarded, "rewarded-b");
    r.Settle();
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});
    EXPECT_NE(r.manager->RewardedRequest(true)->State, AdState::Shown);
}

}  // namespace

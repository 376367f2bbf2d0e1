/*
 * Checks the three-level interstitial waterfall of MaxAdManagerW3. A pass loads high, falls to
 * medium and then to main on failures, and stops at the first level that fills; a show then takes
 * the highest level that is ready. A close or a display failure starts a new pass at high, while a
 * pass in which all three fail is repeated after a growing wait. The tests read the order of loads
 * from the service's journal, which keeps the calls of all three units in one sequence.
 */
#include <gtest/gtest.h>

#include "game/ads/MaxAdManagerW3.h"
#include "tests/game/ads/MaxTestRig.h"

using game::MaxAdManagerW3;
using platform::CallbackThread;
using platform::MaxFormat;
using platform::MaxLoadOutcome;
using Level = MaxAdManagerW3::InterstitialAdLevel;
using LoadState = game::AbstractAdManager::LoadState;

namespace {

using W3Rig = testkit::MaxRigOf<MaxAdManagerW3>;

// Shared by the scripts below. Queued once it fails a single level, so the pass goes on to the
// next; set as the standing outcome it fails whole passes.
const MaxLoadOutcome kNoFill = MaxLoadOutcome::Failed(204, "no fill");

// Load counts are kept per unit and cannot show the order between units, so this collects the
// first argument of each LoadInterstitial call in journal order.
std::vector<std::string> InterstitialLoads(const W3Rig& r) {
    std::vector<std::string> units;
    for (const auto& call : r.max->journal().CallsTo("LoadInterstitial")) units.push_back(call.args.at(0));
    return units;
}

TEST(MaxAdManagerW3Test, StartsWithItsUnitListAndTheConsentPlatformsAnswer) {
    W3Rig r;
    // Consent that is required but not yet given must reach the service as false, as checked
    // below.
    r.consent->SetState(platform::ConsentStatus::Required);
    r.Start();
    // The list has the three interstitial units and leaves out banner and rewarded, while the
    // start-up list further down has all five.
    EXPECT_EQ(r.max->extraParameter("disable_b2b_ad_unit_ids"), "inter-high,inter-medium,inter-main");
    EXPECT_EQ(r.max->initializedWithAdUnits(),
              (std::vector<std::string>{"banner-unit", "rewarded-a", "inter-high", "inter-medium", "inter-main"}));
    EXPECT_EQ(r.max->journal().CallsTo("SetHasUserConsent").at(0).args, std::vector<std::string>{"false"});
    EXPECT_EQ(r.max->unitExtraParameter(MaxFormat::Interstitial, "inter-medium", "disable_auto_retries"), "true");
    EXPECT_EQ(r.manager->InterstitialAdUnitIdForAmazon(), "inter-main");
}

TEST(MaxAdManagerW3Test, TheStartUpAnswerFromAWorkerIsHandledOnTheMainThread) {
    W3Rig r(CallbackThread::Worker);
    int initialized = 0;
    r.manager->Initialized.AddListener([&] { ++initialized; });
    // Init is called directly because the rig's Start would also settle, and the moment before the
    // first main-thread frame could not be seen.
    r.manager->Init(platform::MaxBannerPosition::BottomCenter, true, true, std::nullopt, {}, false);
    platform::WaitForWorkerCallbacks();
    // The worker has answered by now, but the main thread has not stepped, so neither the event
    // nor a load may have happened.
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(r.max->journal().Count("LoadInterstitial"), 0u);
    r.Settle();
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(InterstitialLoads(r), std::vector<std::string>{"inter-high"}) << "no waits between the formats";
}

TEST(MaxAdManagerW3Test, FailuresFallThroughTheLevelsAndAShowTakesTheHighestReady) {
    W3Rig r;
    // One failure is queued: high takes it, and medium gets the rig's standing fill, so main is
    // not asked at all.
    r.max->loadScript(MaxFormat::Interstitial).Next(kNoFill);
    r.Start();
    r.Settle();
    EXPECT_EQ(InterstitialLoads(r), (std::vector<std::string>{"inter-high", "inter-medium"}));
    EXPECT_EQ(r.manager->LevelState(Level::Medium), LoadState::Loaded);
    r.Run(5.0f);
    EXPECT_EQ(InterstitialLoads(r).size(), 2u) << "no other level loads while an ad waits";
    std::optional<bool> shown;
    r.manager->ShowInterstitial([&](bool s) { shown = s; });
    EXPECT_TRUE(r.h.log().Contains("MaxAdManager --> ShowInterstitial() --> Interstitial Not Ready for : High = inter-high!"));
    EXPECT_EQ(r.max->showCount(MaxFormat::Interstitial, "inter-medium"), 1);
    r.max->Close(MaxFormat::Interstitial, "inter-medium");
    r.Settle();
    EXPECT_EQ(shown, std::optional(true));
    EXPECT_EQ(InterstitialLoads(r).back(), "inter-high") << "after a close a new pass starts at high";

    r.Settle();
    // No failure is queued for this pass, so high itself fills and is the ad that fails to
    // display.
    ASSERT_TRUE(r.manager->IsInterstitialReady());
    const std::size_t loads = InterstitialLoads(r).size();
    r.max->showScript(MaxFormat::Interstitial).Next(platform::MaxShowOutcome{platform::MaxErrorInfo{-1, "display"}});
    shown.reset();
    r.manager->ShowInterstitial([&](bool s) { shown = s; });
    r.Settle();
    EXPECT_EQ(shown, std::optional(false)) << "a display failure completes with false";
    ASSERT_EQ(InterstitialLoads(r).size(), loads + 1);
    EXPECT_EQ(InterstitialLoads(r).back(), "inter-high") << "and starts a new pass at high";
}

TEST(MaxAdManagerW3Test, AnAdOnTheMainLevelIsShownWhenTheHigherOnesFailed) {
    W3Rig r;
    // Two failures use up high and medium, which leaves the standing fill for main.
    r.max->loadScript(MaxFormat::Interstitial).Next(kNoFill);
    r.max->loadScript(MaxFormat::Interstitial).Next(kNoFill);
    r.Start();
    r.Settle();
    ASSERT_EQ(r.manager->LevelState(Level::Main), LoadState::Loaded);
    EXPECT_TRUE(r.manager->IsInterstitialReady());
    r.manager->ShowInterstitial({});
    EXPECT_TRUE(r.h.log().Contains("MaxAdManager --> ShowInterstitial() --> Interstitial Not Ready for : Medium = inter-medium!"));
    EXPECT_EQ(r.max->showCount(MaxFormat::Interstitial, "inter-main"), 1);
}

TEST(MaxAdManagerW3Test, AFailedPassWaitsTwoToSixtyFourSecondsAndALoadResetsTheCount) {
    W3Rig r;
    r.max->loadScript(MaxFormat::Interstitial).Always(kNoFill);
    r.Start();
    r.Settle();
    EXPECT_EQ(InterstitialLoads(r), (std::vector<std::string>{"inter-high", "inter-medium", "inter-main"}));
    // Every pass starts with one load of inter-high, so the gaps between those loads are the waits
    // between passes.
    auto gaps = r.GapsBetweenLoads(MaxFormat::Interstitial, "inter-high", 7, [&](int n) {
        // The callback runs after the seventh repeated load of high has been made with its
        // failure, so the switch to fills reaches the levels below it first.
        if (n == 7) r.max->loadScript(MaxFormat::Interstitial).Always(MaxLoadOutcome::Filled());
    });
    ASSERT_EQ(gaps.size(), 7u);
    // The wait is 2 s after the first failed pass, doubles up to 64 s after the sixth and stays
    // there.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(gaps[i], expected[i], 0.25f) << "before pass " << i + 2;
    r.Settle();
    // The fourth pass: high was already scripted to fail, medium loads.
    EXPECT_EQ(r.manager->LevelState(Level::Medium), LoadState::Loaded);
    // From here every load fails again, so the pass started by the close fails as a whole and
    // needs a retry.
    r.max->loadScript(MaxFormat::Interstitial).Always(kNoFill);
    r.manager->ShowInterstitial({});
    r.max->Close(MaxFormat::Interstitial, "inter-medium");
    r.Settle();
    const int before = r.max->loadCount(MaxFormat::Interstitial, "inter-high");
    // 2.2 s is just past the shortest wait. Had the fill not reset the count, the next pass would
    // come after 64 s and no further load would be seen here.
    r.Run(2.2f);
    EXPECT_EQ(r.max->loadCount(MaxFormat::Interstitial, "inter-high"), before + 1) << "the count started again";
}

TEST(MaxAdManagerW3Test, AHighLoadIsRefusedWhileAPassRunsAndAnEmptyHighIdEndsEveryShow) {
    // The ad waiting on a level expires: the show fails and the marked pass refuses a new one.
    struct Row {
        Level level;
        const char* unit;
        std::vector<std::string> loads;
    };
    for (const Row& row : {Row{Level::High, "inter-high", {"inter-high"}},
                           Row{Level::Medium, "inter-medium", {"inter-high", "inter-medium"}}}) {
        SCOPED_TRACE(row.unit);
        W3Rig r;
        if (row.level == Level::Medium) r.max->loadScript(MaxFormat::Interstitial).Next(kNoFill);
        r.Start();
        r.Settle();
        ASSERT_EQ(r.manager->LevelState(row.level), LoadState::Loaded);
        // Expiry takes the ad away without a close or a failure event from a show, so nothing
        // tells the manager that the pass is over.
        r.max->Expire(MaxFormat::Interstitial, row.unit);
        std::optional<bool> shown;
        r.manager->ShowInterstitial([&](bool s) { shown = s; });
        // Checked before any frame is stepped: with no level ready, the callback gets false within
        // the call.
        EXPECT_EQ(shown, std::optional(false));
        r.Settle();
        EXPECT_EQ(InterstitialLoads(r), row.loads) << "the pass is still marked";
    }
    W3Rig r;
    // The id is cleared before Start, so the first pass already finds no high unit; it logs this
    // and loads nothing.
    r.settings->_maxIosInterstitialAdHighUnitId.clear();
    r.Start();
    r.Settle();
    EXPECT_TRUE(r.h.log().Contains("MaxAdManager --> LoadInterstitial() --> MaxInterstitialAdUnitId is : !"));
    // The ad is loaded straight through the service, past the manager's levels, so that something
    // is ready. The show is still refused because the high id is checked first.
    r.max->LoadInterstitial("inter-medium");
    r.Settle();
    ASSERT_TRUE(r.manager->IsInterstitialReady());
    std::optional<bool> shown;
    r.manager->ShowInterstitial([&](bool s) { shown = s; });
    EXPECT_EQ(shown, std::optional(false));
    EXPECT_EQ(r.max->showCount(MaxFormat::Interstitial, "inter-medium"), 0);
}

}  // namespace

// The ad services' stand-ins: loads answer as scripted, on the scripted thread and after the
// scripted delay of frame time; shown ads wait for the test to close, reward, pay or click them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <atomic>

#include "base/MainQueue.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdBidding.h"
#include "platform/standins/StandInAdMob.h"
#include "platform/standins/StandInDebugOptions.h"
#include "platform/standins/StandInMax.h"
#include "testkit/core/EngineHarness.h"

using namespace platform;

namespace {

class AdStandInTest : public testing::Test {
protected:
    testkit::EngineHarness h;
    // Steps one frame and waits for what it handed to worker threads.
    void Settle(float seconds = 0.0f) {
        if (seconds > 0.0f) h.Advance(seconds);
        h.Step();
        WaitForWorkerCallbacks();
    }
};

TEST_F(AdStandInTest, AdMobStartsAfterItsDelayAndKeepsItsConfiguration) {
    auto& ads = Services::Install<StandInAdMob>();
    ads.SetiOSAppPauseOnBackground(true);
    ads.SetRequestConfiguration({TagForChildDirectedTreatment::Unspecified, {"ID1"}});
    bool started = false;
    ads.Initialize([&] { started = true; });
    EXPECT_FALSE(started) << "never inside the call";
    h.Advance(0.05f);
    EXPECT_FALSE(started);
    h.Advance(0.1f);
    EXPECT_TRUE(started);
    EXPECT_TRUE(ads.initialized());
    EXPECT_TRUE(ads.pauseOnBackground());
    EXPECT_EQ(ads.GetRequestConfiguration().testDeviceIds, std::vector<std::string>{"ID1"});
    EXPECT_THAT(ads.journal().lines(), testing::ElementsAre("SetiOSAppPauseOnBackground(true)",
                                                           "SetRequestConfiguration(Unspecified, ID1)", "Initialize()"));
}

TEST_F(AdStandInTest, AnInterstitialLoadsOnItsThreadOpensWhenShownAndClosesWhenTheTestSaysSo) {
    auto& ads = Services::Install<StandInAdMob>();
    ads.loadScript(AdFormat::Interstitial).Next(AdLoadOutcome::Failed(3, "No fill"), {0.0f, CallbackThread::Worker});
    std::atomic<bool> failedOnMain{true};
    std::optional<AdError> error;
    ads.LoadInterstitialAd("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> e) {
        failedOnMain = base::MainQueue::Instance().IsMainThread();
        error = e;
        EXPECT_EQ(ad, nullptr);
    });
    Settle();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "No fill");
    EXPECT_FALSE(failedOnMain) << "a worker answer";

    std::shared_ptr<InterstitialAd> loaded;
    ads.LoadInterstitialAd("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { loaded = ad; });
    h.Advance(0.45f);
    EXPECT_EQ(loaded, nullptr) << "the standing load takes half a second";
    h.Advance(0.1f);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->adUnitId(), "unit");
    EXPECT_TRUE(loaded->CanShowAd());
    std::vector<std::string> seen;
    loaded->OnAdFullScreenContentOpened.Add([&] { seen.push_back("opened"); });
    loaded->OnAdImpressionRecorded.Add([&] { seen.push_back("impression"); });
    loaded->OnAdFullScreenContentClosed.Add([&] { seen.push_back("closed"); });
    loaded->OnAdPaid.Add([&](AdValue v) { seen.push_back("paid " + std::to_string(v.value) + " " + v.currencyCode); });
    loaded->Show();
    EXPECT_TRUE(seen.empty());
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression"}));
    EXPECT_FALSE(loaded->CanShowAd()) << "an ad shows once";
    auto shown = ads.lastShown(AdFormat::Interstitial);
    ASSERT_NE(shown, nullptr);
    h.Advance(5.0f);
    EXPECT_EQ(seen.size(), 2u) << "nothing closes by itself";
    shown->Pay({1500000, "EUR"}, {0.0f, CallbackThread::Worker});
    shown->Close({0.2f, CallbackThread::Main});
    Settle();
    Settle(0.25f);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "impression", "paid 1500000 EUR", "closed"}));
}

TEST_F(AdStandInTest, AFullScreenAdThatCannotShowOrIsScriptedToFailReportsAFailedShow) {
    auto& ads = Services::Install<StandInAdMob>();
    std::vector<std::shared_ptr<AppOpenAd>> loaded;
    for (int i = 0; i < 2; ++i)
        ads.LoadAppOpenAd("open", {}, [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) { loaded.push_back(ad); });
    Settle(0.6f);
    ASSERT_EQ(loaded.size(), 2u);
    std::vector<std::string> failures;
    for (auto& ad : loaded) ad->OnAdFullScreenContentFailed.Add([&](AdError e) { failures.push_back(e.message); });
    ads.appOpenAds()[0]->Expire();
    EXPECT_FALSE(loaded[0]->CanShowAd());
    loaded[0]->Show();
    ads.showScript(AdFormat::AppOpen).Next(AdShowOutcome{AdError{1, "Internal error"}});
    loaded[1]->Show();
    Settle();
    EXPECT_EQ(failures, (std::vector<std::string>{"The ad can no longer be shown.", "Internal error"}));
}

TEST_F(AdStandInTest, ARewardedAdRewardsThroughItsShowCallbackAndTheAppsServicePlaysByItself) {
    auto& ads = Services::Install<StandInAdMob>();
    std::shared_ptr<RewardedAd> ad;
    ads.LoadRewardedAd("r", {}, [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
    Settle(0.6f);
    ASSERT_NE(ad, nullptr);
    std::optional<Reward> reward;
    ad->Show([&](Reward r) { reward = r; });
    ads.lastShownRewarded()->GrantReward({20.0, "bulbs"}, {0.0f, CallbackThread::Worker});
    Settle();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->amount, 20.0);
    EXPECT_EQ(reward->type, "bulbs");

    auto played = std::static_pointer_cast<StandInAdMob>(AdMob::MakeDefault());
    Services::Bind<AdMob>(played);
    std::shared_ptr<RewardedAd> auto_;
    played->LoadRewardedAd("r", {}, [&](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { auto_ = a; });
    Settle(0.6f);
    ASSERT_NE(auto_, nullptr);
    bool closed = false, rewarded = false;
    auto_->OnAdFullScreenContentClosed.Add([&] { closed = true; });
    auto_->Show([&](Reward) { rewarded = true; });
    Settle(0.9f);
    EXPECT_FALSE(closed);
    Settle(0.2f);
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(closed);
}

TEST_F(AdStandInTest, ABannerViewLoadsAsScriptedAndReportsClicksAndRevenue) {
    auto& ads = Services::Install<StandInAdMob>();
    ads.loadScript(AdFormat::Banner).Next(AdLoadOutcome::Failed(2, "Network error"), {1.0f, CallbackThread::Main});
    auto view = ads.CreateBannerView("b", AdSize::AnchoredAdaptive(1080), AdPosition::Bottom);
    std::vector<std::string> seen;
    view->OnBannerAdLoaded.Add([&] { seen.push_back("loaded"); });
    view->OnBannerAdLoadFailed.Add([&](AdError e) { seen.push_back("failed " + e.message); });
    view->OnAdClicked.Add([&] { seen.push_back("clicked"); });
    view->LoadAd({});
    Settle(1.05f);
    view->LoadAd({});
    Settle(0.55f);
    auto fake = ads.banners().at(0);
    EXPECT_TRUE(fake->loaded());
    EXPECT_EQ(fake->loadCount(), 2);
    EXPECT_EQ(fake->position(), AdPosition::Bottom);
    EXPECT_TRUE(fake->size().anchoredAdaptive);
    EXPECT_EQ(fake->size().width, 1080);
    view->Hide();
    EXPECT_FALSE(fake->visible());
    view->Show();
    EXPECT_TRUE(fake->visible());
    fake->Click();
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"failed Network error", "loaded", "clicked"}));
    view->Destroy();
    EXPECT_TRUE(fake->destroyed());
    EXPECT_FALSE(fake->visible());
}

TEST_F(AdStandInTest, PreloadingFillsTheBufferAndRefillsAfterEachDequeue) {
    auto& ads = Services::Install<StandInAdMob>();
    std::vector<std::string> seen;
    PreloadCallbacks callbacks{[&](const std::string& id, const ResponseInfo&) { seen.push_back("available " + id); },
                               [&](const std::string& id, const AdError& e) { seen.push_back("failed " + id + " " + e.message); },
                               [&](const std::string& id) { seen.push_back("exhausted " + id); }};
    ads.loadScript(AdFormat::Interstitial).Next(AdLoadOutcome::Filled());
    ads.loadScript(AdFormat::Interstitial).Next(AdLoadOutcome::Failed(3, "No fill"));
    ads.StartInterstitialPreload("unit", {"unit", {}, 2}, callbacks);
    EXPECT_FALSE(ads.IsInterstitialAdAvailable("unit"));
    Settle(0.1f);
    EXPECT_EQ(ads.preloadedCount("unit"), 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"available unit", "failed unit No fill"}));
    EXPECT_TRUE(ads.IsInterstitialAdAvailable("unit"));
    EXPECT_FALSE(ads.IsRewardedAdAvailable("other"));
    auto first = ads.DequeueInterstitialAd("unit");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ads.DequeueInterstitialAd("unit"), nullptr);
    Settle();
    EXPECT_EQ(seen.back(), "exhausted unit");
    Settle(0.6f);
    EXPECT_EQ(ads.preloadedCount("unit"), 2) << "the dequeue refilled the whole buffer";
}

// A load still on its way counts toward the buffer: a dequeue meanwhile asks only for the rest.
TEST_F(AdStandInTest, ADequeueWhileALoadIsOnItsWayDoesNotOverfillTheBuffer) {
    auto& ads = Services::Install<StandInAdMob>();
    ads.loadScript(AdFormat::Rewarded).Next(AdLoadOutcome::Filled(), {0.1f});
    ads.loadScript(AdFormat::Rewarded).Next(AdLoadOutcome::Filled(), {2.0f});
    ads.StartRewardedPreload("unit", {"unit", {}, 2}, {});
    Settle(0.2f);
    ASSERT_EQ(ads.preloadedCount("unit"), 1);
    ASSERT_NE(ads.DequeueRewardedAd("unit"), nullptr);
    Settle(3.0f);
    Settle();
    EXPECT_EQ(ads.preloadedCount("unit"), 2) << "one refill for the dequeued ad, none for the one on its way";
}

TEST_F(AdStandInTest, AppStateChangesComeOnTheServicesThreadAndItsExecutorRunsOnTheMainThread) {
    auto& ads = Services::Install<StandInAdMob>();
    std::atomic<bool> onMain{true};
    std::atomic<int> state{-1};
    ads.AppStateChanged.Add([&](AppState s) {
        onMain = base::MainQueue::Instance().IsMainThread();
        state = static_cast<int>(s);
    });
    ads.SetAppState(AppState::Background);
    Settle();
    EXPECT_EQ(state, static_cast<int>(AppState::Background));
    EXPECT_FALSE(onMain);
    bool ran = false, ranOnMain = false;
    ads.RunOnMainThread([&] {
        ran = true;
        ranOnMain = base::MainQueue::Instance().IsMainThread();
    });
    EXPECT_FALSE(ran) << "in a later frame";
    h.Step();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ranOnMain);
}

TEST_F(AdStandInTest, ImmersiveAdsAndTheInspectorAnswerAsScripted) {
    auto& ads = Services::Install<StandInAdMob>();
    bool ready = false;
    ads.InitializeImmersiveAds([&] { ready = true; });
    Settle(0.15f);
    EXPECT_TRUE(ready);
    auto loader = ads.CreateImmersiveAdLoader({"imm", ImmersiveAdKind::Canvas, 6, 5, true});
    std::shared_ptr<ImmersiveAd> ad;
    int failures = 0;
    loader->OnAdLoaded.Add([&](std::shared_ptr<ImmersiveAd> a) { ad = a; });
    loader->OnAdFailedToLoad.Add([&](AdError) { ++failures; });
    ads.loadScript(AdFormat::Immersive).Next(AdLoadOutcome::Failed(3, "No fill"));
    loader->LoadAd({});
    loader->LoadAd({});
    Settle(0.6f);
    EXPECT_EQ(failures, 1);
    ASSERT_NE(ad, nullptr);
    ad->Place({7, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 15, 0, 0, 0, 1});
    ad->Show();
    auto fake = ads.immersiveLoaders().at(0)->lastAd();
    EXPECT_TRUE(fake->shown());
    EXPECT_EQ(fake->placement().parentInstanceId, 7);
    EXPECT_EQ(fake->placement().rotationZ, 15.0f);
    EXPECT_EQ(ads.immersiveLoaders().at(0)->spec().aspectWidth, 6);

    std::vector<std::optional<AdError>> closes;
    ads.inspectorScript().Next(AdError{1, "Inspector failed"});
    ads.OpenAdInspector([&](std::optional<AdError> e) { closes.push_back(e); });
    ads.OpenAdInspector([&](std::optional<AdError> e) { closes.push_back(e); });
    Settle();
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[0]->message, "Inspector failed");
    EXPECT_FALSE(closes[1]);
}

TEST_F(AdStandInTest, MaxStartsWithItsFlagsAndServesInterstitialAndRewardedUnits) {
    auto& max = Services::Install<StandInMax>();
    std::atomic<int> started{0};
    max.OnSdkInitializedEvent.Add([&](MaxSdkConfiguration) { ++started; });
    max.SetHasUserConsent(true);
    max.SetDoNotSell(true);
    max.SetCreativeDebuggerEnabled(false);
    max.SetExtraParameter("disable_b2b_ad_unit_ids", "a,b");
    max.InitializeSdk();
    EXPECT_FALSE(max.IsInitialized());
    Settle(0.15f);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(max.IsInitialized());
    EXPECT_TRUE(max.hasUserConsent());
    EXPECT_TRUE(max.doNotSell());
    EXPECT_FALSE(max.creativeDebuggerEnabled());
    EXPECT_EQ(max.extraParameter("disable_b2b_ad_unit_ids"), "a,b");

    std::vector<std::string> seen;
    max.Interstitial.OnAdLoadedEvent.Add([&](std::string u, MaxAdInfo i) { seen.push_back("loaded " + u + " " + i.networkName); });
    max.Interstitial.OnAdLoadFailedEvent.Add([&](std::string u, MaxErrorInfo e) { seen.push_back("failed " + u + " " + e.message); });
    max.Interstitial.OnAdDisplayedEvent.Add([&](std::string u, MaxAdInfo) { seen.push_back("displayed " + u); });
    max.Interstitial.OnAdDisplayFailedEvent.Add([&](std::string u, MaxErrorInfo, MaxAdInfo) { seen.push_back("display failed " + u); });
    max.Interstitial.OnAdHiddenEvent.Add([&](std::string u, MaxAdInfo) { seen.push_back("hidden " + u); });
    max.Interstitial.OnAdRevenuePaidEvent.Add([&](std::string u, MaxAdInfo i) { seen.push_back("paid " + u + " " + std::to_string(i.revenue)); });
    max.loadScript(MaxFormat::Interstitial).Next(MaxLoadOutcome::Failed(204, "No fill"), {0.0f, CallbackThread::Worker});
    max.LoadInterstitial("i");
    Settle();
    max.ShowInterstitial("i");
    Settle();
    max.LoadInterstitial("i");
    max.LoadInterstitial("i");
    Settle(0.55f);
    EXPECT_EQ(max.loadCount(MaxFormat::Interstitial, "i"), 2) << "a load in flight is not asked twice";
    EXPECT_TRUE(max.IsInterstitialReady("i"));
    max.ShowInterstitial("i");
    EXPECT_FALSE(max.IsInterstitialReady("i"));
    Settle();
    max.PayRevenue(MaxFormat::Interstitial, "i", 0.25);
    max.Close(MaxFormat::Interstitial, "i");
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"failed i No fill", "display failed i", "loaded i StandInNetwork", "displayed i",
                                              "paid i 0.250000", "hidden i"}));

    std::vector<std::string> rewarded;
    max.Rewarded.OnAdReceivedRewardEvent.Add([&](std::string u, MaxReward r, MaxAdInfo) {
        rewarded.push_back("reward " + u + " " + r.label);
    });
    max.Rewarded.OnAdHiddenEvent.Add([&](std::string u, MaxAdInfo) { rewarded.push_back("hidden " + u); });
    max.SetRewardedAdExtraParameter("r", "sX4Ex", "0.5000");
    max.LoadRewardedAd("r");
    Settle(0.55f);
    max.ShowRewardedAd("r");
    max.GrantReward("r");
    max.Close(MaxFormat::Rewarded, "r", {0.1f, CallbackThread::Worker});
    Settle();
    Settle(0.15f);
    EXPECT_EQ(rewarded, (std::vector<std::string>{"reward r coins", "hidden r"}));
    EXPECT_EQ(max.unitExtraParameter(MaxFormat::Rewarded, "r", "sX4Ex"), "0.5000");
}

TEST_F(AdStandInTest, AMaxBannerLoadsWhenCreatedAndKeepsItsLookAndLocalParameters) {
    auto& max = Services::Install<StandInMax>();
    int loaded = 0;
    max.Banner.OnAdLoadedEvent.Add([&](std::string, MaxAdInfo) { ++loaded; });
    max.CreateBanner("b", MaxBannerPosition::BottomCenter);
    max.SetBannerBackgroundColor("b", {1, 1, 1, 0});
    max.SetBannerPlacement("b", "MY_BANNER_PLACEMENT");
    max.SetBannerLocalExtraParameter("b", "amazon_ad_response", AmazonAdResponse{"slot", "bid"});
    Settle(0.55f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(max.bannerCreated("b"));
    EXPECT_FALSE(max.bannerVisible("b")) << "a MAX banner shows only when asked";
    max.ShowBanner("b");
    EXPECT_TRUE(max.bannerVisible("b"));
    EXPECT_EQ(max.bannerBackgroundColor("b"), std::optional(MaxColor{1, 1, 1, 0}));
    EXPECT_EQ(max.bannerPlacement("b"), "MY_BANNER_PLACEMENT");
    EXPECT_EQ(max.bannerPosition("b"), std::optional(MaxBannerPosition::BottomCenter));
    auto bid = std::any_cast<AmazonAdResponse>(max.unitLocalExtraParameter(MaxFormat::Banner, "b", "amazon_ad_response"));
    EXPECT_EQ(bid.bidInfo, "bid");
    max.DestroyBanner("b");
    EXPECT_FALSE(max.bannerCreated("b"));
}

TEST_F(AdStandInTest, AmazonStartsAfterItsDelayAndAnswersBidsAsScripted) {
    auto& amazon = Services::Install<StandInAmazonAds>();
    amazon.SetStartDelay(2.0f);
    amazon.Initialize("app");
    amazon.SetMRAIDPolicy(AmazonMraidPolicy::Custom);
    amazon.SetAdNetworkInfo(AmazonMediationNetwork::Max);
    amazon.SetMRAIDSupportedVersions({"1.0", "2.0", "3.0"});
    h.Advance(1.9f);
    EXPECT_FALSE(amazon.IsInitialized());
    h.Advance(0.2f);
    EXPECT_TRUE(amazon.IsInitialized());
    EXPECT_EQ(amazon.appId(), "app");
    amazon.bidScript().Next(AmazonBidOutcome{AmazonAdError{1, "no bid"}});
    std::vector<std::string> answers;
    auto banner = amazon.CreateBannerRequest(320, 50, "slot-b");
    banner->onFailure = [&](AmazonAdError e) { answers.push_back("error " + e.message); };
    banner->onSuccess = [&](AmazonAdResponse r) { answers.push_back("bid " + r.slotId); };
    auto video = amazon.CreateVideoRequest(320, 480, "slot-v");
    video->onSuccess = [&](AmazonAdResponse r) { answers.push_back("bid " + r.slotId); };
    banner->LoadAd();
    video->LoadAd();
    Settle(0.35f);
    EXPECT_EQ(answers, (std::vector<std::string>{"error no bid", "bid slot-v"}));
    amazon.EnableTesting(true);
    amazon.EnableLogging(true);
    EXPECT_TRUE(amazon.testing());
    EXPECT_TRUE(amazon.logging());
    EXPECT_EQ(amazon.journal().Count("CreateVideoRequest"), 1u);
}

TEST_F(AdStandInTest, InsightsAnswerWithAFloorOfTheAskedKindOrWithNone) {
    auto& nefta = Services::Install<StandInNefta>();
    nefta.floorScript().Next(std::nullopt);
    std::vector<NeftaInsights> answers;
    nefta.GetInsights(NeftaAdKind::Interstitial, std::nullopt, [&](NeftaInsights i) { answers.push_back(i); }, 5);
    nefta.GetInsights(NeftaAdKind::Rewarded, std::nullopt, [&](NeftaInsights i) { answers.push_back(i); }, 5);
    Settle(0.25f);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].interstitial);
    EXPECT_FALSE(answers[1].interstitial);
    ASSERT_TRUE(answers[1].rewarded);
    EXPECT_EQ(answers[1].rewarded->floorPrice, 0.5);
    nefta.OnExternalMediationRequest(NeftaAdKind::Rewarded, "r", answers[1].rewarded, -1);
    EXPECT_EQ(nefta.journal().CallsTo("OnExternalMediationRequest").at(0).args.at(3), "-1");
}

TEST_F(AdStandInTest, TheDebugPanelRunsThePickedOption) {
    auto& panel = Services::Install<StandInDebugOptions>();
    int runs = 0;
    panel.AddOption({"Admob", "Enable Admob Ad Inspector", [&] { ++runs; }});
    panel.AddOption({"Admob", "Enable Admob Ad Inspector", [&] { runs += 10; }});
    EXPECT_EQ(panel.options().size(), 1u);
    EXPECT_TRUE(panel.Pick("Admob", "Enable Admob Ad Inspector"));
    EXPECT_FALSE(panel.Pick("Other", "Enable Admob Ad Inspector"));
    EXPECT_EQ(runs, 10);
}

}  // namespace

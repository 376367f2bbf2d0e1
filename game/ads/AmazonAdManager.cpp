/*
 * Asks Amazon for one bid per format and passes the outcome to MAX before MAX creates or loads its
 * own ad. Init waits for Amazon to start and then issues the requests whose slots are configured.
 * Success and failure take the same road: the answer moves to the main thread, is set as a local
 * extra parameter on the MAX unit, and the MAX call follows. For the two video formats a flag
 * limits the bid to the first request; later requests go straight to MAX.
 */
#include "game/ads/AmazonAdManager.h"

#include <exception>

#include "base/Log.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerMaxAdmob.h"
#include "game/ads/AdManagerSettings.h"
#include "game/core/AbstractAdManager.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Max.h"
#include "platform/Services.h"

namespace game {

namespace {
// Block rules are looked up under the "amazonaps" network; the type is "all" for the whole network
// or the name of one format.
bool Blocked(const char* type) { return AdBlockHelper::IsAdTypeBlocked("amazonaps", type, 0); }

// May be null. The slot helpers below then return an empty id, which the rest of the code treats
// as a format that is not configured.
const AdManagerSettings* Settings() { return AbstractAdManager::ADManagerSettings().get(); }
std::string BannerSlotId() { return Settings() ? Settings()->AmazonBannerSlotId() : std::string{}; }
std::string InterstitialSlotId() { return Settings() ? Settings()->AmazonVideoInterstitialSlotId() : std::string{}; }
std::string RewardedSlotId() { return Settings() ? Settings()->AmazonRewardedVideoSlotId() : std::string{}; }

platform::Max& Max() { return platform::Services::Get<platform::Max>(); }

// Runs one bid request's work; an error ends that request only.
template <class F>
void Guarded(const char* what, F work) {
    // Covers only what runs during the request call itself. The answers are posted and run later,
    // outside this try block.
    try {
        work();
    } catch (const std::exception& e) {
        base::Log::Error(std::string("AmazonAdManager --> ") + what + "() --> " + e.what());
    }
}
}  // namespace

// Once Init has stored the shared instance, that one is used; before then the call falls back to
// the service registry.
platform::AmazonAds& AmazonAdManager::Sdk() const {
    if (sdk_) return *sdk_;
    return platform::Services::Get<platform::AmazonAds>();
}

// Wraps work so that it can be called from another thread. The answer and the work are copied into
// the posted action, since the callback has returned by the time it runs, and self is tested there
// because the component may have gone in between.
template <class Arg>
std::function<void(Arg)> AmazonAdManager::OnMain(std::function<void(AmazonAdManager&, const Arg&)> work) {
    Ref<AmazonAdManager> self = this;
    return [self, work = std::move(work)](Arg arg) {
        ThreadDispatcher::AddAction([self, work, arg] {
            if (self) work(*self, arg);
        });
    };
}

base::Task<bool> AmazonAdManager::Init(bool initializeBannerView, bool initializeInterstitial) {
    const std::string appId = Settings() ? Settings()->AmazonAppId() : std::string{};
    // Tested before the service is touched, so a blocked or unconfigured network is never started.
    if (Blocked("all") || appId.empty()) co_return false;
    // Holding a shared pointer keeps the service alive across the waits below, and every poll asks
    // the same instance.
    sdk_ = platform::Services::Shared<platform::AmazonAds>();
    Sdk().Initialize(appId);
    Sdk().SetMRAIDPolicy(platform::AmazonMraidPolicy::Custom);
    Sdk().SetAdNetworkInfo(platform::AmazonMediationNetwork::Max);
    Sdk().SetMRAIDSupportedVersions({"1.0", "2.0", "3.0"});
    while (!Sdk().IsInitialized()) co_await base::Delay(kStartPollMilliseconds, lifeToken());
    // Reached only after the service reports that it has started. Rewarded depends on its slot
    // alone, while banner and interstitial also need their flag from the caller.
    if (!RewardedSlotId().empty()) RequestRewardedVideo();
    if (initializeBannerView && !BannerSlotId().empty()) RequestBanner();
    if (initializeInterstitial && !InterstitialSlotId().empty()) RequestVideoInterstitial();
    if (Settings() && Settings()->IsAmazonTestModeActive()) {
        Sdk().EnableTesting(true);
        Sdk().EnableLogging(true);
    }
    base::Log::Info("========> AMAZON MAX SDK INITIALIZED");
    // True says the requests were issued, not that a bid came back: the answers arrive later
    // through the callbacks.
    co_return true;
}

// ---- banner

void AmazonAdManager::RequestBanner() {
    Guarded("RequestBanner", [this] {
        if (Blocked("banner")) return;
        // Unlike the video formats, the banner asks for a new bid on each call, so the fetch
        // manager of the request being replaced is shut down first.
        if (_bannerAdRequest) _bannerAdRequest->DestroyFetchManager();
        _bannerAdRequest = Sdk().CreateBannerRequest(kBannerWidth, kBannerHeight, BannerSlotId());
        // Both callbacks are in place before LoadAd is called. A failed bid still leads to a MAX
        // banner, with the error as its parameter, so a missing Amazon bid does not cost the
        // banner itself.
        _bannerAdRequest->onFailure = OnMain<platform::AmazonAdError>([](AmazonAdManager& self, const platform::AmazonAdError& error) {
                base::Log::Info("=== Amazon Banner Request FAILED");
                Max().SetBannerLocalExtraParameter(AdManagerMaxAdmob::BannerAdUnitIdForAmazon(), kErrorParameter, error);
                self.CreateMaxBannerAd();
        });
        _bannerAdRequest->onSuccess = OnMain<platform::AmazonAdResponse>([](AmazonAdManager& self, const platform::AmazonAdResponse& response) {
                base::Log::Info("=== Amazon Banner Request SUCCESS");
                // The parameter has to be set before the banner is created, so that it is there
                // when MAX starts to load.
                Max().SetBannerLocalExtraParameter(AdManagerMaxAdmob::BannerAdUnitIdForAmazon(), kResponseParameter, response);
                self.CreateMaxBannerAd();
        });
        _bannerAdRequest->LoadAd();
    });
}

// Creates the banner first and then names its placement, using one copy of the unit id for both
// calls.
void AmazonAdManager::CreateMaxBannerAd() {
    if (BannerSlotId().empty()) return;
    const std::string unit = AdManagerMaxAdmob::BannerAdUnitIdForAmazon();
    Max().CreateBanner(unit, platform::MaxBannerPosition::BottomCenter);
    Max().SetBannerPlacement(unit, kBannerPlacement);
}

// ---- rewarded

void AmazonAdManager::RequestRewardedVideo() {
    Guarded("RequestRewardedVideo", [this] {
        if (Blocked("rewarded")) return;
        // The bid is asked for once per component. With the flag set, a repeated call reloads the
        // MAX ad without a new Amazon request.
        if (_isRewardedAdInitialized) {
            LoadMaxRewardedAd();
            return;
        }
        _isRewardedAdInitialized = true;
        // Kept in a member so that the request outlives this function while its answer is pending.
        _rewardedVideoAdRequest = Sdk().CreateVideoRequest(kVideoWidth, kVideoHeight, RewardedSlotId());
        _rewardedVideoAdRequest->onSuccess = OnMain<platform::AmazonAdResponse>([](AmazonAdManager& self, const platform::AmazonAdResponse& response) {
                Max().SetRewardedAdLocalExtraParameter(AdManagerMaxAdmob::RewardedAdUnitIdForAmazon(), kResponseParameter,
                                                       response);
                self.LoadMaxRewardedAd();
                base::Log::Info("========> AMAZON REWARDED VIDEO LOADED");
        });
        // A failure loads the MAX ad as well; the only difference is that the error goes in under
        // its own parameter name.
        _rewardedVideoAdRequest->onFailure = OnMain<platform::AmazonAdError>([](AmazonAdManager& self, const platform::AmazonAdError& error) {
                Max().SetRewardedAdLocalExtraParameter(AdManagerMaxAdmob::RewardedAdUnitIdForAmazon(), kErrorParameter, error);
                self.LoadMaxRewardedAd();
                base::Log::Info("========> AMAZON REWARDED VIDEO LOADING FAILED ===> " + error.message);
        });
        _rewardedVideoAdRequest->LoadAd();
    });
}

// Shared by the first load after a bid and by repeated requests; without an Amazon slot it does
// nothing.
void AmazonAdManager::LoadMaxRewardedAd() {
    if (!RewardedSlotId().empty()) Max().LoadRewardedAd(AdManagerMaxAdmob::RewardedAdUnitIdForAmazon());
}

// ---- interstitial

void AmazonAdManager::RequestVideoInterstitial() {
    // Follows the same steps as the rewarded request, with its own flag, slot and MAX unit, so the
    // two formats do not hold each other up.
    Guarded("RequestVideoInterstitial", [this] {
        if (Blocked("inter")) return;
        if (_isVideoInterstitialAdInitialized) {
            LoadMaxVideoInterstitialAd();
            return;
        }
        _isVideoInterstitialAdInitialized = true;
        _videoInterstitialAdRequest = Sdk().CreateVideoRequest(kVideoWidth, kVideoHeight, InterstitialSlotId());
        // Parameter first, load second: the load is what makes MAX look at the bid.
        _videoInterstitialAdRequest->onSuccess = OnMain<platform::AmazonAdResponse>([](AmazonAdManager& self, const platform::AmazonAdResponse& response) {
                Max().SetInterstitialLocalExtraParameter(AdManagerMaxAdmob::InterstitialAdUnitIdForAmazon(),
                                                         kResponseParameter, response);
                self.LoadMaxVideoInterstitialAd();
        });
        // MAX is told of the error and still loads, so its other networks can fill the
        // interstitial.
        _videoInterstitialAdRequest->onFailure = OnMain<platform::AmazonAdError>([](AmazonAdManager& self, const platform::AmazonAdError& error) {
                Max().SetInterstitialLocalExtraParameter(AdManagerMaxAdmob::InterstitialAdUnitIdForAmazon(), kErrorParameter,
                                                         error);
                self.LoadMaxVideoInterstitialAd();
        });
        _videoInterstitialAdRequest->LoadAd();
    });
}

// Does nothing without an interstitial slot, matching the test in Init.
void AmazonAdManager::LoadMaxVideoInterstitialAd() {
    if (!InterstitialSlotId().empty()) Max().LoadInterstitial(AdManagerMaxAdmob::InterstitialAdUnitIdForAmazon());
}

}  // namespace game

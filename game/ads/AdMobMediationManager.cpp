/*
 * Shows interstitial and rewarded ads from buffers that the AdMob service fills ahead of time, and
 * asks for the banner once the service is up. Init hands over to the service, whose answer is
 * posted to the main thread, marks the layer Initialized and starts the coroutine behind both
 * preloads. A preload leaves its configuration in a field, and the readiness checks and shows work
 * from that field. A show passes Refuses, drops the previous ad, dequeues the next one, attaches
 * listeners and only then calls Show. The caller's callback waits in a field until an ad event
 * takes it out.
 */
#include "game/ads/AdMobMediationManager.h"

#include <utility>

#include "base/Log.h"
#include "engine/core/Routine.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/MaxAdManager.h"

namespace game {

// The three unit ids are not cached in this class: each call asks the settings again. An empty id
// means the format has no unit, and both GetPreloadConfiguration and Refuses turn it away.
std::string AdMobMediationManager::BannerAdUnitId() const {
    return FromSettings(&AdManagerSettings::AdMobPreloadBannerAdUnitId);
}
std::string AdMobMediationManager::InterstitialAdUnitId() const {
    return FromSettings(&AdManagerSettings::AdMobPreloadInterstitialAdUnitId);
}
std::string AdMobMediationManager::RewardedAdUnitId() const {
    return FromSettings(&AdManagerSettings::AdMobPreloadRewardedAdUnitId);
}

// The ad listeners capture a bare this, so they have to be removed before the object goes; the two
// drop calls do that and destroy the ads still held.
void AdMobMediationManager::OnDestroy() {
    AdMobLayer::OnDestroy();
    DropCurrentInterstitial();
    DropCurrentRewarded();
}

// ---- start

void AdMobMediationManager::Init(platform::AdPosition bannerViewPosition, bool initializeBannerView,
                                 bool initializeInterstitialAd, bool restrictDataProcessing) {
    // Leaving NotInitialized makes a second Init return here, whether the first is still starting
    // or already done. A blocked call changes nothing.
    if (_initializationState != InitState::NotInitialized || Blocked("all")) return;
    _bannerViewPosition = bannerViewPosition;
    _initializeBannerView = initializeBannerView;
    _initializeInterstitialAd = initializeInterstitialAd;
    _initializationState = InitState::Initializing;
    BindSdk();
    Sdk().SetiOSAppPauseOnBackground(true);
    platform::RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = platform::TagForChildDirectedTreatment::Unspecified;
    configuration.restrictedDataProcessing = restrictDataProcessing;
    Sdk().SetRequestConfiguration(configuration);
    // The start may be answered after this object is gone, so the callback holds a Ref and tests
    // it inside the main-thread action, at the moment it is used.
    Ref<AdMobMediationManager> self = this;
    Sdk().Initialize([self] {
        ThreadDispatcher::AddAction([self] {
            if (self) self->OnServiceStarted();
        });
    });
}

void AdMobMediationManager::OnServiceStarted() {
    // Set before the event is raised, so subscribers that come back into this layer already find
    // it started and pass the state check in Refuses.
    _initializationState = InitState::Initialized;
    // The owner starts the backfill on this, before the banner is asked for.
    Initialized.Invoke();
    RequestBanner();
    StartCoroutine(StartPreloading());
}

// Staggers the two preloads in real time: interstitials begin 3 seconds after the start and
// rewarded ads 2 seconds later, at 5 seconds. Until its preload has run, a format has no stored
// configuration and reports not ready.
Routine AdMobMediationManager::StartPreloading() {
    co_await WaitForSecondsRealtime{3.0f};
    PreloadInterstitialAd();
    co_await WaitForSecondsRealtime{2.0f};
    PreloadRewardedAd();
}

// Tests the reasons against a preload in order: type blocked, no unit id, format switched off.
// Having no configuration is what later keeps the readiness checks false, so callers need no
// separate flag for a refused format.
std::optional<platform::PreloadConfiguration> AdMobMediationManager::GetPreloadConfiguration(
    platform::AdFormat adFormat, const std::string& adUnitId, bool initializeAdFlag, int bufferSize) const {
    // Only Rewarded maps to the "rewarded" block type; whatever other format is passed is checked
    // as "inter".
    if (Blocked(adFormat == platform::AdFormat::Rewarded ? "rewarded" : "inter")) return std::nullopt;
    const std::string lead = std::string("AdMobMediationManager --> GetPreloadConfiguration()  Ad format: ") +
                             platform::ToString(adFormat) + " --> ";
    if (adUnitId.empty()) {
        base::Log::Info(lead + "AdMobAdUnitId is : " + adUnitId + "!");
        return std::nullopt;
    }
    if (!initializeAdFlag) {
        base::Log::Info(lead + "initializeAdFlag is : False");
        return std::nullopt;
    }
    return platform::PreloadConfiguration{adUnitId, platform::AdRequest{}, bufferSize};
}

// Builds the three answers for one preload. Each copies what it needs, including the kind as a
// string, because it can run long after this method has returned.
platform::PreloadCallbacks AdMobMediationManager::PreloadCallbacksFor(const char* kind, bool rewarded) {
    Ref<AdMobMediationManager> self = this;
    const std::string name = kind;
    // Tests self on the main thread just before the work runs. The work lambdas below use self
    // without a test of their own, so they must go through this wrapper.
    auto onMain = [self](std::function<void()> work) {
        ThreadDispatcher::AddAction([self, work = std::move(work)] {
            if (self) work();
        });
    };
    platform::PreloadCallbacks callbacks;
    callbacks.onAdPreloaded = [self, onMain, name, rewarded](const std::string& preloadId, const platform::ResponseInfo&) {
        onMain([self, name, rewarded, preloadId] {
            self->Log("Preload ad is available. - " + name + " " + preloadId);
            // Only the rewarded preload raises an event; an interstitial that becomes available is
            // just logged, and its readiness has to be polled.
            if (rewarded) self->RewardedAdLoaded.Invoke();
        });
    };
    // A failed preload is only logged: the stored configuration stays, and readiness keeps
    // following what the service says is available.
    callbacks.onAdFailedToPreload = [self, onMain, name](const std::string& preloadId, const platform::AdError&) {
        onMain([self, name, preloadId] { self->Log("Ad failed to preload. - " + name + " " + preloadId); });
    };
    callbacks.onAdsExhausted = [self, onMain, name](const std::string& preloadId) {
        onMain([self, name, preloadId] { self->Log("Preload ad is exhausted. - " + name + " " + preloadId); });
    };
    return callbacks;
}

// The configuration is stored even when it is empty, so a refused preload also clears what an
// earlier call left. The same id serves as the preload id here and as the key for the later
// availability check and dequeue.
void AdMobMediationManager::PreloadInterstitialAd() {
    const std::string id = InterstitialAdUnitId();
    _preloadConfigInterstitial =
        GetPreloadConfiguration(platform::AdFormat::Interstitial, id, _initializeInterstitialAd, kInterstitialBufferSize);
    if (_preloadConfigInterstitial)
        Sdk().StartInterstitialPreload(id, *_preloadConfigInterstitial, PreloadCallbacksFor("Interstitial", false));
}

void AdMobMediationManager::PreloadRewardedAd() {
    const std::string id = RewardedAdUnitId();
    // Rewarded ads have no switch in Init, so the flag is a fixed true and only blocking or a
    // missing unit id can prevent the preload.
    _preloadConfigRewarded = GetPreloadConfiguration(platform::AdFormat::Rewarded, id, true, kRewardedBufferSize);
    if (_preloadConfigRewarded)
        Sdk().StartRewardedPreload(id, *_preloadConfigRewarded, PreloadCallbacksFor("Rewarded", true));
}

// ---- readiness and the shared refusals

bool AdMobMediationManager::IsInterstitialReady() const {
    // The configuration is tested before it is dereferenced. Availability is asked for the id the
    // preload was started with, not for the id the settings give now.
    return !InterstitialAdUnitId().empty() && _preloadConfigInterstitial &&
           Sdk().IsInterstitialAdAvailable(_preloadConfigInterstitial->adUnitId);
}

bool AdMobMediationManager::IsRewardedReady() const {
    return !RewardedAdUnitId().empty() && _preloadConfigRewarded &&
           Sdk().IsRewardedAdAvailable(_preloadConfigRewarded->adUnitId);
}

// Returns true with the first reason found. The order gives the most telling message: a missing
// unit id also makes available false, so it is tested first. A false result means available was
// true, and therefore that the stored configuration exists; both shows dereference it on that
// promise.
bool AdMobMediationManager::Refuses(const char* type, const char* operation, const std::string& adUnitId,
                                    const char* unitName, bool available, const char* unavailable) const {
    if (Blocked(type)) return true;
    if (_initializationState != InitState::Initialized) {
        Log(std::string(operation) + "() --> " + MaxAdManager::ToString(_initializationState) + "!");
        return true;
    }
    if (adUnitId.empty()) {
        Log(std::string(operation) + "() --> " + unitName + " is : " + adUnitId + "!");
        return true;
    }
    if (!available) {
        base::Log::Warning(std::string("AdManager::AdMobMediationManager: preloaded ") + unavailable + " ad is unavailable.");
        return true;
    }
    return false;
}

// ---- interstitial

void AdMobMediationManager::DropCurrentInterstitial() {
    // The listeners go first, so nothing that Destroy sets off can reach this layer through them.
    // Calling this with no ad held is fine.
    AdMobLayer::RemoveAll(interstitialRemovers_);
    if (currentInterstitialAd) currentInterstitialAd->Destroy();
    currentInterstitialAd.reset();
}

void AdMobMediationManager::PollAndShowInterstitialAd(std::function<void(bool)> onComplete) {
    // Refers to the parameter itself, so it may be used only until onComplete is moved into the
    // field further down.
    const auto report = [&onComplete](bool shown) {
        if (onComplete) onComplete(shown);
    };
    const std::string id = InterstitialAdUnitId();
    if (Refuses("inter", "PollAndShowInterstitialAd", id, "AdMobInterstitialAdUnitId", IsInterstitialReady(),
                "interstitial")) {
        report(false);
        return;
    }
    DropCurrentInterstitial();
    currentInterstitialAd = Sdk().DequeueInterstitialAd(_preloadConfigInterstitial->adUnitId);
    // Readiness and dequeue are two separate questions to the service, so the buffer can still
    // give nothing here; the caller then hears false.
    if (!currentInterstitialAd) {
        report(false);
        return;
    }
    _interstitialAdCallback = std::move(onComplete);
    platform::InterstitialAd& ad = *currentInterstitialAd;
    // Listeners are attached before Show so that no event of this ad is missed. Closed and failed
    // both take the callback out of the field as they call it, so whichever comes first is the
    // only one to answer.
    interstitialRemovers_.push_back(Listen(ad.OnAdFullScreenContentClosed, [this] {
        Log("Interstitial ad full screen content closed.");
        if (auto callback = std::exchange(_interstitialAdCallback, nullptr)) callback(true);
    }));
    interstitialRemovers_.push_back(Listen(ad.OnAdFullScreenContentFailed, [this](platform::AdError error) {
        LogError("Interstitial ad failed to open full screen content with error : " + error.message);
        if (auto callback = std::exchange(_interstitialAdCallback, nullptr)) callback(false);
    }));
    interstitialRemovers_.push_back(Listen(ad.OnAdPaid, [this](platform::AdValue value) {
        base::Log::Info("Interstitial ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
        InterstitialAdPaid.Invoke(value);
    }));
    ad.Show();
}

// ---- rewarded

void AdMobMediationManager::DropCurrentRewarded() {
    AdMobLayer::RemoveAll(rewardedRemovers_);
    if (currentRewardedAd) currentRewardedAd->Destroy();
    currentRewardedAd.reset();
}

// Empties the field before calling, so a caller gets one result at most and a second report finds
// nothing to call. That lets the close, failure, reward and new-show paths report without checking
// each other.
void AdMobMediationManager::ReportRewarded(RewardedAdResult result) {
    if (auto callback = std::exchange(_rewardedAdCallback, nullptr)) callback(result);
}

void AdMobMediationManager::PollAndShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
    const auto report = [&callback](RewardedAdResult result) {
        if (callback) callback(result);
    };
    const std::string id = RewardedAdUnitId();
    if (Refuses("rewarded", "PollAndShowRewardedAd", id, "AdMobRewardedAdUnitId", IsRewardedReady(), "rewarded")) {
        report(RewardedAdResult::NotLoaded);
        return;
    }
    DropCurrentRewarded();
    currentRewardedAd = Sdk().DequeueRewardedAd(_preloadConfigRewarded->adUnitId);
    if (!currentRewardedAd) {
        report(RewardedAdResult::NotLoaded);
        return;
    }
    // A new show: whatever the earlier ad still says no longer reaches this caller.
    ReportRewarded(RewardedAdResult::Cancelled);
    _rewardedAdCallback = std::move(callback);
    // Cleared for each show, because the delayed close check reads it to decide whether the player
    // left without a reward.
    _isRewardedAdRewardEarned = false;
    // If ad 1 closes and show 2 begins within the second, the pending check holds 1 while
    // rewardedShow_ is 2, so it cannot cancel the new show.
    const int show = ++rewardedShow_;
    platform::RewardedAd& ad = *currentRewardedAd;
    rewardedRemovers_.push_back(Listen(ad.OnAdFullScreenContentClosed, [this, show] {
        Log("HandleRewardedAdClosed() called");
        Log("Rewarded Close wait for 1 second...");
        // A reward may still be on its way: it wins if it lands within the second.
        After(1.0f, [this, show] {
            Log(std::string("Rewarded ad full screen content closed. : ") + (_isRewardedAdRewardEarned ? "True" : "False"));
            // With a reward 0.4 seconds after closing, the caller has already heard Rewarded and
            // this check stops. With none by 1 second, Cancelled is reported and a later reward
            // finds the callback gone.
            if (show != rewardedShow_ || _isRewardedAdRewardEarned) return;
            ReportRewarded(RewardedAdResult::Cancelled);
        });
    }));
    rewardedRemovers_.push_back(Listen(ad.OnAdFullScreenContentFailed, [this, show](platform::AdError error) {
        LogError("Rewarded ad failed to open full screen content with error : " + error.message);
        if (show == rewardedShow_) ReportRewarded(RewardedAdResult::FailedToDisplay);
    }));
    rewardedRemovers_.push_back(Listen(ad.OnAdPaid, [this](platform::AdValue value) {
        base::Log::Info("Rewarded ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
        RewardedAdPaid.Invoke(value);
    }));
    Ref<AdMobMediationManager> self = this;
    // The reward arrives outside the listener list, so removing listeners does not silence it. The
    // Ref covers a destroyed layer and the show number covers a reward belonging to an earlier ad.
    ad.Show([self, show](platform::Reward reward) {
        ThreadDispatcher::AddAction([self, show, reward] {
            if (!self || show != self->rewardedShow_) return;
            self->Log("Rewarded ad granted a reward: " + std::to_string(reward.amount) + " " + reward.type);
            self->_isRewardedAdRewardEarned = true;
            self->ReportRewarded(RewardedAdResult::Rewarded);
        });
    });
}

}  // namespace game

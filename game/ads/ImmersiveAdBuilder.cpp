/*
 * Loads one immersive ad at a time for a slot and keeps it for the placements that ask.
 * BuildImmersiveAd leads to Request, which drops the previous ad and loader, creates a new loader
 * and queues its answers for the main thread; these end in Loaded or Failed. Loaded places the ad,
 * shows it if that was asked for, and then tells the listeners. Failed tells its listeners and
 * plans another build after a growing wait, so a slot without an ad keeps trying by itself.
 */
#include "game/ads/ImmersiveAdBuilder.h"

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameManager.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"

namespace game {

std::pair<int, int> ImmersiveAdBuilder::AspectRatioVector2Int() const {
    return aspectRatio == ImmersiveAdAspectRatio::SixByFive ? std::pair{6, 5} : std::pair{1, 1};
}

// showAfterLoadNow is kept in a member because the answer comes later, when Loaded reads it. A
// slot switched off for Android deactivates its whole game object and requests nothing.
void ImmersiveAdBuilder::BuildImmersiveAd(bool showAfterLoadNow) {
    if (!useOnAndroid) {
        gameObject()->SetActive(false);
        return;
    }
    showAfterLoad = showAfterLoadNow;
    Request();
}

void ImmersiveAdBuilder::Request() {
    if (_inGameAd) {
        _inGameAd->Destroy();
        _inGameAd.reset();
    }
    // Must run while adLoader still points to the old loader: the stored ids belong to that one
    // and are overwritten below.
    DetachCallbacks();
    const auto [width, height] = AspectRatioVector2Int();
    adLoader = platform::Services::Get<platform::AdMob>().CreateImmersiveAdLoader(
        platform::ImmersiveAdSpec{ANDROID_AD_UNIT, immersiveInGameAdType, width, height, true});
    // The service may answer on its own thread: each answer is queued for the main thread.
    Ref<ImmersiveAdBuilder> self = this;
    auto onMain = [self](std::function<void(ImmersiveAdBuilder&)> work) {
        // The Ref is tested when the queued work runs, not when it is queued, since the builder
        // may be destroyed in between.
        ThreadDispatcher::AddAction([self, work = std::move(work)] {
            if (self) work(*self);
        });
    };
    loadedId_ = adLoader->OnAdLoaded.Add([onMain](std::shared_ptr<platform::ImmersiveAd> ad) {
        onMain([ad](ImmersiveAdBuilder& b) { b.Loaded(ad); });
    });
    failedId_ = adLoader->OnAdFailedToLoad.Add([onMain](platform::AdError error) {
        onMain([error](ImmersiveAdBuilder& b) { b.Failed(error); });
    });
    clickedId_ = adLoader->OnAdClicked.Add([onMain] {
        onMain([](ImmersiveAdBuilder& b) {
            base::Log::Info("Immersive in-game display ad click recorded. prog: " + b.gameObject()->name());
            // A click takes the player out of the app; the mark keeps the app-open ad away on
            // return. With 0 there is no timer, however long the absence lasts.
            AppOpenAdManager::SetSafeExit(0);
            GameManager::LogFirebaseEvent("c_ad_immersive_click_gameplay_total");
        });
    });
    impressionId_ = adLoader->OnAdImpressionRecorded.Add([onMain] {
        onMain([](ImmersiveAdBuilder& b) {
            base::Log::Info("Immersive in-game display ad impression recorded. rog : " + b.gameObject()->name());
            GameManager::LogFirebaseEvent("c_ad_immersive_impression_gampelay_total");
        });
    });
    // Comes last, once all four listeners are attached, so that no answer of this load is missed.
    adLoader->LoadAd(platform::AdRequest{});
}

void ImmersiveAdBuilder::DetachCallbacks() {
    if (!adLoader) return;
    adLoader->OnAdLoaded.Remove(loadedId_);
    adLoader->OnAdFailedToLoad.Remove(failedId_);
    adLoader->OnAdClicked.Remove(clickedId_);
    adLoader->OnAdImpressionRecorded.Remove(impressionId_);
}

// The listeners are called at the end, when InGameAd() already returns the new ad: a placement
// uses that moment to move it under its own parent.
void ImmersiveAdBuilder::Loaded(std::shared_ptr<platform::ImmersiveAd> ad) {
    coolDownTimeForNewRequest = 0.0f;
    isAdReadyToShow_ = true;
    _inGameAd = std::move(ad);
    platform::ImmersiveAd::Placement placement;
    placement.parentInstanceId = gameObject()->GetInstanceID();
    placement.rotationX = localRotation.x;
    placement.rotationY = localRotation.y;
    placement.rotationZ = localRotation.z;
    _inGameAd->Place(placement);
    if (showAfterLoad) _inGameAd->Show();
    OnAdLoaded.Invoke(this);
}

void ImmersiveAdBuilder::Failed(const platform::AdError& error) {
    base::Log::Info("Immersive in-game display ad failed to load prog: " + error.message);
    OnAdFailedToLoad.Invoke(error);
    isAdReadyToShow_ = false;
    // The wait is raised before it is used: from the default 5 the first failure waits 10 s, the
    // next 15 s. Loaded sets it to 0, so the first failure after a success waits 5 s.
    coolDownTimeForNewRequest += incrementingSecondsForRecursiveAdRequest;
    // The retry passes false, so an ad that comes after a failure is placed but not shown by
    // Loaded.
    ExtensionMethods::WaitAndDo(this, coolDownTimeForNewRequest, [this] { BuildImmersiveAd(false); });
    GameManager::LogFirebaseEvent("c_debug_ad_immersive_failed");
}

void ImmersiveAdBuilder::ShowAd() {
    if (AdBlockHelper::IsAdTypeBlocked("admob", "inter", 0)) return;
    if (_inGameAd) _inGameAd->Show();
}

// Does nothing before the first successful load or after a failed one, where Failed has already
// planned the next request.
void ImmersiveAdBuilder::RequestNewPreloadedAd() {
    if (isAdReadyToShow_) BuildImmersiveAd(false);
}

void ImmersiveAdBuilder::OnDisable() { DetachCallbacks(); }

void ImmersiveAdBuilder::OnDestroy() {
    DetachCallbacks();
    if (_inGameAd) _inGameAd->Destroy();
}

}  // namespace game

#pragma once
// The game's one door to advertising: static operations and events that forward to the
// mediation manager. The core owns it so that the level flow shows ads without knowing the ad
// module, which makes the manager, binds it here and starts it (MyAdManager).
//
// "The manager" is the bound one (the ad start's manager binds itself), else the one the ad
// start made (AdManager). Without one
// nothing is ready, banners do nothing, an interstitial reports false at once, a rewarded ad
// NotInitialized, and the two asynchronous shows fail their task.
//
// While a full-screen ad of the facade plays, ads count as being watched (IsWatchingAds), which
// keeps app-open ads away; every outcome of a show clears it again, failures included.
#include <functional>
#include <stdexcept>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "game/Prelude.h"
#include "game/core/AbstractAdManager.h"

namespace game {

// What an asynchronous show throws when no manager exists.
class AdManagerMissingError : public std::runtime_error {
public:
    AdManagerMissingError() : std::runtime_error("no ad manager") {}
};

class AdFacade {
public:
    // The manager bound by Bind (set when a concrete manager's component is created).
    static AbstractAdManager* ActiveAbstractAdManager();
    static void SetActiveAbstractAdManager(AbstractAdManager* manager);
    // A missing manager does nothing; a second, different one is refused with a warning.
    static void Bind(AbstractAdManager* manager);
    // A manager going away unbinds itself (and stops being the ad start's manager).
    static void Unbind(AbstractAdManager* manager);
    // The manager the ad start made; null until then.
    static AbstractAdManager* AdManager();
    static void SetAdManager(AbstractAdManager* manager);
    static const std::shared_ptr<const game::AdManagerSettings>& GetAdManagerSettings();

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static bool IsBannerViewVisible();
    static bool ShouldDisplayBannerView();
    static bool IsInterstitialAdReady();
    static void ShowInterstitial(std::function<void(bool)> onComplete);
    static base::Task<bool> ShowInterstitialAsync(std::function<void(bool)> onComplete = {});
    static bool IsRewardedAdReady();
    static void ShowRewardedAd(std::function<void(AbstractAdManager::RewardedAdResult)> onComplete);
    static base::Task<AbstractAdManager::RewardedAdResult> ShowRewardedAdAsync(
        std::function<void(AbstractAdManager::RewardedAdResult)> onComplete = {});

    // The watching-ads status that app-open ads read.
    static bool IsWatchingAds();
    static void SetWatchingAdsStatus(bool watching);

    // Raised whenever the bound manager reports a closed interstitial.
    static Event<>& InterstitialAdClosed();
    static Event<>& InterstitialAdStartedToShow();
    static Event<>& InterstitialAdShowEnded();
    // After the AdMob service has started and the app-open ads are set up.
    static Event<>& AdMobInitialized();
    // Declared for listeners; nothing raises it in this build.
    static Event<>& RewardedAdLoaded();
    // Raised by the screens with the placement of a watched rewarded ad.
    static Event<std::string>& OnRewardedWatched();

    // The handler Bind subscribes to the bound manager's closed interstitials.
    static void OnInterstitialAdClosed();
};

}  // namespace game

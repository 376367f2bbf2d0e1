#pragma once
// The game's one door to advertising: static operations and events that forward to the bound
// mediation manager. With no manager bound nothing is ready, and completion callbacks still run.
// The core owns it so that the level flow shows ads without knowing the ad module, which binds
// its manager here.
#include <functional>
#include <string>

#include "base/Event.h"
#include "game/Prelude.h"
#include "game/core/AbstractAdManager.h"

namespace game {

class AdFacade {
public:
    // The mediation manager the game uses; none until advertising has started.
    static AbstractAdManager* ActiveAbstractAdManager();
    static void Bind(AbstractAdManager* manager);

    static bool IsInterstitialAdReady();
    static void ShowInterstitial(std::function<void(bool)> onComplete);
    static bool IsRewardedAdReady();
    static void ShowRewardedAd(std::function<void(AbstractAdManager::RewardedAdResult)> onComplete);
    static bool IsBannerViewVisible();
    static void ShowBanner();
    static void HideBanner();

    static Event<>& InterstitialAdStartedToShow();
    static Event<>& InterstitialAdShowEnded();
    // Raised by the screens with the placement of a watched rewarded ad.
    static Event<std::string>& OnRewardedWatched();
};

}  // namespace game

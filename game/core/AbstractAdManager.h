#pragma once
// The base of the mediation managers (completed by the advertising module).
#include <functional>

#include "game/Prelude.h"

namespace game {

class AbstractAdManager {
public:
    // The outcome of a rewarded ad, stored as an integer.
    enum class RewardedAdResult { NotInitialized = 0, NotLoaded = 1, Rewarded = 2, Cancelled = 3, FailedToDisplay = 4, FailedToLoad = 5 };

    virtual ~AbstractAdManager() = default;
    virtual bool IsInterstitialAdReady() const = 0;
    // Answers true when an ad was shown and closed, false when the policy shows none.
    virtual void ShowInterstitial(std::function<void(bool)> onComplete) = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) = 0;
    virtual bool IsBannerViewVisible() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace game

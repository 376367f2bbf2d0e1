#pragma once
// The base of the mediation managers: their events, their start with the game's policy getters,
// banner, interstitial and rewarded operations. The core owns it so that the level flow reaches
// ads through the facade without knowing the ad module; the concrete managers live there.
#include <functional>
#include <memory>
#include <optional>

#include "base/Event.h"
#include "base/Task.h"
#include "game/Prelude.h"
#include "platform/AdMob.h"

namespace game {

class AdManagerSettings;

class AbstractAdManager {
public:
    enum class InitState { NotInitialized = 0, Initializing = 1, Initialized = 2 };
    enum class LoadState { NotLoaded = 0, Loading = 1, Loaded = 2 };
    enum class BannerPosition {
        TopLeft = 0, TopCenter = 1, TopRight = 2, Centered = 3, CenterLeft = 4, CenterRight = 5,
        BottomLeft = 6, BottomCenter = 7, BottomRight = 8
    };
    // The outcome of a rewarded ad, stored as an integer; only Rewarded pays.
    enum class RewardedAdResult { NotInitialized = 0, NotLoaded = 1, Rewarded = 2, Cancelled = 3, FailedToDisplay = 4, FailedToLoad = 5 };

    struct Color {
        float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
        bool operator==(const Color&) const = default;
    };
    using BoolGetter = std::function<bool()>;
    using IntGetter = std::function<int()>;

    virtual ~AbstractAdManager() = default;

    // The settings in force: the concrete manager's Init stores what it was given.
    static std::shared_ptr<const AdManagerSettings>& ADManagerSettings();

    // Events (plain callback lists): the AdMob service has started, a banner was tapped, an
    // AdMob ad earned revenue, an interstitial closed after showing, a rewarded ad loaded, a
    // banner was shown or hidden, a banner load of any network (or of AdMob) failed.
    Event<>& AdMobInitialized() { return adMobInitialized_; }
    Event<>& BannerAdClicked() { return bannerAdClicked_; }
    Event<platform::AdValue>& AdMobAdPaid() { return adMobAdPaid_; }
    Event<>& InterstitialAdClosed() { return interstitialAdClosed_; }
    Event<>& RewardedAdLoaded() { return rewardedAdLoaded_; }
    Event<>& BannerAdShown() { return bannerAdShown_; }
    Event<>& BannerAdHidden() { return bannerAdHidden_; }
    Event<>& AnyBannerAdLoadFailed() { return anyBannerAdLoadFailed_; }
    Event<>& AdMobBannerAdLoadFailed() { return adMobBannerAdLoadFailed_; }

    // True while a banner is on screen; whether one is wanted.
    virtual bool IsBannerViewVisible() const { return isBannerViewVisible; }
    virtual bool ShouldDisplayBannerView() const { return shouldDisplayBannerView; }

    virtual bool IsInterstitialAdReady() const = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void Init(std::shared_ptr<const AdManagerSettings> adManagerSettings, BannerPosition bannerPosition,
                      std::optional<Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
                      BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                      BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
                      std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // True when an interstitial was shown and closed.
    virtual base::Task<bool> ShowInterstitialAsync() = 0;
    virtual void ShowInterstitial(std::function<void(bool)> onComplete) = 0;
    virtual base::Task<RewardedAdResult> ShowRewardedAdAsync() = 0;
    virtual void ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) = 0;

protected:
    // The asynchronous shows on top of the callback ones: the task completes with the result,
    // on the thread of the callback.
    static base::Task<bool> InterstitialTask(AbstractAdManager& manager);
    static base::Task<RewardedAdResult> RewardedTask(AbstractAdManager& manager);

    bool isBannerViewVisible = false;
    bool shouldDisplayBannerView = false;

private:
    Event<> adMobInitialized_, bannerAdClicked_, interstitialAdClosed_, rewardedAdLoaded_, bannerAdShown_,
        bannerAdHidden_, anyBannerAdLoadFailed_, adMobBannerAdLoadFailed_;
    Event<platform::AdValue> adMobAdPaid_;
};

}  // namespace game

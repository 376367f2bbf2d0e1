#pragma once
// The top-level manager with MAX first and the AdMob backfill behind it: a MAX banner wins over
// the AdMob one, the AdMob interstitial stands in when MAX showed none, the AdMob rewarded ad
// when MAX ended with neither a reward nor a cancel. It owns the interstitial gate (level and
// real-time interval), shared with the AdMob-only manager, and records every MAX revenue.
#include <functional>
#include <optional>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "game/ads/AdMobBackfillManager.h"
#include "game/ads/AmazonAdManager.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/MediationManagerShell.h"
#include "game/core/AbstractAdManager.h"
#include "platform/AdMob.h"
#include "platform/Max.h"

namespace game {

class AdManagerMaxAdmob : public MediationManagerShell {
public:
    // The one manager, made on a new object "AdManagerMaxAdmob" when there is none.
    static AdManagerMaxAdmob* Instance();

    Event<> MaxAdInitialized, MaxBannerAdLoadFailed, MaxAdRevenuePaid;

    bool IsInterstitialAdReady() const override;
    bool IsRewardedAdReady() const override;
    void Init(std::shared_ptr<const AdManagerSettings> adManagerSettings, BannerPosition bannerPosition,
              std::optional<Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
              BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
              BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
              std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    base::Task<bool> ShowInterstitialAsync() override { return InterstitialTask(*this); }
    void ShowInterstitial(std::function<void(bool)> interstitialCallback) override;
    base::Task<RewardedAdResult> ShowRewardedAdAsync() override { return RewardedTask(*this); }
    void ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) override;

    bool CanUseMax() const;
    bool CanUseAdMob() const;
    bool HasInit() const;
    static std::string BannerAdUnitIdForAmazon();
    static std::string InterstitialAdUnitIdForAmazon();
    static std::string RewardedAdUnitIdForAmazon();

    MaxAdManager* maxAdManager() const { return _maxAdManager.get(); }
    AdMobBackfillManager* adMobBackfillManager() const { return _adMobBackfillManager.get(); }
    AmazonAdManager* amazonAdManager() const { return _amazonAdManager.get(); }

protected:
    void OnDestroy() override;

private:
    void ShowAdMobInterstitial(std::function<void(bool)> interstitialCallback);
    void OnMaxBannerAdLoaded();
    void OnAdMobBannerAdLoaded();
    void OnMaxBannerAdShown();
    void OnInterstitialAdClosed();
    void OnMaxAdInitialized();
    void OnADMobBackfillInitialized();
    void OnMaxAdRevenuePaid(const std::string& adUnitId, const platform::MaxAdInfo& adInfo);
    bool MaxOn() const;
    bool AdMobOn() const;

    Ref<MaxAdManager> _maxAdManager;
    Ref<AdMobBackfillManager> _adMobBackfillManager;
    Ref<AmazonAdManager> _amazonAdManager;
    std::optional<std::uint64_t> interstitialHiddenId_;
    std::shared_ptr<platform::Max> maxSdk_;
};

}  // namespace game

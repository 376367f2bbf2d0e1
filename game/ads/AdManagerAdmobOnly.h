#pragma once
// The top-level manager of a build that serves everything through AdMob: the preloading layer
// first, and, once that layer has started the service, the backfill for an interstitial or a
// rewarded ad when no preloaded one is ready. The source is chosen by readiness before showing;
// a show that then fails is not retried elsewhere. Interstitials pass the same gate as under
// MAX. Every AdMob revenue goes to attribution.
#include <functional>
#include <optional>

#include "game/Prelude.h"
#include "game/ads/AdMobBackfillManager.h"
#include "game/ads/AdMobMediationManager.h"
#include "game/ads/MediationManagerShell.h"
#include "platform/AdMob.h"

namespace game {

class AdManagerAdmobOnly : public MediationManagerShell {
public:
    // The one manager, made on a new object "AdManagerAdmobOnly" when there is none.
    static AdManagerAdmobOnly* Instance();

    bool IsInterstitialAdReady() const override;
    bool IsRewardedAdReady() const override;
    // Uses the settings, the banner position, the five getters and the do-not-sell choice.
    void Init(std::shared_ptr<const AdManagerSettings> adManagerSettings, BannerPosition bannerPosition,
              std::optional<Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
              BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
              BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
              std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    // Both tasks complete in a main-thread step, so awaiting code resumes on the main thread.
    base::Task<bool> ShowInterstitialAsync() override;
    void ShowInterstitial(std::function<void(bool)> interstitialCallback) override;
    base::Task<RewardedAdResult> ShowRewardedAdAsync() override;
    void ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) override;

    AdMobMediationManager* adMobMediationManager() const { return _adMobMediationManager.get(); }
    AdMobBackfillManager* adMobBackfillManager() const { return _adMobBackfillManager.get(); }

private:
    bool CanUseAdMobPreload() const;
    bool CanUseAdMobBackfill() const;
    void OnAdMobInitialized();
    void InitAdMobBackfill(BannerPosition position, std::optional<bool> loadBanner, std::optional<bool> loadInterstitial);
    void OnPreloadBannerAdLoaded();
    void OnAdMobAdPaid(const platform::AdValue& value);

    Ref<AdMobMediationManager> _adMobMediationManager;
    Ref<AdMobBackfillManager> _adMobBackfillManager;
};

}  // namespace game

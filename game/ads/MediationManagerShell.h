#pragma once
// What the two top-level mediation managers share: the singleton object kept across scene loads,
// the binding to the facade, the start that keeps the settings and the policy getters, and
// answers of "nothing available" for every format until a manager's networks serve them.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/Prelude.h"
#include "game/core/AbstractAdManager.h"

namespace game {

class MediationManagerShell : public Behaviour, public AbstractAdManager {
public:
    bool IsInterstitialAdReady() const override { return false; }
    bool IsRewardedAdReady() const override { return false; }
    void Init(std::shared_ptr<const AdManagerSettings> adManagerSettings, BannerPosition bannerPosition,
              std::optional<Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
              BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
              BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
              std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    base::Task<bool> ShowInterstitialAsync() override { return InterstitialTask(*this); }
    void ShowInterstitial(std::function<void(bool)> onComplete) override;
    base::Task<RewardedAdResult> ShowRewardedAdAsync() override { return RewardedTask(*this); }
    void ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) override;

    // What Init was given.
    BannerPosition bannerPosition() const { return bannerPosition_; }
    bool cmpDoNotSell() const { return cmpDoNotSell_; }
    std::optional<Color> bannerBackgroundColor() const { return bannerBackgroundColor_; }
    BoolGetter _shouldLoadBannerViewGetter, _shouldShowBannerViewGetter, _shouldLoadInterstitialGetter,
        _shouldShowInterstitialGetter;
    IntGetter _interstitialShowIntervalGetter;
    std::function<void(bool)> _audioMuteStateSetter;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    bool cmpDoNotSell_ = false;
    std::optional<Color> bannerBackgroundColor_;
};

}  // namespace game

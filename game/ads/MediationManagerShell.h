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

// May an interstitial show now: the two switches, then the real-time interval since the last
// close (0 = none yet, which always passes).
bool InterstitialGatePasses(const AbstractAdManager::BoolGetter& shouldLoad, const AbstractAdManager::BoolGetter& shouldShow,
                            const AbstractAdManager::IntGetter& interval, float lastShownTime, float now);

platform::AdPosition ToAdMobPosition(AbstractAdManager::BannerPosition position);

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
    // A policy getter's answer; an absent getter allows.
    static bool Allows(const BoolGetter& getter) { return !getter || getter(); }
    // When the last interstitial closed (real seconds since the start); 0 while none has.
    float lastInterstitialShownTime() const { return _lastInterstitialShownTime; }
    BoolGetter _shouldLoadBannerViewGetter, _shouldShowBannerViewGetter, _shouldLoadInterstitialGetter,
        _shouldShowInterstitialGetter;
    IntGetter _interstitialShowIntervalGetter;
    std::function<void(bool)> _audioMuteStateSetter;

protected:
    void Awake() override;
    void OnDestroy() override;
    // The interstitial gate on this manager's getters and its last close.
    bool ShouldShowInterstitial() const;
    // An interstitial closed after showing: the gate's interval runs from now.
    void NoteInterstitialClosed();
    // ShowBanner's guard: both banner getters allow it and no banner is wanted or shown yet;
    // the banner is then wanted.
    bool WantBanner();

    float _lastInterstitialShownTime = 0.0f;

private:
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    bool cmpDoNotSell_ = false;
    std::optional<Color> bannerBackgroundColor_;
};

}  // namespace game

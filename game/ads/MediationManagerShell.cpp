#include "game/ads/MediationManagerShell.h"

#include "game/core/AdFacade.h"

namespace game {

void MediationManagerShell::Awake() {
    Object::DontDestroyOnLoad(gameObject());
    AdFacade::Bind(this);
}

void MediationManagerShell::OnDestroy() { AdFacade::Unbind(this); }

void MediationManagerShell::Init(std::shared_ptr<const AdManagerSettings> adManagerSettings, BannerPosition bannerPosition,
                                 std::optional<Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
                                 BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                                 BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
                                 std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
    ADManagerSettings() = std::move(adManagerSettings);
    bannerPosition_ = bannerPosition;
    bannerBackgroundColor_ = bannerBackgroundColor;
    _shouldLoadBannerViewGetter = std::move(shouldLoadBannerViewGetter);
    _shouldShowBannerViewGetter = std::move(shouldShowBannerViewGetter);
    _shouldLoadInterstitialGetter = std::move(shouldLoadInterstitialGetter);
    _shouldShowInterstitialGetter = std::move(shouldShowInterstitialGetter);
    _interstitialShowIntervalGetter = std::move(interstitialShowIntervalGetter);
    _audioMuteStateSetter = std::move(audioMuteStateSetter);
    cmpDoNotSell_ = cmpDoNotSell;
}

void MediationManagerShell::ShowBanner() {
    if (_shouldLoadBannerViewGetter && !_shouldLoadBannerViewGetter()) return;
    if (_shouldShowBannerViewGetter && !_shouldShowBannerViewGetter()) return;
    // No network serves a banner yet: it stays wanted.
    shouldDisplayBannerView = true;
}

void MediationManagerShell::HideBanner() {
    isBannerViewVisible = false;
    shouldDisplayBannerView = false;
    BannerAdHidden().Invoke();
}

void MediationManagerShell::DestroyBanner() {
    isBannerViewVisible = false;
    shouldDisplayBannerView = false;
}

void MediationManagerShell::ShowInterstitial(std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(false);
}

void MediationManagerShell::ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) {
    if (onComplete) onComplete(RewardedAdResult::FailedToDisplay);
}

}  // namespace game

/*
 * Supplies the behaviour common to the mediation managers: policy checks, banner bookkeeping and
 * fallback answers. Init only stores its arguments; the gates read the stored getters on each
 * call, so a changed policy value takes effect without another Init. The interstitial gate also
 * depends on the close time that NoteInterstitialClosed records, and the banner guard on two flags
 * that hiding or destroying the banner clears.
 */
#include "game/ads/MediationManagerShell.h"

#include "engine/core/Time.h"
#include "game/core/AdFacade.h"

namespace game {

// Checks run from cheapest refusal to the time test, and an absent or zero interval means no cap.
// For example, with an interval of 30 and a close at 100 s, a call at 129 s is refused and one at
// 130 s passes.
bool InterstitialGatePasses(const AbstractAdManager::BoolGetter& shouldLoad, const AbstractAdManager::BoolGetter& shouldShow,
                            const AbstractAdManager::IntGetter& interval, float lastShownTime, float now) {
    if (!MediationManagerShell::Allows(shouldLoad) || !MediationManagerShell::Allows(shouldShow)) return false;
    if (!interval || interval() == 0) return true;
    if (lastShownTime == 0.0f) return true;
    return now - lastShownTime >= static_cast<float>(interval());
}

platform::AdPosition ToAdMobPosition(AbstractAdManager::BannerPosition position) {
    using P = AbstractAdManager::BannerPosition;
    switch (position) {
        case P::TopLeft: return platform::AdPosition::TopLeft;
        case P::TopCenter: return platform::AdPosition::Top;
        case P::TopRight: return platform::AdPosition::TopRight;
        // The three middle positions share one target, so the left or right side is lost. The
        // return after the switch covers a value outside the enum.
        case P::Centered:
        case P::CenterLeft:
        case P::CenterRight: return platform::AdPosition::Center;
        case P::BottomLeft: return platform::AdPosition::BottomLeft;
        case P::BottomCenter: return platform::AdPosition::Bottom;
        case P::BottomRight: return platform::AdPosition::BottomRight;
    }
    return platform::AdPosition::Bottom;
}

bool MediationManagerShell::ShouldShowInterstitial() const {
    return InterstitialGatePasses(_shouldLoadInterstitialGetter, _shouldShowInterstitialGetter,
                                  _interstitialShowIntervalGetter, _lastInterstitialShownTime, Time::realtimeSinceStartup());
}

void MediationManagerShell::NoteInterstitialClosed() {
    // The time is taken before the event fires, so a listener that asks the gate already sees the
    // new interval running.
    _lastInterstitialShownTime = Time::realtimeSinceStartup();
    InterstitialAdClosed().Invoke();
}

// This is a test that also changes state: a first allowed call returns true and marks the banner
// as wanted, and a second returns false until HideBanner or DestroyBanner clears the flag. A
// refusal by a getter leaves the flags alone, so a later call can still succeed.
bool MediationManagerShell::WantBanner() {
    if (!Allows(_shouldLoadBannerViewGetter) || !Allows(_shouldShowBannerViewGetter)) return false;
    if (isBannerViewVisible || shouldDisplayBannerView) return false;
    shouldDisplayBannerView = true;
    return true;
}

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
    // No network serves a banner here: it stays wanted.
    WantBanner();
}

// The hidden event fires even when no banner was visible, so listeners must tolerate repeats.
// DestroyBanner clears the same flags without raising it.
void MediationManagerShell::HideBanner() {
    isBannerViewVisible = false;
    shouldDisplayBannerView = false;
    BannerAdHidden().Invoke();
}

void MediationManagerShell::DestroyBanner() {
    isBannerViewVisible = false;
    shouldDisplayBannerView = false;
}

// The refusal is delivered before this returns, so callers must be ready for their callback to run
// inside the call.
void MediationManagerShell::ShowInterstitial(std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(false);
}

void MediationManagerShell::ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) {
    if (onComplete) onComplete(RewardedAdResult::FailedToDisplay);
}

}  // namespace game

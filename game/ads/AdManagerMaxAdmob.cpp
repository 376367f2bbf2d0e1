/*
 * Puts MAX in front of AdMob on one game object and turns both into a single source of ads. Init
 * creates the components whose networks are switched on, connects their events and starts them;
 * Amazon bidding follows when MAX reports that it is ready. A show request goes to MAX first, and
 * its result callback decides whether AdMob gets a turn. The interstitial interval is fed from two
 * places: MAX's hidden event and the AdMob show callback. The banner handlers keep AdMob's view
 * out of the way of a MAX banner.
 */
#include "game/ads/AdManagerMaxAdmob.h"

#include <exception>

#include "base/Log.h"
#include "engine/core/StaticState.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/MaxAdManagerNefta.h"
#include "game/services/FirebaseRemoteConfigController.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Analytics.h"
#include "platform/Services.h"

namespace game {

namespace {
RunStatic<Ref<AdManagerMaxAdmob>> g_instance;
}  // namespace

AdManagerMaxAdmob* AdManagerMaxAdmob::Instance() {
    Ref<AdManagerMaxAdmob>& instance = g_instance.value();
    if (!instance) instance = GameObject::Create("AdManagerMaxAdmob")->AddComponent<AdManagerMaxAdmob>();
    return instance.get();
}

// Drops the hidden-event listener added in Init. Both members are unset when MAX was switched off,
// hence the test, and the held maxSdk_ pointer keeps the service alive until the removal.
void AdManagerMaxAdmob::OnDestroy() {
    if (interstitialHiddenId_ && maxSdk_) maxSdk_->Interstitial.OnAdHiddenEvent.Remove(*interstitialHiddenId_);
    MediationManagerShell::OnDestroy();
}

// The switch alone, false before settings exist. CanUseMax also asks for the component, which is
// what a caller needs before dereferencing it.
bool AdManagerMaxAdmob::MaxOn() const {
    const auto& settings = ADManagerSettings();
    return settings && settings->IsUseMax();
}
bool AdManagerMaxAdmob::AdMobOn() const {
    const auto& settings = ADManagerSettings();
    return settings && settings->IsUseAdMob();
}
bool AdManagerMaxAdmob::CanUseMax() const { return MaxOn() && _maxAdManager; }
bool AdManagerMaxAdmob::CanUseAdMob() const { return AdMobOn() && _adMobBackfillManager; }

// A network that is switched off counts as finished, so the start does not wait for it. Example:
// with MAX on and AdMob off, the second half is true at once and the answer follows MAX's state.
// Without settings both components would have to be initialized, so the answer before Init is
// false.
bool AdManagerMaxAdmob::HasInit() const {
    const auto& settings = ADManagerSettings();
    const bool max = (settings && !settings->IsUseMax()) ||
                     (_maxAdManager && _maxAdManager->InitializationState() == InitState::Initialized);
    const bool admob = (settings && !settings->IsUseAdMob()) ||
                       (_adMobBackfillManager && _adMobBackfillManager->InitializationState() == InitState::Initialized);
    return max && admob;
}

// Reads the stored reference instead of calling Instance(), so asking for an id never creates a
// manager. With no manager or no MAX component the answer is an empty string, as in the two
// methods below.
std::string AdManagerMaxAdmob::BannerAdUnitIdForAmazon() {
    auto* self = g_instance.value().get();
    return self && self->_maxAdManager ? self->_maxAdManager->BannerAdUnitIdForAmazon() : std::string{};
}
std::string AdManagerMaxAdmob::InterstitialAdUnitIdForAmazon() {
    auto* self = g_instance.value().get();
    return self && self->_maxAdManager ? self->_maxAdManager->InterstitialAdUnitIdForAmazon() : std::string{};
}
std::string AdManagerMaxAdmob::RewardedAdUnitIdForAmazon() {
    auto* self = g_instance.value().get();
    return self && self->_maxAdManager ? self->_maxAdManager->RewardedAdUnitIdForAmazon() : std::string{};
}

// ---- start

void AdManagerMaxAdmob::Init(std::shared_ptr<const AdManagerSettings> adManagerSettings, BannerPosition bannerPosition,
                             std::optional<Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
                             BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                             BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
                             std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
    // The shell keeps the settings, the getters and what the start was given.
    MediationManagerShell::Init(std::move(adManagerSettings), bannerPosition, bannerBackgroundColor,
                                std::move(shouldLoadBannerViewGetter), std::move(shouldShowBannerViewGetter),
                                std::move(shouldLoadInterstitialGetter), std::move(shouldShowInterstitialGetter),
                                std::move(interstitialShowIntervalGetter), audioMuteStateSetter, cmpDoNotSell);
    const bool loadBanner = Allows(_shouldLoadBannerViewGetter);
    const bool loadInterstitial = Allows(_shouldLoadInterstitialGetter);

    // AdMob is set up before the MAX test further down, whose early return would otherwise skip
    // it. Unlike in the AdMob-only manager, the backfill starts the service itself and its banner
    // can be shown.
    if (AdMobOn()) {
        _adMobBackfillManager = gameObject()->AddComponent<AdMobBackfillManager>();
        AdMobBackfillManager& admob = *_adMobBackfillManager;
        admob.Initialized.AddListener([this] { OnADMobBackfillInitialized(); });
        admob.BannerViewLoaded.AddListener([this] { OnAdMobBannerAdLoaded(); });
        admob.BannerViewLoadFailed.AddListener([this] { AnyBannerAdLoadFailed().Invoke(); });
        admob.BannerViewLoadFailed.AddListener([this] {
            if (AdMobOn()) AdMobBannerAdLoadFailed().Invoke();
        });
        admob.BannerViewShown.AddListener([this] { BannerAdShown().Invoke(); });
        admob.BannerViewClicked.AddListener([this] { BannerAdClicked().Invoke(); });
        admob.RewardedAdLoaded.AddListener([this] { RewardedAdLoaded().Invoke(); });
        // AdMob revenue is passed on as an event and nothing more here; the analytics record in
        // OnMaxAdRevenuePaid covers MAX.
        for (auto* paid : {&admob.BannerViewAdPaid, &admob.InterstitialAdPaid, &admob.RewardedAdPaid})
            paid->AddListener([this](platform::AdValue value) { AdMobAdPaid().Invoke(value); });
        admob.Init(ToAdMobPosition(bannerPosition), loadBanner, loadInterstitial);
    }

    if (!MaxOn()) return;
    // Two consents are needed: the settings with their ids, and the remote configuration. The
    // chosen variant is held as a MaxAdManager, so the code after this treats both alike.
    const bool nefta = ADManagerSettings()->IsNeftaActive() && FirebaseRemoteConfigController::GetUseNefta();
    if (nefta)
        _maxAdManager = gameObject()->AddComponent<MaxAdManagerNefta>();
    else
        _maxAdManager = gameObject()->AddComponent<MaxAdManager>();
    // Only created here; OnMaxAdInitialized starts it.
    _amazonAdManager = gameObject()->AddComponent<AmazonAdManager>();
    MaxAdManager& max = *_maxAdManager;
    // Connected before max.Init, so events raised during the start have a listener.
    max.Initialized.AddListener([this] { OnMaxAdInitialized(); });
    max.AdRevenuePaid.AddListener([this](std::string unit, platform::MaxAdInfo info) { OnMaxAdRevenuePaid(unit, info); });
    max.BannerAdLoaded.AddListener([this] { OnMaxBannerAdLoaded(); });
    max.BannerAdLoadFailed.AddListener([this] { AnyBannerAdLoadFailed().Invoke(); });
    max.BannerAdLoadFailed.AddListener([this] {
        if (MaxOn()) MaxBannerAdLoadFailed.Invoke();
    });
    max.BannerAdShown.AddListener([this] { OnMaxBannerAdShown(); });
    max.BannerAdShown.AddListener([this] { BannerAdShown().Invoke(); });
    max.BannerAdClicked.AddListener([this] { BannerAdClicked().Invoke(); });
    max.RewardedAdLoaded.AddListener([this] { RewardedAdLoaded().Invoke(); });
    // Any MAX interstitial hidden times the gate; the service may say so from its own thread.
    maxSdk_ = platform::Services::Shared<platform::Max>();
    // The manager may be destroyed between the event and the dispatched step, so the Ref is tested
    // inside that step. The returned id is what OnDestroy needs to remove the listener.
    Ref<AdManagerMaxAdmob> self = this;
    interstitialHiddenId_ = maxSdk_->Interstitial.OnAdHiddenEvent.Add([self](std::string, platform::MaxAdInfo) {
        ThreadDispatcher::AddAction([self] {
            if (self) self->OnInterstitialAdClosed();
        });
    });
    // Stays unset when the caller gave no colour, which tells MAX's side apart from a chosen one.
    std::optional<platform::MaxColor> color;
    if (bannerBackgroundColor)
        color = platform::MaxColor{bannerBackgroundColor->r, bannerBackgroundColor->g, bannerBackgroundColor->b,
                                   bannerBackgroundColor->a};
    // The cast carries the bare number across, so both position enums must number their values
    // alike. The mute setter was copied into the shell's Init, not moved, and is therefore still
    // usable here.
    max.Init(static_cast<platform::MaxBannerPosition>(bannerPosition), loadBanner, loadInterstitial, color,
             std::move(audioMuteStateSetter), cmpDoNotSell);
}

// The load getters are asked again at this point, so Amazon gets the answers of this moment, not
// those from Init.
void AdManagerMaxAdmob::OnMaxAdInitialized() {
    if (!MaxOn()) return;
    MaxAdInitialized.Invoke();
    // The bids go to MAX's ad units as they come; nobody waits for them.
    if (_amazonAdManager)
        base::Forget(_amazonAdManager->Init(Allows(_shouldLoadBannerViewGetter), Allows(_shouldLoadInterstitialGetter)),
                     "AdManagerMaxAdmob Amazon start");
}

void AdManagerMaxAdmob::OnADMobBackfillInitialized() {
    if (AdMobOn()) AdMobInitialized().Invoke();
}

// ---- gate and readiness

bool AdManagerMaxAdmob::IsInterstitialAdReady() const {
    // The gate applies to both networks, so a closed gate hides a loaded ad of either.
    if (!ShouldShowInterstitial()) return false;
    return (CanUseMax() && _maxAdManager->IsInterstitialReady()) ||
           (CanUseAdMob() && _adMobBackfillManager->IsInterstitialReady());
}

bool AdManagerMaxAdmob::IsRewardedAdReady() const {
    return (CanUseMax() && _maxAdManager->IsRewardedReady()) ||
           (CanUseAdMob() && _adMobBackfillManager->IsRewardedReady());
}

// ---- banner

void AdManagerMaxAdmob::ShowBanner() {
    if (!WantBanner()) return;
    // AdMob is tried only if MAX put nothing on screen. Example: MAX has no banner and AdMob has
    // one, so AdMob shows and the flag is true; if neither succeeds the flag is false.
    bool shown = CanUseMax() && _maxAdManager->TryShowBanner();
    if (!shown && CanUseAdMob()) shown = _adMobBackfillManager->TryShowBannerView();
    isBannerViewVisible = shown;
}

void AdManagerMaxAdmob::OnMaxBannerAdLoaded() {
    // A banner that is not wanted stays loaded but unshown. Otherwise MAX takes over, and an AdMob
    // banner that had been filling in is hidden so the two do not overlap.
    if (!MaxOn() || !shouldDisplayBannerView) return;
    if (!_maxAdManager->IsBannerAdVisible()) _maxAdManager->TryShowBanner();
    if (AdMobOn() && _adMobBackfillManager && _adMobBackfillManager->IsBannerViewVisible())
        _adMobBackfillManager->HideBannerView();
}

void AdManagerMaxAdmob::OnAdMobBannerAdLoaded() {
    // The reverse case: a late AdMob banner fills an empty place but does not displace a visible
    // MAX banner.
    if (!shouldDisplayBannerView || !AdMobOn() || _adMobBackfillManager->IsBannerViewVisible()) return;
    if (MaxOn() && _maxAdManager && _maxAdManager->IsBannerAdVisible()) return;
    _adMobBackfillManager->TryShowBannerView();
}

// Covers a MAX banner that comes up by another path than the load handler, such as ShowBanner
// while AdMob's view is visible.
void AdManagerMaxAdmob::OnMaxBannerAdShown() {
    if (MaxOn() && AdMobOn() && _adMobBackfillManager) _adMobBackfillManager->HideBannerView();
}

void AdManagerMaxAdmob::HideBanner() {
    // Both networks are told, because isBannerViewVisible does not say whose banner is on screen.
    if (CanUseMax()) _maxAdManager->HideBanner();
    if (CanUseAdMob()) _adMobBackfillManager->HideBannerView();
    MediationManagerShell::HideBanner();
}

void AdManagerMaxAdmob::DestroyBanner() {
    if (CanUseMax()) _maxAdManager->DestroyBanner();
    if (CanUseAdMob()) _adMobBackfillManager->DestroyBannerView();
    MediationManagerShell::DestroyBanner();
}

// ---- interstitial

void AdManagerMaxAdmob::ShowInterstitial(std::function<void(bool)> interstitialCallback) {
    const auto report = [](const std::function<void(bool)>& callback, bool shown) {
        if (callback) callback(shown);
    };
    if (!ShouldShowInterstitial()) {
        report(interstitialCallback, false);
        return;
    }
    // MAX is asked without a readiness test, since a false result leads to AdMob anyway. The
    // request is then finished by the callback, so this method returns at once.
    if (CanUseMax()) {
        Ref<AdManagerMaxAdmob> self = this;
        _maxAdManager->ShowInterstitial([self, interstitialCallback, report](bool shown) {
            // AdMob is checked when MAX answers, not when the request was made, as things may have
            // changed in between. A shown MAX ad is not noted here: its hidden event does that
            // through OnInterstitialAdClosed.
            if (shown || !self || !self->CanUseAdMob()) {
                report(interstitialCallback, shown);
                return;
            }
            self->ShowAdMobInterstitial(interstitialCallback);
        });
        return;
    }
    if (CanUseAdMob()) {
        ShowAdMobInterstitial(std::move(interstitialCallback));
        return;
    }
    report(interstitialCallback, false);
}

// Callers must have checked CanUseAdMob, because the component is dereferenced without a test. The
// interval is noted in the callback, as MAX's hidden event says nothing about AdMob ads.
void AdManagerMaxAdmob::ShowAdMobInterstitial(std::function<void(bool)> interstitialCallback) {
    Ref<AdManagerMaxAdmob> self = this;
    _adMobBackfillManager->ShowInterstitial([self, interstitialCallback](bool shown) {
        if (shown && self) self->NoteInterstitialClosed();
        if (interstitialCallback) interstitialCallback(shown);
    });
}

void AdManagerMaxAdmob::OnInterstitialAdClosed() {
    if (MaxOn()) NoteInterstitialClosed();
}

// ---- rewarded

void AdManagerMaxAdmob::ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) {
    const auto report = [](const std::function<void(RewardedAdResult)>& callback, RewardedAdResult result) {
        if (callback) callback(result);
    };
    if (CanUseMax()) {
        Ref<AdManagerMaxAdmob> self = this;
        _maxAdManager->ShowRewardedAd([self, onComplete, report](RewardedAdResult result) {
            // A reward or a cancel is final, so a player who closed a MAX ad is not given a second
            // one. Example: MAX answers FailedToDisplay and AdMob is usable, so AdMob's result is
            // the one that reaches onComplete.
            if (result == RewardedAdResult::Rewarded || result == RewardedAdResult::Cancelled || !self ||
                !self->CanUseAdMob()) {
                report(onComplete, result);
                return;
            }
            self->_adMobBackfillManager->ShowRewardedAd(onComplete);
        });
        return;
    }
    // Reached only when MAX cannot be used; AdMob then answers the caller directly.
    if (CanUseAdMob()) {
        _adMobBackfillManager->ShowRewardedAd(std::move(onComplete));
        return;
    }
    report(onComplete, RewardedAdResult::FailedToDisplay);
}

// ---- revenue

void AdManagerMaxAdmob::OnMaxAdRevenuePaid(const std::string& adUnitId, const platform::MaxAdInfo& adInfo) {
    (void)adUnitId;
    if (!MaxOn()) return;
    try {
        // The ad unit is taken from adInfo, which is why the parameter goes unused. The revenue is
        // logged as MAX gives it, in dollars and without the scaling AdMob's values need.
        platform::Services::Get<platform::Analytics>().LogEvent(
            "ad_impression", platform::Parameters{{"ad_platform", std::string("AppLovin")},
                                                  {"ad_source", adInfo.networkName},
                                                  {"ad_unit_name", adInfo.adUnitIdentifier},
                                                  {"ad_format", adInfo.adFormat},
                                                  {"value", adInfo.revenue},
                                                  {"currency", std::string("USD")}});
    } catch (const std::exception& e) {
        // The exception ends here, so a failed log entry does not keep MaxAdRevenuePaid from being
        // raised.
        base::Log::Error(std::string("AdManagerMaxAdmob --> OnMaxAdRevenuePaid() --> ") + e.what());
    }
    MaxAdRevenuePaid.Invoke();
}

}  // namespace game

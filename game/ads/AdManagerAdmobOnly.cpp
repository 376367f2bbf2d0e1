/*
 * Runs two AdMob components on one game object and decides, per request, which of them serves the
 * ad. Init creates and starts the preload component; its Initialized event then creates the
 * backfill, so until that moment requests can reach the preload alone. Interstitial and rewarded
 * requests ask the preload first and the backfill second, and the outcome travels back through a
 * callback or, for the Async pair, a task. Banners are shown from the preload alone. Paid events
 * of both components meet in OnAdMobAdPaid.
 */
#include "game/ads/AdManagerAdmobOnly.h"

#include <exception>

#include "base/Log.h"
#include "base/Task.h"
#include "engine/core/StaticState.h"
#include "game/ads/AdManagerMaxAdmob.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Attribution.h"
#include "platform/Services.h"

namespace game {

namespace {
RunStatic<Ref<AdManagerAdmobOnly>> g_instance;

// Keeps a missing getter apart from one that answers false: the first gives nullopt, which
// InitAdMobBackfill later reads as true.
std::optional<bool> ValueOf(const AbstractAdManager::BoolGetter& getter) {
    return getter ? std::optional<bool>(getter()) : std::nullopt;
}
}  // namespace

// The reference is tested on each call, so a destroyed manager is replaced by a new one, on which
// the caller has to run Init again.
AdManagerAdmobOnly* AdManagerAdmobOnly::Instance() {
    Ref<AdManagerAdmobOnly>& instance = g_instance.value();
    if (!instance) instance = GameObject::Create("AdManagerAdmobOnly")->AddComponent<AdManagerAdmobOnly>();
    return instance.get();
}

// The component is null before Init, so the show and readiness methods make this test before they
// dereference it.
bool AdManagerAdmobOnly::CanUseAdMobPreload() const { return ADManagerSettings() && _adMobMediationManager; }
// Stays false after Init until OnAdMobInitialized has run, because the backfill component is
// created there.
bool AdManagerAdmobOnly::CanUseAdMobBackfill() const { return ADManagerSettings() && _adMobBackfillManager; }

// ---- start

void AdManagerAdmobOnly::Init(std::shared_ptr<const AdManagerSettings> adManagerSettings, BannerPosition bannerPosition,
                              std::optional<Color> bannerBackgroundColor, BoolGetter shouldLoadBannerViewGetter,
                              BoolGetter shouldShowBannerViewGetter, BoolGetter shouldLoadInterstitialGetter,
                              BoolGetter shouldShowInterstitialGetter, IntGetter interstitialShowIntervalGetter,
                              std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
    MediationManagerShell::Init(std::move(adManagerSettings), bannerPosition, bannerBackgroundColor,
                                std::move(shouldLoadBannerViewGetter), std::move(shouldShowBannerViewGetter),
                                std::move(shouldLoadInterstitialGetter), std::move(shouldShowInterstitialGetter),
                                std::move(interstitialShowIntervalGetter), std::move(audioMuteStateSetter), cmpDoNotSell);
    // Read from the members, not the parameters: the getters were moved into the shell's Init
    // above, so that call has to come first.
    const bool loadBanner = Allows(_shouldLoadBannerViewGetter);
    const bool loadInterstitial = Allows(_shouldLoadInterstitialGetter);

    _adMobMediationManager = gameObject()->AddComponent<AdMobMediationManager>();
    AdMobMediationManager& preload = *_adMobMediationManager;
    // The listeners are attached before preload.Init, so an event raised during the start is not
    // lost.
    preload.Initialized.AddListener([this] { OnAdMobInitialized(); });
    preload.BannerViewLoaded.AddListener([this] { OnPreloadBannerAdLoaded(); });
    // A failed load raises two events: the general one unconditionally, the AdMob one only while
    // the preload can be used.
    preload.BannerViewLoadFailed.AddListener([this] { AnyBannerAdLoadFailed().Invoke(); });
    preload.BannerViewLoadFailed.AddListener([this] {
        if (CanUseAdMobPreload()) AdMobBannerAdLoadFailed().Invoke();
    });
    preload.BannerViewShown.AddListener([this] { BannerAdShown().Invoke(); });
    preload.BannerViewClicked.AddListener([this] { BannerAdClicked().Invoke(); });
    preload.RewardedAdLoaded.AddListener([this] { RewardedAdLoaded().Invoke(); });
    for (auto* paid : {&preload.BannerViewAdPaid, &preload.InterstitialAdPaid, &preload.RewardedAdPaid})
        paid->AddListener([this](platform::AdValue value) { OnAdMobAdPaid(value); });
    base::Log::Info("AdManager: _adMobMediationManager (Preload) Initializing...");
    // The player's do-not-sell choice holds here as it does for MAX.
    preload.Init(ToAdMobPosition(bannerPosition), loadBanner, loadInterstitial, cmpDoNotSell);
}

// The event goes out before the backfill is created, so adMobBackfillManager() is still null at
// that point. The two load getters are asked again here, and their answers may differ from those
// Init passed to the preload.
void AdManagerAdmobOnly::OnAdMobInitialized() {
    AdMobInitialized().Invoke();
    // The backfill's banner is never shown here: it always starts at the bottom.
    InitAdMobBackfill(BannerPosition::BottomCenter, ValueOf(_shouldLoadBannerViewGetter),
                      ValueOf(_shouldLoadInterstitialGetter));
}

void AdManagerAdmobOnly::InitAdMobBackfill(BannerPosition position, std::optional<bool> loadBanner,
                                           std::optional<bool> loadInterstitial) {
    _adMobBackfillManager = gameObject()->AddComponent<AdMobBackfillManager>();
    AdMobBackfillManager& backfill = *_adMobBackfillManager;
    backfill.RewardedAdLoaded.AddListener([this] { RewardedAdLoaded().Invoke(); });
    for (auto* paid : {&backfill.InterstitialAdPaid, &backfill.RewardedAdPaid})
        paid->AddListener([this](platform::AdValue value) { OnAdMobAdPaid(value); });
    base::Log::Info("AdManager: _adMobBackfillManager (Backfill) Initializing...");
    // The preload layer has already started the mobile ads service, so the backfill starts without
    // doing it again. A getter that was not given counts as permission: nullopt becomes true,
    // while an explicit false stays false.
    backfill.InitWithoutMobileAdsInitialization(ToAdMobPosition(position), loadBanner.value_or(true),
                                                loadInterstitial.value_or(true));
}

// ---- gate and readiness

bool AdManagerAdmobOnly::IsInterstitialAdReady() const {
    // The gate comes first, so a loaded ad still reads as not ready while the gate is closed.
    // ShowInterstitial applies the same test.
    if (!ShouldShowInterstitial()) return false;
    return (CanUseAdMobPreload() && _adMobMediationManager->IsInterstitialReady()) ||
           (CanUseAdMobBackfill() && _adMobBackfillManager->IsInterstitialReady());
}

// Rewarded ads pass no gate; readiness of either component is enough.
bool AdManagerAdmobOnly::IsRewardedAdReady() const {
    return (CanUseAdMobPreload() && _adMobMediationManager->IsRewardedReady()) ||
           (CanUseAdMobBackfill() && _adMobBackfillManager->IsRewardedReady());
}

// ---- banner

void AdManagerAdmobOnly::ShowBanner() {
    if (!WantBanner()) return;
    // Records whether the view really came up. With no banner loaded yet this is false, and
    // OnPreloadBannerAdLoaded tries again when one arrives.
    isBannerViewVisible = CanUseAdMobPreload() && _adMobMediationManager->TryShowBannerView();
}

void AdManagerAdmobOnly::OnPreloadBannerAdLoaded() {
    // A banner that loads late is shown only if it is still wanted, and a view already on screen
    // is not shown a second time.
    if (shouldDisplayBannerView && !_adMobMediationManager->IsBannerViewVisible())
        _adMobMediationManager->TryShowBannerView();
}

void AdManagerAdmobOnly::HideBanner() {
    // The shell's own step below runs even when there is no preload component to hide.
    if (CanUseAdMobPreload()) _adMobMediationManager->HideBannerView();
    MediationManagerShell::HideBanner();
}

void AdManagerAdmobOnly::DestroyBanner() {
    if (CanUseAdMobPreload()) _adMobMediationManager->DestroyBannerView();
    MediationManagerShell::DestroyBanner();
}

// ---- interstitial

void AdManagerAdmobOnly::ShowInterstitial(std::function<void(bool)> interstitialCallback) {
    if (!ShouldShowInterstitial()) {
        if (interstitialCallback) interstitialCallback(false);
        return;
    }
    // The ad may outlive this manager, so the continuation holds a Ref and tests it. The caller's
    // callback is still answered if the manager is gone.
    Ref<AdManagerAdmobOnly> self = this;
    auto continuation = [self, interstitialCallback](bool shown) {
        // Only an ad that was shown restarts the interval; a failed show leaves the gate's timing
        // as it was.
        if (shown && self) self->NoteInterstitialClosed();
        if (interstitialCallback) interstitialCallback(shown);
    };
    // Example: preload not ready, backfill ready, so the backfill shows; if that show fails, the
    // callback gets false. The callback was copied into the continuation, not moved, so the last
    // branch can still call it.
    if (CanUseAdMobPreload() && _adMobMediationManager->IsInterstitialReady()) {
        _adMobMediationManager->PollAndShowInterstitialAd(std::move(continuation));
    } else if (CanUseAdMobBackfill() && _adMobBackfillManager->IsInterstitialReady()) {
        _adMobBackfillManager->ShowInterstitial(std::move(continuation));
    } else if (interstitialCallback) {
        interstitialCallback(false);
    }
}

// ---- rewarded

void AdManagerAdmobOnly::ShowRewardedAd(std::function<void(RewardedAdResult)> onComplete) {
    // The result goes straight to the caller, since rewarded ads do not touch the interstitial
    // interval. With neither source ready the answer is FailedToDisplay, given within this call.
    if (CanUseAdMobPreload() && _adMobMediationManager->IsRewardedReady()) {
        _adMobMediationManager->PollAndShowRewardedAd(std::move(onComplete));
    } else if (CanUseAdMobBackfill() && _adMobBackfillManager->IsRewardedReady()) {
        _adMobBackfillManager->ShowRewardedAd(std::move(onComplete));
    } else if (onComplete) {
        onComplete(RewardedAdResult::FailedToDisplay);
    }
}

// ---- tasks

base::Task<bool> AdManagerAdmobOnly::ShowInterstitialAsync() {
    // The lambdas hold copies of the completion source that complete the one task returned below.
    // A refusal by the gate takes the same route through the dispatcher as a shown ad.
    base::TaskCompletionSource<bool> done;
    ShowInterstitial([done](bool shown) mutable {
        ThreadDispatcher::AddAction([done, shown]() mutable { done.TrySetResult(shown); });
    });
    return done.Task();
}

base::Task<AbstractAdManager::RewardedAdResult> AdManagerAdmobOnly::ShowRewardedAdAsync() {
    base::TaskCompletionSource<RewardedAdResult> done;
    ShowRewardedAd([done](RewardedAdResult result) mutable {
        ThreadDispatcher::AddAction([done, result]() mutable { done.TrySetResult(result); });
    });
    return done.Task();
}

// ---- revenue

void AdManagerAdmobOnly::OnAdMobAdPaid(const platform::AdValue& value) {
    try {
        // AdMob reports the value in millionths of the currency unit, so 12500 is sent as 0.0125.
        platform::Services::Get<platform::Attribution>().TrackAdRevenue(
            platform::AdRevenue{"admob_sdk", static_cast<double>(value.value) / 1000000.0, value.currencyCode});
    } catch (const std::exception&) {
        // A tracking failure is logged and goes no further, so AdMobAdPaid below is raised in
        // either case.
        base::Log::Info("AdManager Adjust TrackAdRevenue Exception!!!");
    }
    AdMobAdPaid().Invoke(value);
}

}  // namespace game

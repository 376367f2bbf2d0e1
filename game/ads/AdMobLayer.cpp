/*
 * Runs one banner through request, load, show, hide and destroy, and supplies the logging, service
 * access, main-thread hand-over and timers that the derived layers build on. RequestBanner creates
 * the view and starts its load; the queued answers then reach OnBannerLoaded or
 * OnBannerLoadFailed, and the latter schedules the next request. _bannerInitializationState says
 * whether a view has been set up, while _isBannerAdLoaded says whether it has an ad to show. A
 * loaded banner stays hidden until TryShowBannerView is called.
 */
#include "game/ads/AdMobLayer.h"

#include "base/Log.h"
#include "engine/core/Application.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/MaxAdManager.h"
#include "game/services/CoroutineManager.h"
#include "platform/Services.h"

namespace game {

void AdMobLayer::Log(const std::string& message) const {
    base::Log::Info(std::string("AdManager::") + LayerName() + ": " + message);
}
void AdMobLayer::LogError(const std::string& message) const {
    base::Log::Error(std::string("AdManager::") + LayerName() + ": " + message);
}

// Clears the list after running it, so a second call does nothing and the next ad starts with an
// empty list.
void AdMobLayer::RemoveAll(std::vector<std::function<void()>>& removers) {
    for (auto& remove : removers) remove();
    removers.clear();
}

bool AdMobLayer::Blocked(const char* type, int index) const { return AdBlockHelper::IsAdTypeBlocked("admob", type, index); }

void AdMobLayer::BindSdk() { sdk_ = platform::Services::Shared<platform::AdMob>(); }

// Uses the instance kept by BindSdk and looks one up in the registry only while none is bound.
platform::AdMob& AdMobLayer::Sdk() const {
    if (sdk_) return *sdk_;
    return platform::Services::Get<platform::AdMob>();
}

void AdMobLayer::OnMain(std::function<void()> work) {
    Ref<AdMobLayer> self = this;
    ThreadDispatcher::AddAction([self, work = std::move(work)] {
        if (self) work();
    });
}

void AdMobLayer::After(float seconds, std::function<void()> action) {
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(seconds, std::move(action), {}, TimeHelper::UnscaledDeltaTimeFunc()), this);
}

// Final teardown: unlike DiscardBannerView it raises no BannerAdDestroyed and leaves the flags as
// they are.
void AdMobLayer::OnDestroy() {
    if (!_bannerView) return;
    RemoveAll(bannerRemovers_);
    _bannerView->Destroy();
    _bannerView.reset();
}

bool AdMobLayer::TryShowBannerView() {
    if (!BannerSwitchedOn()) return false;
    if (_initializationState != InitState::Initialized) {
        Log(std::string("TryShowBannerView() --> ") + MaxAdManager::ToString(_initializationState) + "!");
        return false;
    }
    const std::string id = BannerAdUnitId();
    if (id.empty()) {
        Log("TryShowBannerView() --> AdMobBannerAdUnitId is : " + id + "!");
        return false;
    }
    if (_bannerInitializationState != InitState::NotInitialized && _bannerView) {
        // After a failed load the state stays Initialized until the retry is due, so calls in
        // between end here and do not start a request ahead of the back-off.
        if (!_isBannerAdLoaded) {
            Log("TryShowBannerView() --> Not loaded!");
            return false;
        }
        isBannerViewVisible_ = true;
        _bannerView->Show();
        BannerViewShown.Invoke();
        Log("TryShowBannerView() --> Show banner...");
        return true;
    }
    // This only begins a load. The caller has to come back, for instance on BannerViewLoaded, to
    // make the banner visible.
    RequestBanner();
    return false;
}

void AdMobLayer::HideBannerView() {
    if (!BannerSwitchedOn()) return;
    if (_bannerView && isBannerViewVisible_) {
        // The view keeps its ad, so the next TryShowBannerView can show it without a new request.
        _bannerView->Hide();
        isBannerViewVisible_ = false;
        Log("--> Hide banner...");
    }
}

void AdMobLayer::DestroyBannerView() {
    if (!BannerSwitchedOn()) return;
    // An explicit destroy starts the back-off afresh; a retry's discard does not.
    _retryAttemptBannerView = 0;
    DiscardBannerView();
}

void AdMobLayer::DiscardBannerView() {
    _isBannerAdLoaded = false;
    isBannerViewVisible_ = false;
    if (!_bannerView) return;
    Log("--> Destroy banner...");
    // Must come before the reset, as the removers refer to events that live inside the view.
    RemoveAll(bannerRemovers_);
    _bannerView->Destroy();
    _bannerView.reset();
    _bannerInitializationState = InitState::NotInitialized;
    BannerAdDestroyed.Invoke();
}

void AdMobLayer::RequestBanner() {
    if (!BannerSwitchedOn() || Blocked("banner")) return;
    const std::string id = BannerAdUnitId();
    if (id.empty()) {
        Log("RequestBanner() --> AdmobBannerAdUnitId is : " + id + "!");
        return;
    }
    if (!_initializeBannerView) {
        Log("RequestBanner() --> AdmobInitializeBannerView is : False");
        return;
    }
    // Lets one request through at a time; a retry sets the state back to NotInitialized to pass.
    if (_bannerInitializationState != InitState::NotInitialized) return;
    _bannerInitializationState = InitState::Initializing;
    // A view is still here when a retry follows a failed load.
    if (_bannerView) DiscardBannerView();
    // Set again because DiscardBannerView has just put the state back to NotInitialized.
    _bannerInitializationState = InitState::Initializing;
    _bannerView = Sdk().CreateBannerView(id, platform::AdSize::AnchoredAdaptive(Screen::width()), _bannerViewPosition);
    platform::BannerView& view = *_bannerView;
    // The handlers are attached before LoadAd, so that no answer to the first load is missed.
    bannerRemovers_.push_back(Listen(view.OnBannerAdLoaded, [this] { OnBannerLoaded(); }));
    bannerRemovers_.push_back(Listen(view.OnBannerAdLoadFailed, [this](platform::AdError) { OnBannerLoadFailed(); }));
    bannerRemovers_.push_back(Listen(view.OnAdClicked, [this] {
        if (BannerSwitchedOn()) BannerViewClicked.Invoke();
    }));
    bannerRemovers_.push_back(Listen(view.OnAdPaid, [this](platform::AdValue value) {
        if (!BannerSwitchedOn()) return;
        base::Log::Info("Banner view paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
        BannerViewAdPaid.Invoke(value);
    }));
    view.LoadAd(platform::AdRequest{});
    // Means that the view exists and was told to load, not that an ad has arrived.
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized.Invoke();
}

void AdMobLayer::OnBannerLoaded() {
    // The answer was queued, so the view may have been destroyed in the meantime.
    if (!BannerSwitchedOn() || !_bannerView) return;
    Log("Banner view loaded an ad with response : " + _bannerView->GetResponseInfo().ToString());
    _retryAttemptBannerView = 0;
    _isBannerAdLoaded = true;
    // The view would otherwise appear as soon as it loads. One already shown stays visible when
    // another ad loads into it.
    if (!isBannerViewVisible_) _bannerView->Hide();
    BannerViewLoaded.Invoke();
}

// Runs on the main thread (the answer was queued), so the count never races the main thread's writes.
void AdMobLayer::OnBannerLoadFailed() {
    if (!BannerSwitchedOn()) return;
    _isBannerAdLoaded = false;
    ++_retryAttemptBannerView;
    // The first failure gives 2 s, the third 8 s, and the sixth and later ones 64 s.
    const float delay = MaxAdManager::RetryDelaySeconds(_retryAttemptBannerView, kBannerExponentCap);
    BannerViewLoadFailed.Invoke();
    After(delay, [this] {
        // RequestBanner would return early without this; it then replaces the failed view and
        // keeps the count.
        _bannerInitializationState = InitState::NotInitialized;
        RequestBanner();
    });
}

}  // namespace game

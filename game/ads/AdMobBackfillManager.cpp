#include "game/ads/AdMobBackfillManager.h"

#include <algorithm>
#include <exception>

#include "base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/MaxAdManager.h"
#include "game/services/CoroutineManager.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"

namespace game {

namespace {
constexpr const char* kPrefix = "AdManager::AdMobBackfillManager: ";

bool Blocked(const char* type, int index = 0) { return AdBlockHelper::IsAdTypeBlocked("admob", type, index); }

void Log(const std::string& message) { base::Log::Info(kPrefix + message); }
void LogError(const std::string& message) { base::Log::Error(kPrefix + message); }

template <class Getter>
auto FromSettings(Getter id) {
    const auto& settings = AbstractAdManager::ADManagerSettings();
    using Result = decltype(((*settings).*id)());
    return settings ? ((*settings).*id)() : Result{};
}

// Adds a handler to a service event that reaches the manager on the main thread; returns its remover.
template <class... Args, class F>
std::function<void()> Listen(AdMobBackfillManager* manager, platform::SdkEvent<Args...>& event, F handler) {
    Ref<AdMobBackfillManager> self = manager;
    const auto id = event.Add([self, handler](Args... args) {
        ThreadDispatcher::AddAction([self, handler, args...] {
            if (self) handler(args...);
        });
    });
    return [&event, id] { event.Remove(id); };
}

void RemoveAll(std::vector<std::function<void()>>& removers) {
    for (auto& remove : removers) remove();
    removers.clear();
}
}  // namespace

platform::AdMob& AdMobBackfillManager::Sdk() const {
    if (sdk_) return *sdk_;
    return platform::Services::Get<platform::AdMob>();
}

void AdMobBackfillManager::OnMain(std::function<void()> work) {
    Ref<AdMobBackfillManager> self = this;
    ThreadDispatcher::AddAction([self, work = std::move(work)] {
        if (self) work();
    });
}

void AdMobBackfillManager::After(float seconds, std::function<void()> action) {
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(seconds, std::move(action), {}, TimeHelper::UnscaledDeltaTimeFunc()), this);
}

void AdMobBackfillManager::OnDestroy() {
    if (_bannerView) {
        RemoveAll(bannerRemovers_);
        _bannerView->Destroy();
        _bannerView.reset();
    }
    DestroyInterstitialAd();
    for (auto& element : _rewardedAdElements) element->DestroyRewardedAd();
}

std::string AdMobBackfillManager::BannerAdUnitId() const {
    return FromSettings(&AdManagerSettings::AdMobBackfillBannerAdUnitId);
}
std::string AdMobBackfillManager::InterstitialAdUnitId() const {
    return FromSettings(&AdManagerSettings::AdMobBackfillInterstitialAdUnitId);
}

// ---- start

bool AdMobBackfillManager::BeginInit(platform::AdPosition position, bool initializeBannerView,
                                     bool initializeInterstitialAd) {
    if (_initializationState != InitState::NotInitialized || Blocked("all")) return false;
    _initializationState = InitState::Initializing;
    _bannerViewPosition = position;
    _initializeBannerView = initializeBannerView;
    _initializeInterstitialAd = initializeInterstitialAd;
    sdk_ = platform::Services::Shared<platform::AdMob>();
    return true;
}

void AdMobBackfillManager::Init(platform::AdPosition bannerViewPosition, bool initializeBannerView,
                                bool initializeInterstitialAd) {
    if (!BeginInit(bannerViewPosition, initializeBannerView, initializeInterstitialAd)) return;
    Sdk().SetiOSAppPauseOnBackground(true);
    platform::RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = platform::TagForChildDirectedTreatment::Unspecified;
    Sdk().SetRequestConfiguration(configuration);
    _shouldLoadBackFillBannerView = true;
    Ref<AdMobBackfillManager> self = this;
    Sdk().Initialize([self] {
        ThreadDispatcher::AddAction([self] {
            if (self) self->StartFormats();
        });
    });
}

void AdMobBackfillManager::InitWithoutMobileAdsInitialization(platform::AdPosition bannerViewPosition,
                                                              bool initializeBannerView, bool initializeInterstitialAd) {
    if (!BeginInit(bannerViewPosition, initializeBannerView, initializeInterstitialAd)) return;
    _shouldLoadBackFillBannerView = false;
    OnMain([this] { StartFormats(); });
}

void AdMobBackfillManager::StartFormats() {
    _initializationState = InitState::Initialized;
    StartCoroutine(FormatStart());
}

Routine AdMobBackfillManager::FormatStart() {
    if (_initializeBannerView) RequestBanner();
    co_await WaitForSecondsRealtime{8.0f};
    RequestInterstitialAd();
    co_await WaitForSecondsRealtime{10.0f};
    if (auto ids = RewardedAdUnitIds(); ids && !ids->empty()) {
        Log("Rewarded IDs Size : " + std::to_string(ids->size()));
        for (std::size_t i = 0; i < ids->size(); ++i) {
            auto element = std::make_shared<RewardedAdElement>();
            RewardedAdElement* raw = element.get();
            _rewardedAdElements.push_back(std::move(element));
            raw->InitRewardedElement(this, (*ids)[i], static_cast<int>(i) + 1);
        }
    }
    Initialized.Invoke();
}

std::optional<std::vector<std::string>> AdMobBackfillManager::RewardedAdUnitIds() {
    if (rewardedIds_) return rewardedIds_;
    const std::vector<std::string> raw = FromSettings(&AdManagerSettings::AdMobBackfillRewardedAdUnitIds);
    if (raw.empty()) {
        LogError("AdMobRewardedAdUnitIds is EMPTY");
        return std::nullopt;
    }
    std::vector<std::string> cleaned;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].empty()) {
            LogError("adMobAndroidRewardedAdUnitIds " + std::to_string(i) + ". Element is EMPTY!!!");
        } else if (std::find(cleaned.begin(), cleaned.end(), raw[i]) != cleaned.end()) {
            Log("adMobAndroidRewardedAdUnitIds " + std::to_string(i) + ". Element is used BEFORE!!!");
        } else {
            cleaned.push_back(raw[i]);
        }
    }
    rewardedIds_ = cleaned;
    if (cleaned.empty()) {
        LogError("_tempAdMobRewardedAdUnitIds is EMPTY or NULL");
        return std::nullopt;
    }
    return rewardedIds_;
}

// ---- banner

bool AdMobBackfillManager::TryShowBannerView() {
    if (!_shouldLoadBackFillBannerView) return false;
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
    RequestBanner();
    return false;
}

void AdMobBackfillManager::HideBannerView() {
    if (!_shouldLoadBackFillBannerView) return;
    if (_bannerView && isBannerViewVisible_) {
        _bannerView->Hide();
        isBannerViewVisible_ = false;
        Log("--> Hide banner...");
    }
}

void AdMobBackfillManager::DestroyBannerView() {
    if (!_shouldLoadBackFillBannerView) return;
    // An explicit destroy starts the back-off afresh; a retry's discard does not.
    _retryAttemptBannerView = 0;
    DiscardBannerView();
}

void AdMobBackfillManager::DiscardBannerView() {
    _isBannerAdLoaded = false;
    isBannerViewVisible_ = false;
    if (!_bannerView) return;
    Log("--> Destroy banner...");
    RemoveAll(bannerRemovers_);
    _bannerView->Destroy();
    _bannerView.reset();
    _bannerInitializationState = InitState::NotInitialized;
    BannerAdDestroyed.Invoke();
}

void AdMobBackfillManager::RequestBanner() {
    if (!_shouldLoadBackFillBannerView || Blocked("banner")) return;
    const std::string id = BannerAdUnitId();
    if (id.empty()) {
        Log("RequestBanner() --> AdmobBannerAdUnitId is : " + id + "!");
        return;
    }
    if (!_initializeBannerView) {
        Log("RequestBanner() --> AdmobInitializeBannerView is : False");
        return;
    }
    if (_bannerInitializationState != InitState::NotInitialized) return;
    _bannerInitializationState = InitState::Initializing;
    if (_bannerView) DiscardBannerView();
    _bannerInitializationState = InitState::Initializing;
    _bannerView = Sdk().CreateBannerView(id, platform::AdSize::AnchoredAdaptive(Screen::width()), _bannerViewPosition);
    platform::BannerView& view = *_bannerView;
    bannerRemovers_.push_back(Listen(this, view.OnBannerAdLoaded, [this] { OnBannerLoaded(); }));
    bannerRemovers_.push_back(
        Listen<platform::AdError>(this, view.OnBannerAdLoadFailed, [this](platform::AdError) { OnBannerLoadFailed(); }));
    bannerRemovers_.push_back(Listen(this, view.OnAdClicked, [this] {
        if (_shouldLoadBackFillBannerView) BannerViewClicked.Invoke();
    }));
    bannerRemovers_.push_back(Listen<platform::AdValue>(this, view.OnAdPaid, [this](platform::AdValue value) {
        if (!_shouldLoadBackFillBannerView) return;
        base::Log::Info("Banner view paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
        BannerViewAdPaid.Invoke(value);
    }));
    view.LoadAd(platform::AdRequest{});
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized.Invoke();
}

void AdMobBackfillManager::OnBannerLoaded() {
    if (!_shouldLoadBackFillBannerView || !_bannerView) return;
    Log("Banner view loaded an ad with response : " + _bannerView->GetResponseInfo().ToString());
    _retryAttemptBannerView = 0;
    _isBannerAdLoaded = true;
    if (!isBannerViewVisible_) _bannerView->Hide();
    BannerViewLoaded.Invoke();
}

// Runs on the main thread (the answer was queued), so the count never races the main thread's writes.
void AdMobBackfillManager::OnBannerLoadFailed() {
    if (!_shouldLoadBackFillBannerView) return;
    _isBannerAdLoaded = false;
    ++_retryAttemptBannerView;
    const float delay = MaxAdManager::RetryDelaySeconds(_retryAttemptBannerView, kBannerExponentCap);
    BannerViewLoadFailed.Invoke();
    After(delay, [this] {
        _bannerInitializationState = InitState::NotInitialized;
        RequestBanner();
    });
}

// ---- interstitial

void AdMobBackfillManager::RequestInterstitialAd() {
    try {
        if (Blocked("inter")) return;
        const std::string id = InterstitialAdUnitId();
        if (id.empty()) {
            Log("RequestInterstitialAd() --> AdMobInterstitialAdUnitId is : " + id + "!");
            return;
        }
        if (!_initializeInterstitialAd) {
            Log("RequestInterstitialAd() --> AdmobInitializeInterstitial is : False");
            return;
        }
        if (_interstitialLoadState != LoadState::NotLoaded) return;
        _interstitialLoadState = LoadState::Loading;
        DestroyInterstitialAd();
        Log("Loading interstitial ad.");
        Ref<AdMobBackfillManager> self = this;
        Sdk().LoadInterstitialAd(id, platform::AdRequest{},
                                 [self](std::shared_ptr<platform::InterstitialAd> ad, std::optional<platform::AdError> error) {
                                     ThreadDispatcher::AddAction([self, ad, error] {
                                         if (self) self->OnInterstitialLoaded(ad, error);
                                     });
                                 });
    } catch (const std::exception& e) {
        base::Log::Error(std::string("RequestInterstitialAd() --> ") + e.what());
    }
}

void AdMobBackfillManager::DestroyInterstitialAd() {
    if (!_interstitialAd) return;
    Log("Destroying interstitial ad.");
    RemoveAll(interstitialRemovers_);
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void AdMobBackfillManager::OnInterstitialLoaded(std::shared_ptr<platform::InterstitialAd> ad,
                                                std::optional<platform::AdError> error) {
    if (ad && !error) {
        Log("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
        _interstitialAd = ad;
        interstitialRemovers_.push_back(Listen(this, ad->OnAdFullScreenContentClosed, [this] { OnInterstitialClosed(); }));
        interstitialRemovers_.push_back(Listen<platform::AdError>(
            this, ad->OnAdFullScreenContentFailed, [this](platform::AdError e) { OnInterstitialFailedToShow(e); }));
        interstitialRemovers_.push_back(Listen<platform::AdValue>(this, ad->OnAdPaid, [this](platform::AdValue value) {
            base::Log::Info("Interstitial ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
            InterstitialAdPaid.Invoke(value);
        }));
        _retryAttemptInterstitialAd = 0;
        _interstitialLoadState = LoadState::Loaded;
        return;
    }
    ++_retryAttemptInterstitialAd;
    // The state stays Loading through the wait, so no other request starts meanwhile.
    After(MaxAdManager::RetryDelaySeconds(_retryAttemptInterstitialAd, kInterstitialExponentCap), [this] {
        _interstitialLoadState = LoadState::NotLoaded;
        RequestInterstitialAd();
    });
}

bool AdMobBackfillManager::IsInterstitialReady() const {
    return _initializationState == InitState::Initialized && !InterstitialAdUnitId().empty() && _interstitialAd &&
           _interstitialAd->CanShowAd();
}

void AdMobBackfillManager::ShowInterstitial(std::function<void(bool)> onComplete) {
    const auto report = [&onComplete](bool shown) {
        if (onComplete) onComplete(shown);
    };
    if (_initializationState != InitState::Initialized) {
        Log("ShowInterstitial() --> Not initialized!");
        report(false);
        return;
    }
    const std::string id = InterstitialAdUnitId();
    if (id.empty()) {
        Log("ShowInterstitial() --> AdMobInterstitialAdUnitId is : " + id + "!");
        report(false);
        return;
    }
    if (_interstitialAd && IsInterstitialReady()) {
        _interstitialAdCallback = std::move(onComplete);
        _interstitialAd->Show();
        return;
    }
    RequestInterstitialAd();
    report(false);
}

void AdMobBackfillManager::OnInterstitialClosed() {
    Log("Interstitial ad full screen content closed.");
    _interstitialLoadState = LoadState::NotLoaded;
    RequestInterstitialAd();
    if (auto callback = std::exchange(_interstitialAdCallback, nullptr)) callback(true);
}

void AdMobBackfillManager::OnInterstitialFailedToShow(const platform::AdError& error) {
    LogError("Interstitial ad failed to open full screen content with error : " + error.message);
    _interstitialLoadState = LoadState::NotLoaded;
    RequestInterstitialAd();
    if (auto callback = std::exchange(_interstitialAdCallback, nullptr)) callback(false);
}

// ---- rewarded

bool AdMobBackfillManager::IsRewardedReady() const {
    return std::any_of(_rewardedAdElements.begin(), _rewardedAdElements.end(),
                       [](const auto& element) { return element->IsRewardedAdReady(); });
}

void AdMobBackfillManager::ShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
    const auto report = [&callback](RewardedAdResult result) {
        if (callback) callback(result);
    };
    if (_initializationState != InitState::Initialized) {
        Log(std::string("ShowRewardedAd() --> ") + MaxAdManager::ToString(_initializationState) + "!");
        report(RewardedAdResult::NotLoaded);
        return;
    }
    if (_rewardedAdElements.empty()) {
        Log("ShowRewardedAd() _rewardedAdElements is NULL or EMPTY!");
        report(RewardedAdResult::NotLoaded);
        return;
    }
    for (auto& element : _rewardedAdElements)
        if (element->ShowRewardedAd(callback)) return;
    report(RewardedAdResult::NotLoaded);
}

void RewardedAdElement::InitRewardedElement(AdMobBackfillManager* parent, std::string rewardedAdUnitId,
                                            int rewardedIndex) {
    _parent = parent;
    _rewardedAdUnitId = std::move(rewardedAdUnitId);
    _rewardedIndex = rewardedIndex;
    RequestRewardedAd();
}

bool RewardedAdElement::IsRewardedAdReady() const { return _rewardedAd && _rewardedAd->CanShowAd(); }

void RewardedAdElement::DestroyRewardedAd() {
    if (!_rewardedAd) return;
    Log("Destroying rewarded ad.");
    RemoveAll(adRemovers_);
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void RewardedAdElement::RequestRewardedAd() {
    try {
        if (Blocked("rewarded", _rewardedIndex)) return;
        if (_rewardedAdUnitId.empty()) {
            Log("RequestRewardedAd() --> _rewardedAdUnitId is : " + _rewardedAdUnitId + "!");
            return;
        }
        if (_rewardedLoadState != AbstractAdManager::LoadState::NotLoaded) return;
        _rewardedLoadState = AbstractAdManager::LoadState::Loading;
        DestroyRewardedAd();
        Log("Loading rewarded ad.");
        Ref<AdMobBackfillManager> parent = _parent;
        _parent->Sdk().LoadRewardedAd(
            _rewardedAdUnitId, platform::AdRequest{},
            [parent, this](std::shared_ptr<platform::RewardedAd> ad, std::optional<platform::AdError> error) {
                ThreadDispatcher::AddAction([parent, this, ad, error] {
                    if (parent) OnLoaded(ad, error);
                });
            });
    } catch (const std::exception& e) {
        LogError(std::string("RequestRewardedAd() --> ") + e.what());
    }
}

void RewardedAdElement::Report(RewardedAdResult result) {
    if (auto callback = std::exchange(_rewardedAdCallback, nullptr)) callback(result);
}

void RewardedAdElement::OnLoaded(std::shared_ptr<platform::RewardedAd> ad, std::optional<platform::AdError> error) {
    if (ad && !error) {
        Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
        _rewardedAd = ad;
        adRemovers_.push_back(Listen(_parent, ad->OnAdFullScreenContentClosed, [this] { OnClosed(); }));
        adRemovers_.push_back(Listen<platform::AdError>(_parent, ad->OnAdFullScreenContentFailed,
                                                        [this](platform::AdError e) { OnFailedToShow(e); }));
        adRemovers_.push_back(Listen<platform::AdValue>(_parent, ad->OnAdPaid, [this](platform::AdValue value) {
            base::Log::Info("Rewarded ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
            _parent->RewardedAdPaid.Invoke(value);
        }));
        _retryAttemptRewardedAd = 0;
        _rewardedLoadState = AbstractAdManager::LoadState::Loaded;
        _parent->OnMain([this] { _parent->RewardedAdLoaded.Invoke(); });
        return;
    }
    ++_retryAttemptRewardedAd;
    _parent->After(MaxAdManager::RetryDelaySeconds(_retryAttemptRewardedAd, AdMobBackfillManager::kRewardedExponentCap),
                   [this] {
                       _rewardedLoadState = AbstractAdManager::LoadState::NotLoaded;
                       RequestRewardedAd();
                   });
    Report(RewardedAdResult::FailedToLoad);
}

bool RewardedAdElement::ShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
    _isRewardedAdRewardEarned = false;
    if (_rewardedAdUnitId.empty()) {
        Log("ShowRewardedAd() --> _rewardedAdUnitId is : " + _rewardedAdUnitId + "!");
        return false;
    }
    if (IsRewardedAdReady()) {
        _rewardedAdCallback = std::move(callback);
        Ref<AdMobBackfillManager> parent = _parent;
        _rewardedAd->Show([parent, this](platform::Reward reward) {
            ThreadDispatcher::AddAction([parent, this, reward] {
                if (parent) OnReward(reward);
            });
        });
        return true;
    }
    RequestRewardedAd();
    return false;
}

void RewardedAdElement::OnReward(const platform::Reward& reward) {
    Log("Rewarded ad granted a reward: " + std::to_string(reward.amount) + " " + reward.type);
    _isRewardedAdRewardEarned = true;
    Report(RewardedAdResult::Rewarded);
}

void RewardedAdElement::OnClosed() {
    Log("HandleRewardedAdClosed() called");
    Log("Rewarded Close wait for 1 second...");
    // A reward may still be on its way: it wins if it lands within the second.
    _parent->After(1.0f, [this] {
        Log(std::string("Rewarded ad full screen content closed. : ") + (_isRewardedAdRewardEarned ? "True" : "False"));
        _rewardedLoadState = AbstractAdManager::LoadState::NotLoaded;
        RequestRewardedAd();
        if (_isRewardedAdRewardEarned) return;
        Report(RewardedAdResult::Cancelled);
    });
}

void RewardedAdElement::OnFailedToShow(const platform::AdError& error) {
    LogError("Rewarded ad failed to open full screen content with error : " + error.message);
    _rewardedLoadState = AbstractAdManager::LoadState::NotLoaded;
    RequestRewardedAd();
    Report(RewardedAdResult::FailedToDisplay);
}

}  // namespace game

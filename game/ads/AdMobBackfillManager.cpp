/*
 * Starts the interstitial and rewarded formats in a staggered coroutine, then keeps each one in a
 * load, show, reload cycle, with the banner left to the base layer. Both entry points pass through
 * BeginInit and meet in StartFormats, which marks the layer Initialized and runs FormatStart. Each
 * format has a load state that admits a new request only from NotLoaded, so a close, a failed show
 * or an elapsed retry wait must set that state before asking again. Show calls answer through a
 * stored callback that is cleared before it is called. Rewarded elements do their logging, service
 * calls and timers through the manager that owns them.
 */
#include "game/ads/AdMobBackfillManager.h"

#include <algorithm>
#include <exception>

#include "base/Log.h"
#include "engine/core/Routine.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/MaxAdManager.h"
#include "game/services/ThreadDispatcher.h"

namespace game {

// Runs the base clean-up explicitly, as this override replaces it. The elements are torn down
// while the manager is still whole, because they log through _parent, which calls the virtual
// LayerName().
void AdMobBackfillManager::OnDestroy() {
    AdMobLayer::OnDestroy();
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
    // A second start does nothing once the first has passed this test. A blocked start leaves the
    // state at NotInitialized, so a later call is tested again, and until one succeeds the show
    // methods answer with "not shown" or NotLoaded.
    if (_initializationState != InitState::NotInitialized || Blocked("all")) return false;
    _initializationState = InitState::Initializing;
    _bannerViewPosition = position;
    _initializeBannerView = initializeBannerView;
    _initializeInterstitialAd = initializeInterstitialAd;
    // The service is bound before either entry point goes on, so the Sdk() calls that follow reach
    // this one instance.
    BindSdk();
    return true;
}

void AdMobBackfillManager::Init(platform::AdPosition bannerViewPosition, bool initializeBannerView,
                                bool initializeInterstitialAd) {
    if (!BeginInit(bannerViewPosition, initializeBannerView, initializeInterstitialAd)) return;
    Sdk().SetiOSAppPauseOnBackground(true);
    // The configuration goes in before Initialize, and ad requests start only from StartFormats,
    // so it is in place ahead of the first of them.
    platform::RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = platform::TagForChildDirectedTreatment::Unspecified;
    Sdk().SetRequestConfiguration(configuration);
    // BannerSwitchedOn() returns this flag. It has to be true before FormatStart runs, or
    // RequestBanner would return at its first test.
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
    // With the flag false, the RequestBanner call in FormatStart returns at once, even if
    // initializeBannerView was passed as true.
    _shouldLoadBackFillBannerView = false;
    // Starts through the dispatcher, like Init's completion, so the caller gets control back
    // before the state becomes Initialized.
    OnMain([this] { StartFormats(); });
}

void AdMobBackfillManager::StartFormats() {
    // Set before the coroutine starts, so show calls are accepted from now on, although the
    // formats arrive later. A ShowInterstitial in the first 8 seconds finds no ad and starts the
    // load itself; the request in FormatStart then sees Loading and returns.
    _initializationState = InitState::Initialized;
    StartCoroutine(FormatStart());
}

// Spreads the loads over time: banner at 0 s, interstitial at 8 s, rewarded ads at 8 + 10 = 18 s.
// The waits use real time, so a changed time scale does not stretch them. Before 18 s the element
// list is empty and ShowRewardedAd answers NotLoaded.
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
            // The list takes ownership before the element makes its first request. Service
            // callbacks hold the element as a bare pointer and test only the manager's Ref, which
            // works because elements are added to this list but not taken out while the manager
            // lives.
            _rewardedAdElements.push_back(std::move(element));
            // Indices passed to the elements count from 1: two ids give elements 1 and 2. The
            // block test for rewarded ads uses this number, so the order of the cleaned list
            // matters.
            raw->InitRewardedElement(this, (*ids)[i], static_cast<int>(i) + 1);
        }
    }
    // Raised at the end of the staggered start, whether or not there were rewarded ids, and
    // without waiting for the rewarded loads to finish.
    Initialized.Invoke();
}

// Filters the settings' list once and keeps the result, in its original order. For example, {"a",
// "", "b", "a"} becomes {"a", "b"}, with an error logged for index 1 and a note for index 3. A
// completely empty settings list is not cached, so the next call reads the settings again.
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
        // Loading also covers the wait after a failure, so a show call in that time cannot cut the
        // back-off short.
        if (_interstitialLoadState != LoadState::NotLoaded) return;
        _interstitialLoadState = LoadState::Loading;
        // Releases the ad that was shown last, together with its handlers, before its replacement
        // is asked for.
        DestroyInterstitialAd();
        Log("Loading interstitial ad.");
        Ref<AdMobBackfillManager> self = this;
        Sdk().LoadInterstitialAd(id, platform::AdRequest{},
                                 [self](std::shared_ptr<platform::InterstitialAd> ad, std::optional<platform::AdError> error) {
                                     // The queued action holds its own share of the ad, which
                                     // keeps it alive until the main thread takes it over.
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
    // Each remover refers to an event inside the ad object, so the removers must run before the ad
    // is released. Otherwise they would reach into freed memory.
    AdMobLayer::RemoveAll(interstitialRemovers_);
    _interstitialAd->Destroy();
    _interstitialAd.reset();
}

void AdMobBackfillManager::OnInterstitialLoaded(std::shared_ptr<platform::InterstitialAd> ad,
                                                std::optional<platform::AdError> error) {
    // Success needs both an ad and no error; any other combination counts as a failure and goes to
    // the retry.
    if (ad && !error) {
        Log("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
        _interstitialAd = ad;
        interstitialRemovers_.push_back(Listen(ad->OnAdFullScreenContentClosed, [this] { OnInterstitialClosed(); }));
        interstitialRemovers_.push_back(Listen(
            ad->OnAdFullScreenContentFailed, [this](platform::AdError e) { OnInterstitialFailedToShow(e); }));
        interstitialRemovers_.push_back(Listen(ad->OnAdPaid, [this](platform::AdValue value) {
            base::Log::Info("Interstitial ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
            InterstitialAdPaid.Invoke(value);
        }));
        _retryAttemptInterstitialAd = 0;
        _interstitialLoadState = LoadState::Loaded;
        return;
    }
    // Counted before the delay is worked out, so the first failure waits 2 s and the second 4 s.
    // From the fifth on it stays at 32 s, until a successful load sets the count back to 0.
    ++_retryAttemptInterstitialAd;
    // The state stays Loading through the wait, so no other request starts meanwhile.
    After(MaxAdManager::RetryDelaySeconds(_retryAttemptInterstitialAd, kInterstitialExponentCap), [this] {
        // Needed before the request, which returns without loading in any state but NotLoaded.
        _interstitialLoadState = LoadState::NotLoaded;
        RequestInterstitialAd();
    });
}

bool AdMobBackfillManager::IsInterstitialReady() const {
    return _initializationState == InitState::Initialized && !InterstitialAdUnitId().empty() && _interstitialAd &&
           _interstitialAd->CanShowAd();
}

void AdMobBackfillManager::ShowInterstitial(std::function<void(bool)> onComplete) {
    // Holds onComplete by reference, so it must not be used after the callback has been moved into
    // the member; that path returns straight after Show().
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
    // The callback is not kept for this load: the caller hears false at once and has to call again
    // when an ad is ready.
    RequestInterstitialAd();
    report(false);
}

void AdMobBackfillManager::OnInterstitialClosed() {
    Log("Interstitial ad full screen content closed.");
    _interstitialLoadState = LoadState::NotLoaded;
    RequestInterstitialAd();
    // The member is emptied before the call, so a callback that shows another interstitial can
    // store a new one without losing it here. The reload comes first, which means the closed ad
    // has normally been dropped by then.
    if (auto callback = std::exchange(_interstitialAdCallback, nullptr)) callback(true);
}

void AdMobBackfillManager::OnInterstitialFailedToShow(const platform::AdError& error) {
    LogError("Interstitial ad failed to open full screen content with error : " + error.message);
    _interstitialLoadState = LoadState::NotLoaded;
    RequestInterstitialAd();
    // The same hand-over as after a close, but with false, since the ad never opened.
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
    // Tries the elements in list order and stops at the first that starts. Those passed over are
    // asked to load by their own ShowRewardedAd: with the first unit not ready and the second
    // ready, the first is requested, the second shown and the third left alone. Each element gets
    // a copy of the callback, so the original is still there for the final report.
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
    _parent->Log("Destroying rewarded ad.");
    AdMobLayer::RemoveAll(adRemovers_);
    _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void RewardedAdElement::RequestRewardedAd() {
    try {
        if (AdBlockHelper::IsAdTypeBlocked("admob", "rewarded", _rewardedIndex)) return;
        if (_rewardedAdUnitId.empty()) {
            _parent->Log("RequestRewardedAd() --> _rewardedAdUnitId is : " + _rewardedAdUnitId + "!");
            return;
        }
        if (_rewardedLoadState != AbstractAdManager::LoadState::NotLoaded) return;
        _rewardedLoadState = AbstractAdManager::LoadState::Loading;
        DestroyRewardedAd();
        _parent->Log("Loading rewarded ad.");
        // The Ref tells whether the manager is still alive when the answer comes. That also covers
        // the bare element pointer, as the manager's list owns the element.
        Ref<AdMobBackfillManager> parent = _parent;
        _parent->Sdk().LoadRewardedAd(
            _rewardedAdUnitId, platform::AdRequest{},
            [parent, this](std::shared_ptr<platform::RewardedAd> ad, std::optional<platform::AdError> error) {
                ThreadDispatcher::AddAction([parent, this, ad, error] {
                    if (parent) OnLoaded(ad, error);
                });
            });
    } catch (const std::exception& e) {
        _parent->LogError(std::string("RequestRewardedAd() --> ") + e.what());
    }
}

// Delivers one outcome per show at most: the first report takes the callback out, and later ones
// find nothing and do nothing. This is what lets load failures and late events report freely.
void RewardedAdElement::Report(RewardedAdResult result) {
    if (auto callback = std::exchange(_rewardedAdCallback, nullptr)) callback(result);
}

void RewardedAdElement::OnLoaded(std::shared_ptr<platform::RewardedAd> ad, std::optional<platform::AdError> error) {
    if (ad && !error) {
        _parent->Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
        _rewardedAd = ad;
        adRemovers_.push_back(_parent->Listen(ad->OnAdFullScreenContentClosed, [this] { OnClosed(); }));
        adRemovers_.push_back(_parent->Listen(ad->OnAdFullScreenContentFailed,
                                                        [this](platform::AdError e) { OnFailedToShow(e); }));
        adRemovers_.push_back(_parent->Listen(ad->OnAdPaid, [this](platform::AdValue value) {
            base::Log::Info("Rewarded ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
            _parent->RewardedAdPaid.Invoke(value);
        }));
        _retryAttemptRewardedAd = 0;
        _rewardedLoadState = AbstractAdManager::LoadState::Loaded;
        // Announced in a later dispatcher step, after the state is Loaded and this method has
        // returned.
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
    // Clears the previous show's result, which OnClosed would otherwise read as a reward for this
    // one.
    _isRewardedAdRewardEarned = false;
    if (_rewardedAdUnitId.empty()) {
        _parent->Log("ShowRewardedAd() --> _rewardedAdUnitId is : " + _rewardedAdUnitId + "!");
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

// Reports at once and does not wait for the close. The reload is left to OnClosed, because the ad
// may still be on screen.
void RewardedAdElement::OnReward(const platform::Reward& reward) {
    _parent->Log("Rewarded ad granted a reward: " + std::to_string(reward.amount) + " " + reward.type);
    _isRewardedAdRewardEarned = true;
    Report(RewardedAdResult::Rewarded);
}

void RewardedAdElement::OnClosed() {
    _parent->Log("HandleRewardedAdClosed() called");
    _parent->Log("Rewarded Close wait for 1 second...");
    // A reward may still be on its way: it wins if it lands within the second.
    _parent->After(1.0f, [this] {
        _parent->Log(std::string("Rewarded ad full screen content closed. : ") + (_isRewardedAdRewardEarned ? "True" : "False"));
        // The reload also waits for the second to pass, since it destroys the ad and removes its
        // handlers.
        _rewardedLoadState = AbstractAdManager::LoadState::NotLoaded;
        RequestRewardedAd();
        // OnReward has already used the callback. With a close at 0 s and a reward at 0.4 s, the
        // caller hears Rewarded at 0.4 s and nothing here; with no reward it hears Cancelled at 1
        // s.
        if (_isRewardedAdRewardEarned) return;
        Report(RewardedAdResult::Cancelled);
    });
}

void RewardedAdElement::OnFailedToShow(const platform::AdError& error) {
    _parent->LogError("Rewarded ad failed to open full screen content with error : " + error.message);
    _rewardedLoadState = AbstractAdManager::LoadState::NotLoaded;
    RequestRewardedAd();
    Report(RewardedAdResult::FailedToDisplay);
}

}  // namespace game

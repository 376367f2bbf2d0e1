/*
 * Runs banner, interstitial and rewarded ads through the MAX SDK. Init subscribes to the SDK's
 * start event and starts it; the event creates the banner at once and the other two formats a few
 * seconds later. Each format has its own initialization state, which must reach Initialized before
 * it loads, and its own count of failures in a row, which sets the wait before the next try.
 * Interstitial and rewarded ads also carry a load state that allows one load at a time, and a
 * stored callback that is taken out when the show ends.
 */
#include "game/ads/MaxAdManager.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/core/Routine.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/consent/DrovikGdprManager.h"
#include "game/services/CoroutineManager.h"
#include "platform/Services.h"

namespace game {

namespace {
bool Blocked(const char* type) { return AdBlockHelper::IsAdTypeBlocked("applovin", type, 0); }

// Returns a reference, so the empty fallback has to be static. Callers therefore see missing
// settings and an unset id alike, as an empty string, and stop there.
const std::string& Setting(const std::string& (AdManagerSettings::*id)() const) {
    static const std::string none;
    const auto& settings = AbstractAdManager::ADManagerSettings();
    return settings ? ((*settings).*id)() : none;
}
}  // namespace

const char* MaxAdManager::ToString(InitState state) {
    switch (state) {
        case InitState::NotInitialized: return "NotInitialized";
        case InitState::Initializing: return "Initializing";
        case InitState::Initialized: return "Initialized";
    }
    return "Unknown";
}

// Doubles with each failure until the cap: 1 failure gives 2 s, 3 give 8 s, and with a cap of 6
// the tenth still gives 64 s.
float MaxAdManager::RetryDelaySeconds(int failures, int exponentCap) {
    return std::pow(2.0f, static_cast<float>(std::min(failures, exponentCap)));
}

const std::string& MaxAdManager::BannerAdUnitId() const { return Setting(&AdManagerSettings::MaxBannerAdUnitId); }
const std::string& MaxAdManager::InterstitialAdUnitId() const { return Setting(&AdManagerSettings::MaxInterstitialAdUnitId); }
const std::string& MaxAdManager::RewardedAdUnitId() const { return Setting(&AdManagerSettings::MaxRewardedAdUnitId); }
const std::string& MaxAdManager::BannerAdUnitIdForAmazon() const { return BannerAdUnitId(); }
std::string MaxAdManager::InterstitialAdUnitIdForAmazon() const { return InterstitialAdUnitId(); }
const std::string& MaxAdManager::RewardedAdUnitIdForAmazon() const { return RewardedAdUnitId(); }

// After BeginInit the kept service is used; before that it is looked up on each call, so methods
// called early still reach the SDK.
platform::Max& MaxAdManager::Sdk() const {
    if (sdk_) return *sdk_;
    return platform::Services::Get<platform::Max>();
}

void MaxAdManager::OnMain(std::function<void()> work) {
    Ref<MaxAdManager> self = this;
    ThreadDispatcher::AddAction([self, work = std::move(work)] {
        // The work usually holds a bare this, so it is dropped if the component has gone by the
        // time the main thread gets to it.
        if (self) work();
    });
}

// Counts unscaled time, so a game paused by its time scale does not hold up the retry. Callers
// raise their failure count before passing it, so the first wait is 2 s.
void MaxAdManager::AfterBackOff(int failures, std::function<void()> action, int exponentCap) {
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(RetryDelaySeconds(failures, exponentCap), std::move(action), {},
                                              TimeHelper::UnscaledDeltaTimeFunc()),
        this);
}

void MaxAdManager::OnDestroy() {
    // Banner listeners have a list of their own because DestroyBanner removes them while the other
    // formats go on.
    for (auto& remove : bannerRemovers_) remove();
    for (auto& remove : removers_) remove();
    bannerRemovers_.clear();
    removers_.clear();
}

// ---- start

bool MaxAdManager::BeginInit(platform::MaxBannerPosition bannerPosition, bool initializeBannerView,
                             bool initializeInterstitialAd, std::optional<platform::MaxColor> bannerBackgroundColor,
                             std::function<void(bool)> audioMuteStateSetter) {
    // Lets a single start through. A blocked start leaves the state at NotInitialized, so a later
    // call can still succeed once the block is lifted.
    if (_initializationState != InitState::NotInitialized || Blocked("all")) return false;
    _initializationState = InitState::Initializing;
    // Kept for later: the banner is created when the SDK reports its start, or again by
    // TryShowBanner after it was destroyed.
    _bannerPosition = bannerPosition;
    _bannerBackgroundColor = bannerBackgroundColor;
    _audioMuteStateSetter = std::move(audioMuteStateSetter);
    _initializeBannerView = initializeBannerView;
    _initializeInterstitialAd = initializeInterstitialAd;
    sdk_ = platform::Services::Shared<platform::Max>();
    return true;
}

void MaxAdManager::SetConsentFlags(bool cmpDoNotSell) {
    Sdk().SetHasUserConsent(DrovikGdprManager::HasUserConsent());
    Sdk().SetDoNotSell(cmpDoNotSell);
    Sdk().SetCreativeDebuggerEnabled(false);
}

void MaxAdManager::Init(platform::MaxBannerPosition bannerPosition, bool initializeBannerView,
                        bool initializeInterstitialAd, std::optional<platform::MaxColor> bannerBackgroundColor,
                        std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
    if (!BeginInit(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
                   std::move(audioMuteStateSetter)))
        return;
    // Subscribed before InitializeSdk is called, so the start event cannot be missed.
    Keep(Listen<platform::MaxSdkConfiguration>(Sdk().OnSdkInitializedEvent, [this](platform::MaxSdkConfiguration) {
        // Set before anything else, so that code run from OnInitialized already passes the checks
        // on this state.
        _initializationState = InitState::Initialized;
        OnInitialized();
        InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
        StartCoroutine(StartFormats());
    }));
    // The consent flags go in before the SDK starts, so that it does not begin without the
    // player's choice.
    SetConsentFlags(cmpDoNotSell);
    Sdk().InitializeSdk();
}

// Spreads the first loads out: interstitials begin 3 s and rewarded ads 5 s after the SDK's start,
// in real time. A show requested earlier initializes its format itself, and the call here then
// stops at the state check.
Routine MaxAdManager::StartFormats() {
    co_await WaitForSecondsRealtime{3.0f};
    InitializeInterstitialAds();
    co_await WaitForSecondsRealtime{2.0f};
    InitializeRewardedAds();
}

void MaxAdManager::ShowMediationDebugger() {
    if (_initializationState == InitState::Initialized) Sdk().ShowMediationDebugger();
}

// ---- banner

void MaxAdManager::InitializeBannerAds(platform::MaxBannerPosition bannerPosition,
                                       std::optional<platform::MaxColor> color) {
    // The exits above the state change leave the banner at NotInitialized, so TryShowBanner comes
    // back here on its next call.
    if (Blocked("banner")) return;
    const std::string& id = BannerAdUnitId();
    if (id.empty()) {
        base::Log::Info("MaxAdManager --> InitializeBannerAds() --> MaxBannerAdUnitId is : " + id + "!");
        return;
    }
    if (!_initializeBannerView) {
        base::Log::Info("MaxAdManager --> InitializeBannerAds() --> InitializeBannerView is : False");
        return;
    }
    // Keeps the listeners from being added twice, which would run every reaction double.
    if (_bannerInitializationState != InitState::NotInitialized) return;
    _bannerInitializationState = InitState::Initializing;
    auto& banner = Sdk().Banner;
    bannerRemovers_.push_back(Listen<std::string, platform::MaxAdInfo>(banner.OnAdLoadedEvent, [this](std::string, platform::MaxAdInfo) {
        // A success ends the row of failures, so the next failure waits 2 s again.
        _retryAttemptBanner = 0;
        _isBannerAdLoaded = true;
        BannerAdLoaded.Invoke();
    }));
    bannerRemovers_.push_back(Listen<std::string, platform::MaxErrorInfo>(banner.OnAdLoadFailedEvent, [this](std::string unit, platform::MaxErrorInfo) {
        _isBannerAdLoaded = false;
        BannerAdLoadFailed.Invoke();
        // Loads the failed unit directly; unlike the other formats, the banner has no load state
        // to reset first.
        AfterBackOff(++_retryAttemptBanner, [this, unit] { Sdk().LoadBanner(unit); });
    }));
    bannerRemovers_.push_back(Listen<std::string, platform::MaxAdInfo>(banner.OnAdClickedEvent,
                                                                       [this](std::string, platform::MaxAdInfo) { BannerAdClicked.Invoke(); }));
    bannerRemovers_.push_back(Listen<std::string, platform::MaxAdInfo>(
        banner.OnAdRevenuePaidEvent, [this](std::string unit, platform::MaxAdInfo info) { OnAdRevenuePaid(unit, info); }));
    // The listeners are already in place, so the result of this first load is seen.
    Sdk().CreateBanner(id, bannerPosition);
    Sdk().SetBannerBackgroundColor(id, color.value_or(platform::MaxColor{1.0f, 1.0f, 1.0f, 0.0f}));
    Sdk().LoadBanner(id);
    // Means that the banner exists and is listened to, not that an ad has arrived;
    // _isBannerAdLoaded tells that.
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized.Invoke();
}

// True means that the show was passed to the SDK. A false answer is not remembered: nothing shows
// the banner later by itself, so the caller has to try again, for example on BannerAdLoaded.
bool MaxAdManager::TryShowBanner() {
    if (_initializationState != InitState::Initialized) {
        base::Log::Info(std::string("MaxAdManager --> TryShowBanner() --> ") + ToString(_initializationState) + "!");
        return false;
    }
    const std::string& id = BannerAdUnitId();
    if (id.empty()) {
        base::Log::Info("MaxAdManager --> TryShowBanner() --> MaxBannerAdUnitId is : " + id + "!");
        return false;
    }
    if (_bannerInitializationState == InitState::NotInitialized) {
        // Creates the banner, the usual case after DestroyBanner. Its ad still has to load, hence
        // false.
        InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
        return false;
    }
    if (_isBannerAdLoaded) {
        isBannerAdVisible_ = true;
        Sdk().ShowBanner(id);
        BannerAdShown.Invoke();
        return true;
    }
    base::Log::Info("MaxAdManager --> TryShowBanner() --> Not loaded!");
    return false;
}

// The banner stays created and counts as loaded, so TryShowBanner can bring it back without a new
// request.
void MaxAdManager::HideBanner() {
    if (!isBannerAdVisible_) return;
    Sdk().HideBanner(BannerAdUnitId());
    isBannerAdVisible_ = false;
}

void MaxAdManager::DestroyBanner() {
    _retryAttemptBanner = 0;
    _isBannerAdLoaded = false;
    isBannerAdVisible_ = false;
    // Removed together with the banner, because the next InitializeBannerAds adds a full set
    // again.
    for (auto& remove : bannerRemovers_) remove();
    bannerRemovers_.clear();
    Sdk().DestroyBanner(BannerAdUnitId());
    // Opens the way for a new banner: the next TryShowBanner finds this state and builds one.
    _bannerInitializationState = InitState::NotInitialized;
    BannerAdDestroyed.Invoke();
}

// ---- interstitial

void MaxAdManager::InitializeInterstitialAds() {
    if (Blocked("inter")) return;
    const std::string& id = InterstitialAdUnitId();
    if (id.empty()) {
        base::Log::Info("MaxAdManager --> InitializeInterstitialAds() --> MaxInterstitialAdUnitId is : " + id + "!");
        return;
    }
    if (!_initializeInterstitialAd) {
        base::Log::Info("MaxAdManager --> InitializeInterstitialAds() --> InitializeInterstitialAd is : False");
        return;
    }
    // A second call must not add the listeners again; both the timed start and an early show can
    // lead here.
    if (_interstitialInitializationState != InitState::NotInitialized) return;
    _interstitialInitializationState = InitState::Initializing;
    auto& inter = Sdk().Interstitial;
    // The load answers go through the virtual slots, so a variant receives them.
    Keep(Listen<std::string, platform::MaxAdInfo>(inter.OnAdLoadedEvent, [this](std::string unit, platform::MaxAdInfo info) {
        OnInterstitialLoadedEvent(unit, info);
    }));
    Keep(Listen<std::string, platform::MaxErrorInfo>(inter.OnAdLoadFailedEvent, [this](std::string unit, platform::MaxErrorInfo error) {
        OnInterstitialLoadFailedEvent(unit, error);
    }));
    Keep(Listen<std::string, platform::MaxErrorInfo, platform::MaxAdInfo>(
        inter.OnAdDisplayFailedEvent, [this](std::string, platform::MaxErrorInfo, platform::MaxAdInfo) { OnInterstitialDisplayFailed(); }));
    Keep(Listen<std::string, platform::MaxAdInfo>(inter.OnAdHiddenEvent, [this](std::string, platform::MaxAdInfo) { OnInterstitialHidden(); }));
    Keep(Listen<std::string, platform::MaxAdInfo>(
        inter.OnAdRevenuePaidEvent, [this](std::string unit, platform::MaxAdInfo info) { OnAdRevenuePaid(unit, info); }));
    // Has to come before the load, since LoadInterstitial returns unless the format is
    // Initialized.
    _interstitialInitializationState = InitState::Initialized;
    LoadInterstitial();
}

void MaxAdManager::LoadInterstitial() {
    if (Blocked("inter")) return;
    const std::string& id = InterstitialAdUnitId();
    if (id.empty()) {
        base::Log::Info("MaxAdManager --> LoadInterstitial() --> MaxInterstitialAdUnitId is : " + id + "!");
        return;
    }
    // Keeps one request at a time. The state goes from NotLoaded to Loading to Loaded, and back to
    // NotLoaded when the ad is hidden or fails to display.
    if (_interstitialInitializationState != InitState::Initialized || _interstitialLoadState != LoadState::NotLoaded) return;
    _interstitialLoadState = LoadState::Loading;
    Sdk().LoadInterstitial(id);
}

void MaxAdManager::OnInterstitialLoadedEvent(const std::string&, const platform::MaxAdInfo&) {
    _retryAttemptInterstitial = 0;
    _interstitialLoadState = LoadState::Loaded;
}

void MaxAdManager::OnInterstitialLoadFailedEvent(const std::string&, const platform::MaxErrorInfo&) {
    // The state stays Loading through the wait, so requests in between do nothing.
    AfterBackOff(++_retryAttemptInterstitial, [this] {
        // Without this step LoadInterstitial would see Loading and return, and the retries would
        // end.
        _interstitialLoadState = LoadState::NotLoaded;
        LoadInterstitial();
    });
}

// The SDK has the last word on readiness; _interstitialLoadState is used to hold back loads, not
// to decide a show.
bool MaxAdManager::IsInterstitialReady() {
    const std::string& id = InterstitialAdUnitId();
    return _interstitialInitializationState == InitState::Initialized && !id.empty() && Sdk().IsInterstitialReady(id);
}

// Reports false at once when nothing can be shown, and otherwise answers after the ad: true once
// hidden, false if it fails to display. An ad that is not ready is requested for a later call, not
// shown when it arrives.
void MaxAdManager::ShowInterstitial(std::function<void(bool)> onComplete) {
    // Refers to the parameter itself, so it may be used only before onComplete is moved away.
    auto done = [&onComplete](bool shown) {
        if (onComplete) onComplete(shown);
    };
    if (_initializationState != InitState::Initialized) {
        base::Log::Info("ShowInterstitial() --> Not initialized!");
        return done(false);
    }
    const std::string& id = InterstitialAdUnitId();
    if (id.empty()) {
        base::Log::Info("MaxAdManager --> ShowInterstitial() --> MaxInterstitialAdUnitId is : " + id + "!");
        return done(false);
    }
    if (_interstitialInitializationState == InitState::NotInitialized) {
        InitializeInterstitialAds();
        return done(false);
    }
    if (!IsInterstitialReady()) {
        LoadInterstitial();
        return done(false);
    }
    // Stored before the show, so the closing events find it.
    _interstitialShown = std::move(onComplete);
    // The sound goes off before the show; the hidden and the display-failed handlers each turn it
    // on again.
    Mute(true);
    Sdk().ShowInterstitial(id);
}

void MaxAdManager::OnInterstitialHidden() {
    // The shown ad is used up, and LoadInterstitial needs NotLoaded to fetch the next one.
    _interstitialLoadState = LoadState::NotLoaded;
    LoadInterstitial();
    Mute(false);
    // Taken out and cleared before the call: the callback may start another show, and the callback
    // stored by that one must not be wiped.
    auto callback = std::move(_interstitialShown);
    _interstitialShown = nullptr;
    if (callback) callback(true);
}

// Goes the same way as a hidden ad, sound and next load included, but answers false.
void MaxAdManager::OnInterstitialDisplayFailed() {
    _interstitialLoadState = LoadState::NotLoaded;
    LoadInterstitial();
    Mute(false);
    auto callback = std::move(_interstitialShown);
    _interstitialShown = nullptr;
    if (callback) callback(false);
}

// ---- rewarded

void MaxAdManager::InitializeRewardedAds() {
    if (Blocked("rewarded")) return;
    const std::string& id = RewardedAdUnitId();
    if (id.empty()) {
        base::Log::Info("MaxAdManager --> InitializeRewardedAds() --> MaxRewardedAdUnitId is : " + id + "!");
        return;
    }
    if (_rewardedInitializationState != InitState::NotInitialized) return;
    _rewardedInitializationState = InitState::Initializing;
    auto& rewarded = Sdk().Rewarded;
    // The first outcome takes the callback, so one show gets one answer: a hidden event after the
    // reward finds nothing left to call.
    auto answer = [this](RewardedAdResult result) {
        auto callback = std::move(_rewardedAdCallback);
        _rewardedAdCallback = nullptr;
        if (callback) callback(result);
    };
    Keep(Listen<std::string, platform::MaxAdInfo>(rewarded.OnAdLoadedEvent, [this](std::string unit, platform::MaxAdInfo info) {
        OnRewardedAdLoadedEvent(unit, info);
    }));
    Keep(Listen<std::string, platform::MaxErrorInfo>(rewarded.OnAdLoadFailedEvent, [this](std::string unit, platform::MaxErrorInfo error) {
        OnRewardedAdFailedToLoadEvent(unit, error);
    }));
    Keep(Listen<std::string, platform::MaxErrorInfo, platform::MaxAdInfo>(
        rewarded.OnAdDisplayFailedEvent, [this, answer](std::string, platform::MaxErrorInfo, platform::MaxAdInfo) {
            // No unmuting here, because rewarded ads mute on the displayed event and not before
            // the show.
            _rewardedLoadState = LoadState::NotLoaded;
            LoadRewardedAd();
            answer(RewardedAdResult::FailedToDisplay);
        }));
    Keep(Listen<std::string, platform::MaxAdInfo>(rewarded.OnAdDisplayedEvent, [this](std::string, platform::MaxAdInfo) {
        // Once on screen the ad is spent, so the state already allows the next load.
        _rewardedLoadState = LoadState::NotLoaded;
        Mute(true);
    }));
    Keep(Listen<std::string, platform::MaxAdInfo>(rewarded.OnAdHiddenEvent, [this, answer](std::string, platform::MaxAdInfo) {
        _rewardedLoadState = LoadState::NotLoaded;
        LoadRewardedAd();
        Mute(false);
        // After a reward the caller has its answer; a close without one counts as cancelled.
        if (!_isRewarded) answer(RewardedAdResult::Cancelled);
    }));
    Keep(Listen<std::string, platform::MaxReward, platform::MaxAdInfo>(
        rewarded.OnAdReceivedRewardEvent, [this, answer](std::string, platform::MaxReward, platform::MaxAdInfo) {
            // The flag outlives the callback and tells the hidden handler that the reward came
            // first.
            _isRewarded = true;
            answer(RewardedAdResult::Rewarded);
        }));
    Keep(Listen<std::string, platform::MaxAdInfo>(
        rewarded.OnAdRevenuePaidEvent, [this](std::string unit, platform::MaxAdInfo info) { OnAdRevenuePaid(unit, info); }));
    // LoadRewardedAd checks for this state, so it is set before the first load.
    _rewardedInitializationState = InitState::Initialized;
    LoadRewardedAd();
}

void MaxAdManager::LoadRewardedAd() {
    if (Blocked("rewarded")) return;
    const std::string& id = RewardedAdUnitId();
    if (id.empty()) {
        base::Log::Info("MaxAdManager --> LoadRewardedAd() --> MaxRewardedAdUnitId is : " + id + "!");
        return;
    }
    // As with interstitials, a request made while one is running, waiting for a retry or already
    // filled does nothing.
    if (_rewardedInitializationState != InitState::Initialized || _rewardedLoadState != LoadState::NotLoaded) return;
    _rewardedLoadState = LoadState::Loading;
    Sdk().LoadRewardedAd(id);
}

void MaxAdManager::OnRewardedAdLoadedEvent(const std::string&, const platform::MaxAdInfo&) {
    _retryAttemptRewarded = 0;
    // Set before the event, so its listeners see the loaded state.
    _rewardedLoadState = LoadState::Loaded;
    RewardedAdLoaded.Invoke();
}

void MaxAdManager::OnRewardedAdFailedToLoadEvent(const std::string&, const platform::MaxErrorInfo&) {
    AfterBackOff(++_retryAttemptRewarded, [this] {
        // The state is Loading during the whole wait; it has to be reset here or the new load
        // would be refused.
        _rewardedLoadState = LoadState::NotLoaded;
        LoadRewardedAd();
    });
    // A callback still held is answered now, without waiting for the retry.
    auto callback = std::move(_rewardedAdCallback);
    _rewardedAdCallback = nullptr;
    if (callback) callback(RewardedAdResult::FailedToLoad);
}

bool MaxAdManager::IsRewardedReady() {
    const std::string& id = RewardedAdUnitId();
    return _rewardedInitializationState == InitState::Initialized && !id.empty() && Sdk().IsRewardedAdReady(id);
}

void MaxAdManager::ShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
    // Cleared for each call, so that a reward from an earlier ad does not hide a cancellation of
    // this one.
    _isRewarded = false;
    auto done = [&callback](RewardedAdResult result) {
        if (callback) callback(result);
    };
    if (_initializationState != InitState::Initialized) {
        base::Log::Info(std::string("ShowRewardedAd() --> ") + ToString(_initializationState) + "!");
        return done(RewardedAdResult::NotInitialized);
    }
    const std::string& id = RewardedAdUnitId();
    if (id.empty()) {
        base::Log::Info("MaxAdManager --> ShowRewardedAd() --> MaxRewardedAdUnitId is : " + id + "!");
        return done(RewardedAdResult::NotInitialized);
    }
    if (_rewardedInitializationState == InitState::NotInitialized) {
        // Starts the format and its first load; the caller is told NotInitialized and has to ask
        // again.
        InitializeRewardedAds();
        return done(RewardedAdResult::NotInitialized);
    }
    if (Sdk().IsRewardedAdReady(id)) {
        // Handed over only when the SDK has an ad, and before the show, so the events that follow
        // can answer it.
        _rewardedAdCallback = std::move(callback);
        Sdk().ShowRewardedAd(id);
        return;
    }
    // Answered first and not stored, so the load below serves a later call and its result does not
    // reach this caller.
    done(RewardedAdResult::NotLoaded);
    LoadRewardedAd();
}

}  // namespace game

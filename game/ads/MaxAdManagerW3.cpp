/*
 * Runs the interstitial waterfall from the callbacks of the MAX SDK. Init registers the start-up
 * listener and then starts the SDK; that listener sets up the formats and requests the high unit.
 * A load failure moves the pass down one level, a load leaves the pass open while the ad waits,
 * and an ad that closed or could not be displayed resets the levels and begins a new pass. These
 * paths share the per-level load states and the cycle flag, which keep requests from overlapping.
 * The show path asks the SDK which unit is ready instead of reading those states.
 */
#include "game/ads/MaxAdManagerW3.h"

#include "base/Log.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"

namespace game {

namespace {
using Level = MaxAdManagerW3::InterstitialAdLevel;
// The show order is spelled out because iterating the map would run the other way: its keys sort
// by enum value, Main = 0 first and High = 2 last.
constexpr Level kOrder[] = {Level::High, Level::Medium, Level::Main};
}  // namespace

const char* MaxAdManagerW3::ToString(InterstitialAdLevel level) {
    switch (level) {
        case Level::Main: return "Main";
        case Level::Medium: return "Medium";
        case Level::High: return "High";
    }
    return "Unknown";
}

std::string MaxAdManagerW3::InterstitialHighAdUnitId() const { return FromSettings(&AdManagerSettings::MaxInterstitialAdHighUnitId); }
std::string MaxAdManagerW3::InterstitialMediumAdUnitId() const {
    return FromSettings(&AdManagerSettings::MaxInterstitialAdMediumUnitId);
}
std::string MaxAdManagerW3::InterstitialMainAdUnitId() const { return FromSettings(&AdManagerSettings::MaxInterstitialAdMainUnitId); }
std::string MaxAdManagerW3::InterstitialAdUnitIdForAmazon() const { return InterstitialMainAdUnitId(); }

MaxAdManager::LoadState MaxAdManagerW3::LevelState(InterstitialAdLevel level) const {
    auto found = _interstitialAdElements.find(level);
    return found == _interstitialAdElements.end() ? LoadState::NotLoaded : found->second.InterstitialLoadState;
}

void MaxAdManagerW3::Init(platform::MaxBannerPosition bannerPosition, bool initializeBannerView, bool initializeInterstitialAd,
                          std::optional<platform::MaxColor> bannerBackgroundColor,
                          std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
    base::Log::Info("MaxManager v3 init called");
    // A refused start returns before a listener is added or the SDK is touched.
    if (!BeginInit(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
                   std::move(audioMuteStateSetter)))
        return;
    // Kept in a member because InitializeInterstitialAds runs later, from the start-up answer or
    // from a show, when this argument is gone.
    _initializeInterstitialAd = initializeInterstitialAd;
    const std::string high = InterstitialHighAdUnitId(), medium = InterstitialMediumAdUnitId(), main = InterstitialMainAdUnitId();
    // Like every other answer of the service, the start-up is handled on the main thread.
    Keep(Listen<platform::MaxSdkConfiguration>(Sdk().OnSdkInitializedEvent, [this](platform::MaxSdkConfiguration) {
        // The SDK's own retries are turned off per unit before InitializeInterstitialAds sends the
        // first request, so that a failure reaches the waterfall promptly and it alone decides
        // what loads next.
        for (const std::string& unit : {InterstitialHighAdUnitId(), InterstitialMediumAdUnitId(), InterstitialMainAdUnitId()})
            if (!unit.empty()) Sdk().SetInterstitialExtraParameter(unit, "disable_auto_retries", "true");
        InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
        InitializeInterstitialAds();
        InitializeRewardedAds();
        _initializationState = InitState::Initialized;
        OnInitialized();
    }));
    // The extra parameter and the consent flags are set before InitializeSdk so that they are in
    // place when the SDK starts.
    Sdk().SetExtraParameter("disable_b2b_ad_unit_ids", high + "," + medium + "," + main);
    SetConsentFlags(cmpDoNotSell);
    Sdk().InitializeSdk({BannerAdUnitId(), RewardedAdUnitId(), high, medium, main});
}

void MaxAdManagerW3::InitializeInterstitialAds() {
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "inter", 0)) return;
    if (!_initializeInterstitialAd) {
        base::Log::Info("MaxAdManager --> InitializeInterstitialAds() --> InitializeInterstitialAd is : False");
        return;
    }
    // ShowInterstitial can call this again, so the state check keeps the listeners from being
    // registered twice, which would handle each SDK event twice.
    if (_interstitialInitializationState != InitState::NotInitialized) return;
    _interstitialInitializationState = InitState::Initializing;
    auto& inter = Sdk().Interstitial;
    Keep(Listen<std::string, platform::MaxAdInfo>(inter.OnAdLoadedEvent,
                                                 [this](std::string unit, platform::MaxAdInfo) { OnWaterfallLoaded(unit); }));
    Keep(Listen<std::string, platform::MaxErrorInfo>(inter.OnAdLoadFailedEvent,
                                                    [this](std::string unit, platform::MaxErrorInfo) { OnWaterfallLoadFailed(unit); }));
    // A display failure and a close share one handler; the flag passed on is what the caller of
    // ShowInterstitial receives, false here and true for a close.
    Keep(Listen<std::string, platform::MaxErrorInfo, platform::MaxAdInfo>(
        inter.OnAdDisplayFailedEvent, [this](std::string, platform::MaxErrorInfo, platform::MaxAdInfo) { OnWaterfallEnded(false); }));
    Keep(Listen<std::string, platform::MaxAdInfo>(inter.OnAdHiddenEvent, [this](std::string, platform::MaxAdInfo) { OnWaterfallEnded(true); }));
    Keep(Listen<std::string, platform::MaxAdInfo>(
        inter.OnAdRevenuePaidEvent, [this](std::string unit, platform::MaxAdInfo info) { OnAdRevenuePaid(unit, info); }));
    _interstitialInitializationState = InitState::Initialized;
    _interstitialAdElements.clear();
    _interstitialAdElements.emplace(Level::High, InterstitialAdElement(Level::High, InterstitialHighAdUnitId(), LoadState::NotLoaded));
    _interstitialAdElements.emplace(Level::Medium, InterstitialAdElement(Level::Medium, InterstitialMediumAdUnitId(), LoadState::NotLoaded));
    _interstitialAdElements.emplace(Level::Main, InterstitialAdElement(Level::Main, InterstitialMainAdUnitId(), LoadState::NotLoaded));
    // Set once all three levels are in the map; the at() lookups in the ready and show paths rely
    // on it and would throw for a missing level.
    hasElements_ = true;
    LoadInterstitialLevel(Level::High);
}

void MaxAdManagerW3::LoadInterstitialLevel(InterstitialAdLevel level) {
    if (AdBlockHelper::IsAdTypeBlocked("applovin", "inter", 0) || _interstitialInitializationState != InitState::Initialized ||
        !hasElements_)
        return;
    auto found = _interstitialAdElements.find(level);
    if (found == _interstitialAdElements.end()) return;
    // The cycle flag blocks High alone, because High starts a pass while Medium and Main continue
    // one. After High fails the flag is still true, yet the call for Medium goes through; a second
    // call for High from ShowInterstitial is dropped until the pass ends.
    if (level == Level::High && _isInterstitialLoadCycleActive) return;
    _isInterstitialLoadCycleActive = true;
    InterstitialAdElement& element = found->second;
    if (element.InterstitialAdUnitId.empty()) {
        base::Log::Info("MaxAdManager --> LoadInterstitial() --> MaxInterstitialAdUnitId is : " + element.InterstitialAdUnitId + "!");
        return;
    }
    if (element.InterstitialLoadState != LoadState::NotLoaded) return;
    // Marked before the request goes out, so an answer arriving during the call would not have its
    // new state overwritten by Loading.
    element.InterstitialLoadState = LoadState::Loading;
    Sdk().LoadInterstitial(element.InterstitialAdUnitId);
}

MaxAdManagerW3::InterstitialAdElement* MaxAdManagerW3::Find(const std::string& adUnitId) {
    // Levels without a configured unit hold an empty id, so an empty argument would otherwise
    // match one of them. If two levels share an id, the lower enum value is found first.
    if (adUnitId.empty()) return nullptr;
    for (auto& [level, element] : _interstitialAdElements)
        if (element.InterstitialAdUnitId == adUnitId) return &element;
    return nullptr;
}

void MaxAdManagerW3::OnWaterfallLoaded(const std::string& adUnitId) {
    InterstitialAdElement* element = Find(adUnitId);
    if (!element) return;
    element->InterstitialLoadState = LoadState::Loaded;
    // The cycle flag stays true here, which holds back new passes until OnWaterfallEnded clears
    // it. With the counter at zero, the next run of failures starts again from the shortest wait.
    _retryAttemptInterstitial = 0;
}

void MaxAdManagerW3::OnWaterfallLoadFailed(const std::string& adUnitId) {
    InterstitialAdElement* element = Find(adUnitId);
    if (!element) return;
    element->InterstitialLoadState = LoadState::NotLoaded;
    switch (element->AdLevel) {
        case Level::High: return LoadInterstitialLevel(Level::Medium);
        case Level::Medium: return LoadInterstitialLevel(Level::Main);
        case Level::Main:
            // The counter is raised before use, so successive failed passes wait 2, 4, 8, 16, 32,
            // 64 and then 64 seconds again. The flag is cleared inside the delayed call, not here,
            // so a show attempt during the wait cannot start High early.
            AfterBackOff(++_retryAttemptInterstitial, [this] {
                _isInterstitialLoadCycleActive = false;
                LoadInterstitialLevel(Level::High);
            }, kRetryExponentCap);
            return;
    }
}

bool MaxAdManagerW3::IsInterstitialReady() {
    if (_interstitialInitializationState != InitState::Initialized || !hasElements_) return false;
    for (Level level : kOrder) {
        const std::string& unit = _interstitialAdElements.at(level).InterstitialAdUnitId;
        if (!unit.empty() && Sdk().IsInterstitialReady(unit)) return true;
    }
    return false;
}

void MaxAdManagerW3::ShowInterstitial(std::function<void(bool)> onComplete) {
    auto done = [&onComplete](bool shown) {
        if (onComplete) onComplete(shown);
    };
    if (_initializationState != InitState::Initialized) {
        base::Log::Info("ShowInterstitial() --> Not initialized!");
        return done(false);
    }
    if (_interstitialInitializationState != InitState::Initialized || !hasElements_) {
        // A show can arrive before the interstitials were set up; it tries the set-up and still
        // answers false, since an ad requested now cannot be shown at once.
        InitializeInterstitialAds();
        return done(false);
    }
    if (!IsInterstitialReady()) {
        LoadInterstitialLevel(Level::High);
        return done(false);
    }
    for (Level level : kOrder) {
        const std::string unit = _interstitialAdElements.at(level).InterstitialAdUnitId;
        if (unit.empty()) {
            base::Log::Info("MaxAdManager --> ShowInterstitial() --> MaxInterstitialAdUnitId is : " + unit + "!");
            return done(false);
        }
        if (Sdk().IsInterstitialReady(unit)) {
            // The callback is stored before the SDK is asked to show, because the close or display
            // failure that answers it arrives through OnWaterfallEnded. After this move the local
            // done helper must not be used.
            _interstitialShown = std::move(onComplete);
            Mute(true);
            Sdk().ShowInterstitial(unit);
            return;
        }
        base::Log::Info(std::string("MaxAdManager --> ShowInterstitial() --> Interstitial Not Ready for : ") + ToString(level) +
                        " = " + unit + "!");
    }
    done(false);
    LoadInterstitialLevel(Level::High);
}

void MaxAdManagerW3::OnWaterfallEnded(bool shown) {
    // All levels go back to NotLoaded, and the flag is cleared before the load below; otherwise
    // LoadInterstitialLevel would return at its guards.
    for (auto& [level, element] : _interstitialAdElements) element.InterstitialLoadState = LoadState::NotLoaded;
    _isInterstitialLoadCycleActive = false;
    LoadInterstitialLevel(Level::High);
    Mute(false);
    // The member is emptied before the call, so a callback that shows another interstitial can
    // store its own without it being erased afterwards.
    auto callback = std::move(_interstitialShown);
    _interstitialShown = nullptr;
    if (callback) callback(shown);
}

}  // namespace game

/*
 * Runs up to two ad units, A and B, for interstitials and again for rewarded ads, so that a show
 * can pick the better-paying one. Each unit's request goes from Idle through a loading state to
 * Ready and Shown, then back to Idle. LoadBoth is the hub: loads, failures, closed ads and ended
 * waits all lead back to it, and it starts whatever is Idle. One unit of a format at a time loads
 * with a floor price from the insights service, while the other may load without one. Init must
 * create the requests before the base start runs, because loading skips empty slots.
 */
#include "game/ads/MaxAdManagerNefta.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "game/ads/AdManagerSettings.h"
#include "game/services/CoroutineManager.h"
#include "platform/Services.h"

namespace game {

namespace {
using platform::NeftaAdKind;
}  // namespace

// The table index is held within 0 to 6, so a tenth failure in a row waits as long as the sixth.
// OnFailed counts before it asks, which makes the first failure read entry 1, not entry 0.
float MaxAdManagerNefta::RetryDelay(int consecutiveFails) {
    return static_cast<float>(kRetryDelays[std::clamp(consecutiveFails, 0, 6)]);
}

// Binds the service on first use and keeps the pointer for later calls.
platform::NeftaService& MaxAdManagerNefta::Insights() {
    if (!nefta_) nefta_ = platform::Services::Shared<platform::NeftaService>();
    return *nefta_;
}

// Hands out the base's own field by reference, so the base and this class work on the same set-up
// state. Any kind other than Interstitial counts as rewarded.
MaxAdManager::InitState& MaxAdManagerNefta::SetUpState(Format& f) {
    return f.kind == NeftaAdKind::Interstitial ? _interstitialInitializationState : _rewardedInitializationState;
}

// Both units of a format share this one value and the last write wins: it can say Loading while A
// is Ready and B has just started. Decide readiness from the requests, not from here.
MaxAdManager::LoadState& MaxAdManagerNefta::BaseLoadState(Format& f) {
    return f.kind == NeftaAdKind::Interstitial ? _interstitialLoadState : _rewardedLoadState;
}

// Gives null for a unit this format does not own, as when an event names an unknown id or a slot
// was left empty; callers must check.
MaxAdManagerNefta::AdRequest* MaxAdManagerNefta::Find(Format& f, const std::string& adUnitId) {
    if (f.a && f.a->AdUnitId == adUnitId) return f.a.get();
    if (f.b && f.b->AdUnitId == adUnitId) return f.b.get();
    return nullptr;
}

// Needs both answers: our state says the unit is loaded and not yet spent, and the service
// confirms it can still show the ad.
bool MaxAdManagerNefta::Ready(Format& f, const AdRequest* request) {
    if (!request || request->State != AdState::Ready) return false;
    return f.kind == NeftaAdKind::Interstitial ? Sdk().IsInterstitialReady(request->AdUnitId)
                                               : Sdk().IsRewardedAdReady(request->AdUnitId);
}

// With both ready, revenues of 0.012 for A and 0.020 for B pick B. With one ready its revenue does
// not matter, and with none the result is null.
MaxAdManagerNefta::AdRequest* MaxAdManagerNefta::SelectBest(Format& f) {
    const bool a = Ready(f, f.a.get()), b = Ready(f, f.b.get());
    // A tie (or a revenue that is not a number) keeps A.
    if (a && b) return f.b->Revenue > f.a->Revenue ? f.b.get() : f.a.get();
    if (a) return f.a.get();
    if (b) return f.b.get();
    return nullptr;
}

// ---- start

void MaxAdManagerNefta::Init(platform::MaxBannerPosition bannerPosition, bool initializeBannerView,
                             bool initializeInterstitialAd, std::optional<platform::MaxColor> bannerBackgroundColor,
                             std::function<void(bool)> audioMuteStateSetter, bool cmpDoNotSell) {
    // A repeated call must stop here once the start is under way, or each handler below would be
    // added twice.
    if (_initializationState != InitState::NotInitialized) return;
    Insights().EnableLogging(true);
    Insights().Init(FromSettings(&AdManagerSettings::NeftaAppId), true, false);

    // Before the base's own handlers, so the unit is free again when the base reloads.
    auto& max = Sdk();
    Keep(Listen<std::string, platform::MaxAdInfo>(max.Interstitial.OnAdHiddenEvent, [this](std::string unit, platform::MaxAdInfo) {
        OnClosedOrFailedToShow(inter_, unit, true);
    }));
    Keep(Listen<std::string, platform::MaxAdInfo>(max.Rewarded.OnAdHiddenEvent, [this](std::string unit, platform::MaxAdInfo) {
        OnClosedOrFailedToShow(rewarded_, unit, true);
    }));
    Keep(Listen<std::string, platform::MaxErrorInfo, platform::MaxAdInfo>(
        max.Interstitial.OnAdDisplayFailedEvent,
        [this](std::string unit, platform::MaxErrorInfo, platform::MaxAdInfo) { OnClosedOrFailedToShow(inter_, unit, false); }));
    Keep(Listen<std::string, platform::MaxErrorInfo, platform::MaxAdInfo>(
        max.Rewarded.OnAdDisplayFailedEvent,
        [this](std::string unit, platform::MaxErrorInfo, platform::MaxAdInfo) { OnClosedOrFailedToShow(rewarded_, unit, false); }));

    const std::string ids[] = {FromSettings(&AdManagerSettings::MaxInterstitialAdUnitId),
                               FromSettings(&AdManagerSettings::MaxInterstitialAdUnitIdB),
                               FromSettings(&AdManagerSettings::MaxRewardedAdUnitId), FromSettings(&AdManagerSettings::MaxRewardedAdUnitIdB)};
    // Same order as the ids above, since the loop pairs them by index. An id that is empty leaves
    // its slot null, which disables just that unit.
    std::unique_ptr<AdRequest>* slots[] = {&inter_.a, &inter_.b, &rewarded_.a, &rewarded_.b};
    std::string joined;
    for (int i = 0; i < 4; ++i) {
        if (ids[i].empty()) continue;
        *slots[i] = std::make_unique<AdRequest>(ids[i]);
        if (!joined.empty()) joined += ",";
        joined += ids[i];
    }
    // Ids "x", none, "y", "z" give "x,y,z". The list goes to the service before the base start
    // below.
    max.SetExtraParameter("disable_b2b_ad_unit_ids", joined);
    MaxAdManager::Init(bannerPosition, initializeBannerView, initializeInterstitialAd, bannerBackgroundColor,
                       std::move(audioMuteStateSetter), cmpDoNotSell);
    base::Log::Info("MaxAdManagerNefta: Nefta initialized with dual Ad Unit support!");
}

// ---- loading

void MaxAdManagerNefta::LoadInterstitial() {
    // Replaces the base's single-unit load, so a base call that asks for an interstitial also goes
    // through both requests.
    base::Log::Info("MaxAdManagerNefta: Starting Interstitial loading (dual ad units)...");
    LoadBoth(inter_);
}

void MaxAdManagerNefta::LoadRewardedAd() {
    base::Log::Info("MaxAdManagerNefta: Starting Rewarded loading (dual ad units)...");
    LoadBoth(rewarded_);
}

// Can be called at any time after set-up, since units that are not Idle are left alone. B's check
// reads A's state after A's call: on a fresh start A takes the insights load, and B sees that and
// stays Idle until a first response arrives.
void MaxAdManagerNefta::LoadBoth(Format& f) {
    if (SetUpState(f) != InitState::Initialized) return;
    LoadRequest(f, f.a.get(), f.b ? f.b->State : AdState::Idle);
    LoadRequest(f, f.b.get(), f.a ? f.a->State : AdState::Idle);
}

// Keeps at most one unit of the format in LoadingWithInsights. If the other unit holds that place,
// this one loads as default, but only after the format has had a first result; until then it stays
// Idle and the next LoadBoth tries again.
void MaxAdManagerNefta::LoadRequest(Format& f, AdRequest* request, AdState otherState) {
    if (!request || request->State != AdState::Idle) return;
    if (otherState != AdState::LoadingWithInsights) {
        LoadWithInsights(f, *request);
    } else if (f.firstResponseReceived) {
        LoadDefault(f, *request);
    }
}

void MaxAdManagerNefta::LoadWithInsights(Format& f, AdRequest& request) {
    // Set before the query goes out, so that a LoadBoth during the wait neither asks twice nor
    // lets the other unit take the insights place.
    request.State = AdState::LoadingWithInsights;
    BaseLoadState(f) = LoadState::Loading;
    Ref<MaxAdManagerNefta> self = this;
    const std::string unit = request.AdUnitId;
    Format* format = &f;
    // Passes along the insight of the previous attempt, which survives a failed load and is
    // cleared by a successful one. The callback carries the unit id and looks the request up again
    // when it runs.
    Insights().GetInsights(
        f.kind, request.Insight,
        [self, unit, format](platform::NeftaInsights insights) {
            ThreadDispatcher::AddAction([self, unit, format, insights] {
                if (!self) return;
                AdRequest* request = self->Find(*format, unit);
                // An answer that comes after the request has left this state is dropped, so it
                // cannot start a second load.
                if (!request || request->State != AdState::LoadingWithInsights) return;
                const auto& insight = format->kind == NeftaAdKind::Interstitial ? insights.interstitial : insights.rewarded;
                // No insight counts as a failed attempt: with no error there is nothing to report
                // to the service, but the failure count rises and the retry wait applies.
                if (!insight) return self->OnFailed(*format, unit, std::nullopt);
                request->Insight = insight;
                const std::string floor = base::FormatValue(insight->floorPrice, "F4");
                self->Insights().OnExternalMediationRequest(format->kind, unit, insight, -1.0);
                base::Log::Info(std::string("MaxAdManagerNefta: Loading ") + format->name + " " + unit +
                                " as Optimized with floor: " + floor);
                self->LoadUnit(*format, *request, "true", floor);
            });
        },
        TIMEOUT_IN_SECONDS);
}

// Uses the plain Loading state, which leaves the insights place free for the other unit.
void MaxAdManagerNefta::LoadDefault(Format& f, AdRequest& request) {
    request.State = AdState::Loading;
    BaseLoadState(f) = LoadState::Loading;
    Insights().OnExternalMediationRequest(f.kind, request.AdUnitId, std::nullopt, -1.0);
    base::Log::Info(std::string("MaxAdManagerNefta: Loading ") + f.name + " " + request.AdUnitId + " as Default");
    LoadUnit(f, request, "false", "");
}

// Both parameters are written before every load, because a unit can switch between an optimized
// and a default load and must not start with the values of its previous one.
void MaxAdManagerNefta::LoadUnit(Format& f, const AdRequest& request, const char* autoRetries, const std::string& floor) {
    auto& max = Sdk();
    if (f.kind == NeftaAdKind::Interstitial) {
        max.SetInterstitialExtraParameter(request.AdUnitId, "disable_auto_retries", autoRetries);
        max.SetInterstitialExtraParameter(request.AdUnitId, "sX4Ex", floor);
        max.LoadInterstitial(request.AdUnitId);
    } else {
        max.SetRewardedAdExtraParameter(request.AdUnitId, "disable_auto_retries", autoRetries);
        max.SetRewardedAdExtraParameter(request.AdUnitId, "sX4Ex", floor);
        max.LoadRewardedAd(request.AdUnitId);
    }
}

void MaxAdManagerNefta::OnInterstitialLoadedEvent(const std::string& adUnitId, const platform::MaxAdInfo& adInfo) {
    OnLoaded(inter_, adUnitId, adInfo);
}

void MaxAdManagerNefta::OnRewardedAdLoadedEvent(const std::string& adUnitId, const platform::MaxAdInfo& adInfo) {
    RewardedAdLoaded.Invoke();
    OnLoaded(rewarded_, adUnitId, adInfo);
}

// Once A is Ready it no longer holds the insights place, so the closing LoadBoth gives an Idle B
// an insights load of its own.
void MaxAdManagerNefta::OnLoaded(Format& f, const std::string& adUnitId, const platform::MaxAdInfo& adInfo) {
    (f.kind == NeftaAdKind::Interstitial ? _retryAttemptInterstitial : _retryAttemptRewarded) = 0;
    BaseLoadState(f) = LoadState::Loaded;
    Insights().OnExternalMediationRequestLoaded(adInfo);
    if (AdRequest* request = Find(f, adUnitId)) {
        request->Insight.reset();
        request->ConsecutiveAdFails = 0;
        request->State = AdState::Ready;
        // SelectBest compares this value when both units are ready.
        request->Revenue = adInfo.revenue;
    }
    f.firstResponseReceived = true;
    LoadBoth(f);
}

void MaxAdManagerNefta::OnInterstitialLoadFailedEvent(const std::string& adUnitId, const platform::MaxErrorInfo& errorInfo) {
    OnFailed(inter_, adUnitId, errorInfo);
}

void MaxAdManagerNefta::OnRewardedAdFailedToLoadEvent(const std::string& adUnitId, const platform::MaxErrorInfo& errorInfo) {
    // Unlike the plain layer, a pending show is not answered here.
    OnFailed(rewarded_, adUnitId, errorInfo);
}

// The failed request is not set to Idle here, so LoadBoth skips it and serves the other unit. If A
// failed with insights, it keeps that place through its wait and an Idle B loads as default.
void MaxAdManagerNefta::OnFailed(Format& f, const std::string& adUnitId, const std::optional<platform::MaxErrorInfo>& error) {
    if (error) {
        Insights().OnExternalMediationRequestFailed(adUnitId, *error);
        base::Log::Error(std::string("MaxAdManagerNefta: ") + f.name + " Load Failed - " + adUnitId + ": " + error->message);
    }
    if (AdRequest* request = Find(f, adUnitId)) {
        request->ConsecutiveAdFails += 1;
        ScheduleRetry(f, *request);
    }
    f.firstResponseReceived = true;
    LoadBoth(f);
}

void MaxAdManagerNefta::ScheduleRetry(Format& f, AdRequest& request) {
    const float delay = RetryDelay(request.ConsecutiveAdFails);
    base::Log::Info(std::string("MaxAdManagerNefta: Scheduling ") + f.name + " " + request.AdUnitId + " retry in " +
                    std::to_string(static_cast<int>(delay)) + "s");
    // The wait runs on the shared coroutine manager and can outlive this object, hence the check
    // of self before anything is touched. It counts unscaled time, so a changed game time scale
    // does not stretch it.
    Ref<MaxAdManagerNefta> self = this;
    const std::string unit = request.AdUnitId;
    Format* format = &f;
    // The request keeps its loading state through the wait, so it is not loaded twice.
    CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedCoroutine(
        delay,
        [self, unit, format] {
            if (!self) return;
            // Idle is what lets LoadBoth pick the unit up again; without this step it would stay
            // in its loading state.
            if (AdRequest* r = self->Find(*format, unit)) r->State = AdState::Idle;
            self->LoadBoth(*format);
        },
        {}, TimeHelper::UnscaledDeltaTimeFunc()));
}

// Handles the loading side only; a caller's pending callback is not answered here. A closed ad
// leads to a reload even if its unit is unknown.
void MaxAdManagerNefta::OnClosedOrFailedToShow(Format& f, const std::string& adUnitId, bool closed) {
    AdRequest* request = Find(f, adUnitId);
    if (closed) {
        base::Log::Info(std::string("MaxAdManagerNefta: On") + (f.kind == NeftaAdKind::Interstitial ? "Interstitial" : "RewardedAd") +
                        "HiddenEvent - " + adUnitId);
    } else if (!request || request->State != AdState::Shown) {
        // A display failure counts only for a unit marked Shown, so a stray one cannot reset a
        // unit that is loading or Ready.
        return;
    }
    if (request) request->State = AdState::Idle;
    LoadBoth(f);
}

// ---- showing

bool MaxAdManagerNefta::IsInterstitialReady() {
    return _interstitialInitializationState == InitState::Initialized && (Ready(inter_, inter_.a.get()) || Ready(inter_, inter_.b.get()));
}

bool MaxAdManagerNefta::IsRewardedReady() {
    return _rewardedInitializationState == InitState::Initialized &&
           (Ready(rewarded_, rewarded_.a.get()) || Ready(rewarded_, rewarded_.b.get()));
}

void MaxAdManagerNefta::ShowInterstitial(std::function<void(bool)> onComplete) {
    // Holds onComplete by reference and serves the early exits only; after the move into
    // _interstitialShown below it must not be called.
    auto done = [&onComplete](bool shown) {
        if (onComplete) onComplete(shown);
    };
    if (_initializationState != InitState::Initialized) {
        base::Log::Info("MaxAdManagerNefta: ShowInterstitial() --> Not initialized!");
        return done(false);
    }
    // If the format was not set up at Init, the first show request starts the set-up and is itself
    // answered with false.
    if (_interstitialInitializationState == InitState::NotInitialized) {
        InitializeInterstitialAds();
        return done(false);
    }
    if (!IsInterstitialReady()) {
        LoadInterstitial();
        return done(false);
    }
    AdRequest* choice = SelectBest(inter_);
    // The price is spent with this ad; OnLoaded writes a new one for the next.
    choice->Revenue = 0.0;
    if (!Sdk().IsInterstitialReady(choice->AdUnitId)) {
        // Must be Idle before LoadBoth runs, or the unit would be skipped and not reloaded.
        choice->State = AdState::Idle;
        done(false);
        return LoadBoth(inter_);
    }
    // State and callback are in place before the service is asked to show, since
    // OnClosedOrFailedToShow ignores a display failure for a unit that is not Shown.
    choice->State = AdState::Shown;
    base::Log::Info("MaxAdManagerNefta: Showing Interstitial " + choice->AdUnitId);
    _interstitialShown = std::move(onComplete);
    Mute(true);
    Sdk().ShowInterstitial(choice->AdUnitId);
}

void MaxAdManagerNefta::ShowRewardedAd(std::function<void(RewardedAdResult)> callback) {
    // Cleared on every call, so a reward earned in an earlier ad cannot count for this one.
    _isRewarded = false;
    auto done = [&callback](RewardedAdResult result) {
        if (callback) callback(result);
    };
    if (_initializationState != InitState::Initialized) {
        base::Log::Info("MaxAdManagerNefta: ShowRewardedAd() --> Not initialized!");
        return done(RewardedAdResult::NotInitialized);
    }
    if (_rewardedInitializationState == InitState::NotInitialized) {
        InitializeRewardedAds();
        return done(RewardedAdResult::NotInitialized);
    }
    if (!IsRewardedReady()) {
        // The caller gets NotLoaded at once and is not called again when the load finishes; it has
        // to ask anew.
        LoadBoth(rewarded_);
        return done(RewardedAdResult::NotLoaded);
    }
    AdRequest* choice = SelectBest(rewarded_);
    choice->Revenue = 0.0;
    if (!Sdk().IsRewardedAdReady(choice->AdUnitId)) {
        choice->State = AdState::Idle;
        done(RewardedAdResult::NotLoaded);
        return LoadBoth(rewarded_);
    }
    choice->State = AdState::Shown;
    base::Log::Info("MaxAdManagerNefta: Showing Rewarded " + choice->AdUnitId);
    // Takes the callback over from this call, so the early-exit helper above must not be used from
    // here on.
    _rewardedAdCallback = std::move(callback);
    Sdk().ShowRewardedAd(choice->AdUnitId);
}

}  // namespace game

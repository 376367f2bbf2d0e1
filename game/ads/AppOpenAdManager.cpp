/*
 * Keeps at most one app-open ad loaded and shows it after the first load or when the app returns
 * to the foreground. The state is file-level and reached through static methods; the component
 * listens for app state and pause events and hosts the retry coroutine. Init creates the
 * component, stores the getters and starts a load that ends in TryShowOnStart. A foreground event
 * passes a chain of checks before ShowAd. When an ad closes or fails to open, the next load
 * begins. Answers from the ad service are posted to the main thread, where the state is changed.
 */
#include "game/ads/AppOpenAdManager.h"

#include <cmath>
#include <cstdio>

#include "base/Invariant.h"
#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerSettings.h"
#include "game/core/AbstractAdManager.h"
#include "game/core/AdFacade.h"
#include "game/services/CoroutineManager.h"
#include "game/services/ThreadDispatcher.h"
#include "platform/Services.h"

namespace game {

namespace {
// Kept outside State because a safe exit can be marked before Init has run.
bool g_safeExit = false;
// Each mark gets its own number, so an old timer never clears a newer mark.
int g_mark = 0;
engine::StaticState resetSafeExit{[] {
    g_safeExit = false;
    g_mark = 0;
}};

// The getters decide whether an ad may show, appOpenAd and expireTime describe the ad held, and
// the two times are readings of realtimeSinceStartup. Both times start at 0, so until they are
// set, intervals are measured from the start of the app.
struct State {
    bool initialized = false;
    AppOpenAdManager::Getters getters;
    std::shared_ptr<platform::AppOpenAd> appOpenAd;
    base::DateTime expireTime;
    float lastAdShownTime = 0.0f;
    float lastExitTime = 0.0f;
    std::function<void(bool)> showCallback;
    Ref<AppOpenAdManager> instance;
    // Every load gets a number; an answer to an older load is dropped.
    int loadNumber = 0;
    int retryAttempt = 0;
    Coroutine retry;
};
State g;
engine::StaticState resetState{[] { g = State{}; }};

bool Blocked() { return AdBlockHelper::IsAdTypeBlocked("appopen", "all", 0); }

platform::AdMob& Sdk() { return platform::Services::Get<platform::AdMob>(); }

// Clears the handle as well, so calling this with no retry pending does nothing.
void StopRetry() {
    if (g.retry) CoroutineManagerExtensions::StopCoroutine(g.retry, g.instance.get());
    g.retry = {};
}
}  // namespace

// ---- switches

void AppOpenAdManager::SetSafeExit(float autoResetDelay) {
    // Raises g_mark, so the number has to be read after this call. If two marks take numbers 1 and
    // 2, the timer of the first finds 2 and leaves the second in force.
    SetIsSafeExit(true);
    if (autoResetDelay > 0.0f) {
        int mark = g_mark;
        // Real time, and not tied to the component: a banner click may come before Init made it.
        Tweens::DelayedCall(autoResetDelay, [mark] {
            if (mark != g_mark) return;
            SetIsSafeExit(false);
            base::Log::Info("SafeExitAutoResetRoutine was called.");
        }, true).SetLink(nullptr);
    }
}

bool AppOpenAdManager::IsSafeExit() { return g_safeExit; }

// Clearing the mark also raises the number. A timer still running for a mark that was already used
// up therefore does nothing.
void AppOpenAdManager::SetIsSafeExit(bool value) {
    g_safeExit = value;
    ++g_mark;
    base::Log::Info(std::string("IsSafeExit: ") + (value ? "True" : "False"));
}

void AppOpenAdManager::SetWatchingAdsStatus(bool status) { AdFacade::SetWatchingAdsStatus(status); }
bool AppOpenAdManager::IsWatchingAds() { return AdFacade::IsWatchingAds(); }

// ---- state

bool AppOpenAdManager::IsInitialized() { return g.initialized; }
const AppOpenAdManager::Getters& AppOpenAdManager::getters() { return g.getters; }
AppOpenAdManager* AppOpenAdManager::instance() { return g.instance.get(); }
int AppOpenAdManager::retryAttempt() { return g.retryAttempt; }

// Doubles the wait with each failure in a row: 1 gives 2 seconds, 2 gives 4 and 3 gives 8, until
// the capped exponent holds it level.
float AppOpenAdManager::RetryDelaySeconds(int failures) {
    return std::pow(2.0f, static_cast<float>(std::min(failures, kRetryExponentCap)));
}

// Takes the settings from AbstractAdManager first and from AdFacade when there are none; with
// neither, the id is empty.
std::string AppOpenAdManager::AppOpenAdUnitId() {
    auto settings = AbstractAdManager::ADManagerSettings();
    if (!settings) settings = AdFacade::GetAdManagerSettings();
    return settings ? settings->AdMobAppOpenAdUnitId() : std::string{};
}

// With no getter the answer is yes. The getter is asked on each call, so a change in its answer
// takes effect at the next load or show.
bool AppOpenAdManager::ShouldShowAppOpenAd() {
    return !g.getters.shouldShowAppOpenAd || g.getters.shouldShowAppOpenAd();
}

// The ad counts as expired from the exact moment of expireTime; ShowAd uses the opposite
// comparison to recognise a stale one.
bool AppOpenAdManager::CanShowAd() {
    return g.appOpenAd && base::DateTime::Now() < g.expireTime && ShouldShowAppOpenAd();
}

// Zero-padded month, day, year and 24-hour time: 5 March 2024 at 9:07:02 becomes "03/05/2024
// 09:07:02". ParseLastShownDate reads the same order, so the two must change together.
std::string AppOpenAdManager::FormatLastShownDate(const base::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.Month(), t.Day(), t.Year(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

// Reads a stored date back as local time, or gives nothing when the text is not exactly such a
// date.
std::optional<base::DateTime> AppOpenAdManager::ParseLastShownDate(const std::string& text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The final %c catches leftovers. "03/05/2024 09:07:02" fills 6 fields and is accepted, while
    // the same text with an x at the end fills 7 and is refused. Trailing spaces are skipped and
    // do no harm.
    if (std::sscanf(text.c_str(), " %d/%d/%d %d:%d:%d %c", &month, &day, &year, &hour, &minute, &second, &tail) != 6)
        return std::nullopt;
    // Month and year are tested before the day, because DaysInMonth needs a valid month and year;
    // the short-circuit keeps it from being called with others. 02/30 fails here.
    if (month < 1 || month > 12 || year < 1 || year > 9999 || day < 1 || day > base::DateTime::DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return base::DateTime(year, month, day, hour, minute, second, base::DateTimeKind::Local);
}

void AppOpenAdManager::LogEvent(const std::string& name) {
    if (g.getters.logFirebaseEvent) g.getters.logFirebaseEvent(name);
}

// ---- start

void AppOpenAdManager::Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                            BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                            IntGetter onResumeShowIntervalInSecondsGetter, IntGetter safeExitIntervalInSecondsGetter,
                            std::function<void(const std::string&)> logFirebaseEventAction) {
    if (Blocked()) return;
    // A second call keeps the first set of getters and starts no load.
    if (g.initialized) {
        base::Log::Error("AppOpenAdManager --> already initialized!");
        return;
    }
    // The component comes first because retries run on g.instance, which Awake sets. The getters
    // follow before LoadAd, which asks ShouldShowAppOpenAd at once.
    GameObject::Create("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
    g.getters = Getters{std::move(shouldShowAppOpenAdGetter), std::move(shouldShowOnStartGetter),
                        std::move(shouldShowOnResumeGetter), std::move(onStartShowIntervalInHoursGetter),
                        std::move(onResumeShowIntervalInSecondsGetter), std::move(safeExitIntervalInSecondsGetter),
                        std::move(logFirebaseEventAction)};
    g.initialized = true;
    // The start show is tied to this load. The action travels along through retries, so an ad that
    // loads only on the third attempt can still be shown on start.
    LoadAd([] { TryShowOnStart(); });
}

void AppOpenAdManager::Awake() {
    // The first component stays; a later one destroys itself before it subscribes to anything.
    if (g.instance && g.instance.get() != this) {
        Object::Destroy(this);
        return;
    }
    g.instance = this;
    Object::DontDestroyOnLoad(gameObject());
    sdk_ = platform::Services::Shared<platform::AdMob>();
    // The listener is stored in the service's own event, so a shared pointer in it would make the
    // service keep itself alive. The weak pointer avoids that cycle.
    std::weak_ptr<platform::AdMob> sdk = sdk_;
    appStateListener_ = sdk_->AppStateChanged.Add([sdk](platform::AppState state) {
        if (auto live = sdk.lock()) live->RunOnMainThread([state] { OnAppStateChanged(state); });
    });
}

void AppOpenAdManager::OnDestroy() {
    // A duplicate turned away in Awake never set sdk_, so there is nothing to remove for it.
    // Listener id 0 stands for none.
    if (sdk_ && appStateListener_) sdk_->AppStateChanged.Remove(appStateListener_);
    appStateListener_ = 0;
}

// ---- load

void AppOpenAdManager::LoadAd(std::function<void()> onAdLoaded) {
    if (Blocked()) return;
    StopRetry();
    DestroyAd();
    if (!ShouldShowAppOpenAd()) return;
    // Captured by the answer below. If load 4 is still out when load 5 starts, the answer to 4
    // finds 5 in g.loadNumber and is dropped.
    const int load = ++g.loadNumber;
    Sdk().LoadAppOpenAd(AppOpenAdUnitId(), platform::AdRequest{},
                        [load, onAdLoaded](std::shared_ptr<platform::AppOpenAd> ad, std::optional<platform::AdError> error) {
                            ThreadDispatcher::AddAction([load, onAdLoaded, ad, error] {
                                if (load != g.loadNumber) {
                                    // Nothing else has taken over the ad of an outdated load, so
                                    // it is destroyed here.
                                    if (ad) ad->Destroy();
                                    return;
                                }
                                if (error || !ad) {
                                    base::Log::Error("Failed to load the ad. (reason: " +
                                                     (error ? error->message : std::string("no ad")) + ")");
                                    // Raised before use, so the first failure waits 2 seconds, not
                                    // 1.
                                    const float delay = RetryDelaySeconds(++g.retryAttempt);
                                    // The retry coroutine needs the component as its host; without
                                    // one the chain of retries ends here.
                                    if (!g.instance) return;
                                    g.retry = CoroutineManagerExtensions::StartCoroutine(
                                        CoroutineManager::RunDelayedCoroutine(
                                            delay, [onAdLoaded] {
                                                // The handle is cleared before LoadAd, whose
                                                // StopRetry would otherwise try to stop the very
                                                // coroutine that is running this action.
                                                g.retry = {};
                                                LoadAd(onAdLoaded);
                                            },
                                            {}, TimeHelper::UnscaledDeltaTimeFunc()),
                                        g.instance.get());
                                    return;
                                }
                                base::Log::Info("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
                                // A success ends the run of failures, so the next one starts again
                                // from the shortest delay.
                                g.retryAttempt = 0;
                                g.appOpenAd = ad;
                                g.expireTime = base::DateTime::Now().AddHours(kHoursValid);
                                // The ad is stored first, because the handlers compare themselves
                                // with g.appOpenAd, and they are attached before onAdLoaded, which
                                // may show the ad at once.
                                SubscribeAdCallbacks(ad);
                                if (onAdLoaded) onAdLoaded();
                            });
                        });
}

void AppOpenAdManager::DestroyAd() {
    if (!g.appOpenAd) return;
    base::Log::Info("Destroying app open ad.");
    g.appOpenAd->Destroy();
    g.appOpenAd.reset();
}

void AppOpenAdManager::SubscribeAdCallbacks(const std::shared_ptr<platform::AppOpenAd>& ad) {
    // Each answer runs on the main thread; those that change the state only while this ad is
    // still the one held (a late answer of a replaced ad must not touch its successor).
    std::weak_ptr<platform::AppOpenAd> weak = ad;
    auto onMain = [weak](std::function<void()> work) {
        ThreadDispatcher::AddAction([weak, work = std::move(work)] {
            // The local shared pointer holds the ad until the work is done, even when that work
            // calls LoadAd and so destroys and releases the one in g.
            auto live = weak.lock();
            if (live && live == g.appOpenAd) work();
        });
    };
    // Clicks, impressions and payments are reported without the check for the current ad, as they
    // only log and touch no state.
    auto report = [](std::function<void()> work) { ThreadDispatcher::AddAction(std::move(work)); };
    ad->OnAdFullScreenContentOpened.Add([onMain] {
        onMain([] {
            base::Log::Info("App open ad full screen content opened.");
            // Moved out and cleared before the call, so the callback hears one outcome and may
            // itself begin another show without losing the new callback.
            auto callback = std::move(g.showCallback);
            g.showCallback = nullptr;
            if (callback) callback(true);
        });
    });
    ad->OnAdFullScreenContentClosed.Add([onMain] {
        onMain([] {
            base::Log::Info("App open ad full screen content closed.");
            // The resume cooldown runs from the closing of the ad, so the time spent watching does
            // not count towards it.
            g.lastAdShownTime = Time::realtimeSinceStartup();
            LogEvent(AD_IMPRESSION_EVENT_NAME);
            LoadAd(nullptr);
        });
    });
    ad->OnAdFullScreenContentFailed.Add([onMain](platform::AdError error) {
        onMain([error] {
            base::Log::Error("App open ad failed to open full screen content with error : " + error.message);
            auto callback = std::move(g.showCallback);
            g.showCallback = nullptr;
            // The caller hears of the failure before the replacement load begins. No shown time is
            // recorded, so a failed ad does not start the cooldown.
            if (callback) callback(false);
            LoadAd(nullptr);
        });
    });
    ad->OnAdClicked.Add([report] {
        report([] {
            base::Log::Info("App open ad was clicked.");
            LogEvent(AD_CLICK_EVENT_NAME);
        });
    });
    ad->OnAdImpressionRecorded.Add([report] { report([] { base::Log::Info("App open ad recorded an impression."); }); });
    ad->OnAdPaid.Add([report](platform::AdValue value) {
        report([value] {
            base::Log::Info("App open ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
        });
    });
}

// ---- show

void AppOpenAdManager::ShowAd(std::function<void(bool)> callback) {
    if (Blocked()) return;
    if (CanShowAd()) {
        base::Log::Info("Showing app open ad.");
        // Stored before Show, because the opened and failed handlers take the answer from this
        // field.
        g.showCallback = std::move(callback);
        g.appOpenAd->Show();
        return;
    }
    base::Log::Error("App open ad cannot be shown!");
    // Worked out before the callback runs, since the callback may change the ad held. Only an
    // expired ad triggers a reload; a missing one is left to the load or retry already responsible
    // for it.
    const bool stale = g.appOpenAd && base::DateTime::Now() >= g.expireTime;
    if (callback) callback(false);
    // A stale ad would otherwise block app-open ads for the rest of the run.
    if (stale) LoadAd(nullptr);
}

void AppOpenAdManager::TryShowOnStart() {
    // Showing on start needs a getter that says yes; a missing one means no. On resume a missing
    // getter is no obstacle.
    if (!ShouldShowAppOpenAd() || !g.getters.shouldShowOnStart || !g.getters.shouldShowOnStart()) return;
    const auto last = ParseLastShownDate(PlayerPrefs::GetString(LAST_SHOWN_DATE_KEY, ""));
    // With a last show on 03/05 at 09:00 and an interval of 24 hours, no start ad appears before
    // 03/06 at 09:00. Without a readable date or an interval getter the wait is skipped.
    if (last && g.getters.onStartShowIntervalInHours) {
        if (base::DateTime::Now() < last->AddHours(g.getters.onStartShowIntervalInHours())) return;
    }
    ShowAd([](bool opened) {
        // The date is written only once the ad has opened, so a failed attempt does not use up the
        // interval.
        if (!opened) return;
        LogEvent(SHOW_ONSTART_EVENT_NAME);
        PlayerPrefs::SetString(LAST_SHOWN_DATE_KEY, FormatLastShownDate(base::DateTime::Now()));
    });
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    // Only going to the background is recorded; OnAppStateChanged measures the absence from this
    // time.
    if (!paused) return;
    base::Log::Info("Application Paused");
    g.lastExitTime = Time::realtimeSinceStartup();
    base::Log::Info("lastexittime " + base::Invariant::ToString(g.lastExitTime));
}

void AppOpenAdManager::OnAppStateChanged(platform::AppState state) {
    if (!g.initialized) {
        base::Log::Error("AppOpenAdManager --> not initialized yet!");
        return;
    }
    // The permission checks come before the safe-exit test, so an event refused here leaves a
    // safe-exit mark untouched for a later return.
    if (!ShouldShowAppOpenAd()) return;
    if (g.getters.shouldShowOnResume && !g.getters.shouldShowOnResume()) return;
    base::Log::Info(std::string("App State changed to : ") + platform::ToString(state));
    if (state != platform::AppState::Foreground) return;
    if (IsWatchingAds()) {
        base::Log::Info("Player is already watching ads, do not show the app open ad.");
        return;
    }
    if (IsSafeExit()) {
        base::Log::Info("Player previously exited safely, do not show the app open ad.");
        // The mark is good for one return: it is used up here, and the return after it is judged
        // by the normal rules.
        SetIsSafeExit(false);
        return;
    }
    const float now = Time::realtimeSinceStartup();
    base::Log::Info("FOREGROUNDAPP AT " + base::Invariant::ToString(now) + "LATESTEXITTIME : " +
                    base::Invariant::ToString(g.lastExitTime));
    // Leaving at 100 seconds and coming back at 103 with an interval of 5 gives 3 < 5, so no ad is
    // shown. Being away for exactly 5 seconds passes.
    if (g.getters.safeExitIntervalInSeconds &&
        now - g.lastExitTime < static_cast<float>(g.getters.safeExitIntervalInSeconds())) {
        base::Log::Info("Player returned very fast, do not show the app open ad.");
        return;
    }
    // As lastAdShownTime starts at 0, an interval of 30 also holds back resume ads for the first
    // 30 seconds of the run, even when no ad has been shown yet.
    if (g.getters.onResumeShowIntervalInSeconds &&
        now - g.lastAdShownTime < static_cast<float>(g.getters.onResumeShowIntervalInSeconds())) {
        base::Log::Info("Still in cooldown, do not show the app open ad.");
        return;
    }
    ShowAd([](bool opened) {
        // Logged when the ad really opens, not when the show is asked for.
        if (opened) LogEvent(SHOW_ONRESUME_EVENT_NAME);
    });
}

}  // namespace game

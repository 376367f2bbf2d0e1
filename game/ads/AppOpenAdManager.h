#pragma once
// App-open ads: one when the game starts and one when the player comes back from another app,
// kept away by the remote switches and gaps, while a full-screen ad of the facade plays, and
// after a trip out of the app that the game itself started (the safe-exit mark). Everything is
// static; the component, made by Init, only hears the engine's pause notice and the SDK's
// app-state changes.
//
// Threads: the SDK may answer a load and raise the ad's callbacks on a thread of its own; every
// answer is moved to the main thread (ThreadDispatcher) before it touches this state. App-state
// changes come through the SDK's own main-thread executor.
//
// A failed load is tried again after 2^min(n, 6) seconds of real time (n: failures in a row); an
// ad held past its four hours is replaced when a show finds it stale.
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "platform/AdMob.h"

namespace game {

class AppOpenAdManager : public Behaviour {
public:
    static constexpr const char* SHOW_ONRESUME_EVENT_NAME = "c_ad_openads_onresume_total";
    static constexpr const char* SHOW_ONSTART_EVENT_NAME = "c_ad_openads_onstart_total";
    static constexpr const char* AD_IMPRESSION_EVENT_NAME = "c_ad_openads_impression_total";
    static constexpr const char* AD_CLICK_EVENT_NAME = "c_ad_openads_click_total";
    static constexpr const char* LAST_SHOWN_DATE_KEY = "com.drovik.appOpenAd.lastShownDate";
    static constexpr int kHoursValid = 4;
    static constexpr int kRetryExponentCap = 6;

    // Marks the coming absence as safe; with a delay above 0 the mark clears itself after that
    // many seconds of real time, with 0 it stays until the return takes it.
    static void SetSafeExit(float autoResetDelay);
    static bool IsSafeExit();
    // Setting the mark either way cancels a pending reset.
    static void SetIsSafeExit(bool value);
    static void ClearSafeExit() { SetIsSafeExit(false); }

    // The facade's status (kept by the core's ad facade, which sets it around its shows).
    static void SetWatchingAdsStatus(bool status);
    static bool IsWatchingAds();

    using BoolGetter = std::function<bool()>;
    using IntGetter = std::function<int()>;
    static void Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                     BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                     IntGetter onResumeShowIntervalInSecondsGetter, IntGetter safeExitIntervalInSecondsGetter,
                     std::function<void(const std::string&)> logFirebaseEventAction);
    static bool IsInitialized();

    static void LoadAd(std::function<void()> onAdLoaded);
    static void ShowAd(std::function<void(bool)> callback);
    static void DestroyAd();

    static std::string AppOpenAdUnitId();
    static bool ShouldShowAppOpenAd();
    static bool CanShowAd();

    struct Getters {
        BoolGetter shouldShowAppOpenAd, shouldShowOnStart, shouldShowOnResume;
        IntGetter onStartShowIntervalInHours, onResumeShowIntervalInSeconds, safeExitIntervalInSeconds;
        std::function<void(const std::string&)> logFirebaseEvent;
    };
    // What Init was given.
    static const Getters& getters();
    // The live component; null before Init.
    static AppOpenAdManager* instance();
    // Failed loads in a row since the last success.
    static int retryAttempt();
    // Seconds before the next try after the n-th failure in a row.
    static float RetryDelaySeconds(int failures);

    // The stored form of the last start ad: "MM/dd/yyyy HH:mm:ss"; parsing reads it back.
    static std::string FormatLastShownDate(const base::DateTime& localTime);
    static std::optional<base::DateTime> ParseLastShownDate(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static void OnAppStateChanged(platform::AppState state);
    static void OnAdLoadAnswered(int load, std::shared_ptr<platform::AppOpenAd> ad,
                                 std::optional<platform::AdError> error);
    static void SubscribeAdCallbacks(const std::shared_ptr<platform::AppOpenAd>& ad);
    static void TryShowOnStart();
    static void LogEvent(const std::string& name);

    std::uint64_t appStateListener_ = 0;
    std::shared_ptr<platform::AdMob> sdk_;
};

}  // namespace game

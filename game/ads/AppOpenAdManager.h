#pragma once
// The app-open ads' switches: the safe-exit mark (a trip out of the app that the game itself
// started must not greet the player with an ad on return) and the watching-ads status (a
// full-screen ad of the facade is playing), and the start with the remote getters.
#include <functional>
#include <string>

#include "game/Prelude.h"

namespace game {

class AppOpenAdManager {
public:
    // Marks the coming absence as safe; with a delay above 0 the mark clears itself after that
    // many seconds of real time, with 0 it stays until the return takes it.
    static void SetSafeExit(float autoResetDelay);
    static bool IsSafeExit();
    static void ClearSafeExit();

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

    struct Getters {
        BoolGetter shouldShowAppOpenAd, shouldShowOnStart, shouldShowOnResume;
        IntGetter onStartShowIntervalInHours, onResumeShowIntervalInSeconds, safeExitIntervalInSeconds;
        std::function<void(const std::string&)> logFirebaseEvent;
    };
    // What Init was given.
    static const Getters& getters();
};

}  // namespace game

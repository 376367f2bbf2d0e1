#include "game/ads/AppOpenAdManager.h"

#include "base/Log.h"
#include "engine/core/StaticState.h"
#include "engine/tween/Tweens.h"
#include "game/core/AdFacade.h"

namespace game {

namespace {
bool g_safeExit = false;
// Each mark gets its own number, so an old timer never clears a newer mark.
int g_mark = 0;
engine::StaticState resetSafeExit{[] {
    g_safeExit = false;
    g_mark = 0;
}};

bool g_initialized = false;
AppOpenAdManager::Getters g_getters;
engine::StaticState resetInit{[] {
    g_initialized = false;
    g_getters = {};
}};
}  // namespace

void AppOpenAdManager::SetSafeExit(float autoResetDelay) {
    g_safeExit = true;
    int mark = ++g_mark;
    if (autoResetDelay > 0.0f) {
        Tweens::DelayedCall(autoResetDelay, [mark] {
            if (mark == g_mark) g_safeExit = false;
        }, true).SetLink(nullptr);
    }
}

bool AppOpenAdManager::IsSafeExit() { return g_safeExit; }

void AppOpenAdManager::ClearSafeExit() { g_safeExit = false; }

void AppOpenAdManager::SetWatchingAdsStatus(bool status) { AdFacade::SetWatchingAdsStatus(status); }
bool AppOpenAdManager::IsWatchingAds() { return AdFacade::IsWatchingAds(); }

void AppOpenAdManager::Init(BoolGetter shouldShowAppOpenAdGetter, BoolGetter shouldShowOnStartGetter,
                            BoolGetter shouldShowOnResumeGetter, IntGetter onStartShowIntervalInHoursGetter,
                            IntGetter onResumeShowIntervalInSecondsGetter, IntGetter safeExitIntervalInSecondsGetter,
                            std::function<void(const std::string&)> logFirebaseEventAction) {
    if (g_initialized) {
        base::Log::Error("AppOpenAdManager --> already initialized!");
        return;
    }
    g_getters = Getters{std::move(shouldShowAppOpenAdGetter), std::move(shouldShowOnStartGetter),
                        std::move(shouldShowOnResumeGetter), std::move(onStartShowIntervalInHoursGetter),
                        std::move(onResumeShowIntervalInSecondsGetter), std::move(safeExitIntervalInSecondsGetter),
                        std::move(logFirebaseEventAction)};
    g_initialized = true;
}

bool AppOpenAdManager::IsInitialized() { return g_initialized; }
const AppOpenAdManager::Getters& AppOpenAdManager::getters() { return g_getters; }

}  // namespace game

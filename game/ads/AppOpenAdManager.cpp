#include "game/ads/AppOpenAdManager.h"

#include "engine/core/StaticState.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
bool g_safeExit = false;
// Each mark gets its own number, so an old timer never clears a newer mark.
int g_mark = 0;
engine::StaticState resetSafeExit{[] {
    g_safeExit = false;
    g_mark = 0;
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

}  // namespace game

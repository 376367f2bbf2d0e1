/*
 * Keeps the one settings slot shared by the managers, handed out by reference so that a caller can
 * replace it, and turns the callback-style shows into tasks.
 */
#include "game/core/AbstractAdManager.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
std::shared_ptr<const AdManagerSettings> g_settings;
engine::StaticState resetAdSettings{[] { g_settings.reset(); }};
}  // namespace

std::shared_ptr<const AdManagerSettings>& AbstractAdManager::ADManagerSettings() { return g_settings; }

base::Task<bool> AbstractAdManager::InterstitialTask(AbstractAdManager& manager) {
    base::TaskCompletionSource<bool> done;
    // The callback holds a copy of the completion source, so it can still complete the task after
    // this function has returned.
    manager.ShowInterstitial([done](bool shown) mutable { done.TrySetResult(shown); });
    return done.Task();
}

base::Task<AbstractAdManager::RewardedAdResult> AbstractAdManager::RewardedTask(AbstractAdManager& manager) {
    base::TaskCompletionSource<RewardedAdResult> done;
    manager.ShowRewardedAd([done](RewardedAdResult result) mutable { done.TrySetResult(result); });
    return done.Task();
}

}  // namespace game

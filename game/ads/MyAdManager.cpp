#include "game/ads/MyAdManager.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
AbstractAdManager* g_manager = nullptr;
Event<> g_started, g_ended;
Event<std::string> g_rewardedWatched;
engine::StaticState resetAds{[] {
    g_manager = nullptr;
    g_started.RemoveAllListeners();
    g_ended.RemoveAllListeners();
    g_rewardedWatched.RemoveAllListeners();
}};
}  // namespace

AbstractAdManager* MyAdManager::ActiveAbstractAdManager() { return g_manager; }
void MyAdManager::Bind(AbstractAdManager* manager) { g_manager = manager; }

bool MyAdManager::IsInterstitialAdReady() { return g_manager && g_manager->IsInterstitialAdReady(); }

void MyAdManager::ShowInterstitial(std::function<void(bool)> onComplete) {
    g_started.Invoke();
    auto done = [onComplete = std::move(onComplete)](bool shown) {
        if (onComplete) onComplete(shown);
        g_ended.Invoke();
    };
    if (g_manager) g_manager->ShowInterstitial(done);
    else done(false);
}

bool MyAdManager::IsRewardedAdReady() { return g_manager && g_manager->IsRewardedAdReady(); }

void MyAdManager::ShowRewardedAd(std::function<void(AbstractAdManager::RewardedAdResult)> onComplete) {
    if (!g_manager) {
        if (onComplete) onComplete(AbstractAdManager::RewardedAdResult::NotInitialized);
        return;
    }
    g_manager->ShowRewardedAd([onComplete = std::move(onComplete)](AbstractAdManager::RewardedAdResult r) {
        if (onComplete) onComplete(r);
    });
}

bool MyAdManager::IsBannerViewVisible() { return g_manager && g_manager->IsBannerViewVisible(); }
void MyAdManager::ShowBanner() {
    if (g_manager) g_manager->ShowBanner();
}
void MyAdManager::HideBanner() {
    if (g_manager) g_manager->HideBanner();
}

Event<>& MyAdManager::InterstitialAdStartedToShow() { return g_started; }
Event<>& MyAdManager::InterstitialAdShowEnded() { return g_ended; }
Event<std::string>& MyAdManager::OnRewardedWatched() { return g_rewardedWatched; }

}  // namespace game

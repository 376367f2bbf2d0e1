#include "game/core/AdFacade.h"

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

AbstractAdManager* AdFacade::ActiveAbstractAdManager() { return g_manager; }
void AdFacade::Bind(AbstractAdManager* manager) { g_manager = manager; }

bool AdFacade::IsInterstitialAdReady() { return g_manager && g_manager->IsInterstitialAdReady(); }

void AdFacade::ShowInterstitial(std::function<void(bool)> onComplete) {
    g_started.Invoke();
    auto done = [onComplete = std::move(onComplete)](bool shown) {
        if (onComplete) onComplete(shown);
        g_ended.Invoke();
    };
    if (g_manager) g_manager->ShowInterstitial(done);
    else done(false);
}

bool AdFacade::IsRewardedAdReady() { return g_manager && g_manager->IsRewardedAdReady(); }

void AdFacade::ShowRewardedAd(std::function<void(AbstractAdManager::RewardedAdResult)> onComplete) {
    if (!g_manager) {
        if (onComplete) onComplete(AbstractAdManager::RewardedAdResult::NotInitialized);
        return;
    }
    g_manager->ShowRewardedAd([onComplete = std::move(onComplete)](AbstractAdManager::RewardedAdResult r) {
        if (onComplete) onComplete(r);
    });
}

bool AdFacade::IsBannerViewVisible() { return g_manager && g_manager->IsBannerViewVisible(); }
void AdFacade::ShowBanner() {
    if (g_manager) g_manager->ShowBanner();
}
void AdFacade::HideBanner() {
    if (g_manager) g_manager->HideBanner();
}

Event<>& AdFacade::InterstitialAdStartedToShow() { return g_started; }
Event<>& AdFacade::InterstitialAdShowEnded() { return g_ended; }
Event<std::string>& AdFacade::OnRewardedWatched() { return g_rewardedWatched; }

}  // namespace game

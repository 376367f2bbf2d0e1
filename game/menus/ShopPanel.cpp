/*
 * Runs the shop screen as a single live panel and ties it to the rest of the game through a shared
 * flag, an event and the coin officer. Start announces the opening once the panel exists, the ad
 * button turns a finished ad into coins, and Close goes back through GameManager to the current
 * level.
 */
#include "game/menus/ShopPanel.h"

#include "engine/core/StaticState.h"
#include "game/ads/MyAdManager.h"
#include "game/core/AudioManager.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"

namespace game {

namespace {
Ref<ShopPanel> g_instance;
Event<> g_opened;
engine::StaticState resetShop{[] {
    g_instance = nullptr;
    g_opened.RemoveAllListeners();
}};
}  // namespace

ShopPanel* ShopPanel::instance() { return g_instance.get(); }
bool& ShopPanel::shopOpenedShowAd() { return PopUpState::shopOpenedShowAd; }
Event<>& ShopPanel::OnShopScreenOpened() { return g_opened; }

void ShopPanel::Awake() {
    // A newer shop replaces the older one.
    if (g_instance && g_instance.get() != this) Object::Destroy(g_instance.get());
    g_instance = this;
}

void ShopPanel::OnDestroy() {
    // After a replacement g_instance already holds the newer shop, so the older one's destruction
    // must not clear it.
    if (g_instance.get() == this) g_instance = nullptr;
}

void ShopPanel::Start() {
    shopOpenedShowAd() = true;
    GameManager::LogFirebaseEvent("c_shop_open");
    if (g_opened.HasListeners()) g_opened.Invoke();
}

void ShopPanel::ButtonRewarded() {
    MyAdManager::ShowRewardedAd([](AbstractAdManager::RewardedAdResult result) {
        // Any result other than Rewarded pays nothing. The callback captures no panel, so it
        // doesn't depend on the shop still existing when the ad ends.
        if (result != AbstractAdManager::RewardedAdResult::Rewarded) return;
        if (GameManager* gm = GameManager::instance(); gm && gm->coinOfficer)
            gm->coinOfficer->CoinAdditionAndSubstraction(GameManager::coinAdReward());
    });
}

void ShopPanel::PlayClickSound() {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
}

void ShopPanel::Close() {
    PlayClickSound();
    if (GameManager* gm = GameManager::instance()) gm->OpenLevel(gm->currentLevel(), "ShopPanel");
}

}  // namespace game

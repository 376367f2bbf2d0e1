/*
 * Slides in an offer to watch a rewarded ad and pays the coins when the ad reports a reward. Open
 * remembers where the offer came from, and Watch hands that source to ShowRewarded, which picks
 * the events and placement by it. The open flag lives in PopUpState, outside the panel, so the
 * panel resets it when it wakes and when the registered instance is destroyed.
 */
#include "game/menus/WatchAdPanel.h"

#include "engine/core/StaticState.h"
#include "game/core/AdFacade.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"

namespace game {

namespace {
Ref<WatchAdPanel> g_watchAd;
engine::StaticState resetWatchAd{[] { g_watchAd = nullptr; }};
}  // namespace

bool& WatchAdPanel::isOpened() { return PopUpState::watchAdOpened; }
WatchAdPanel* WatchAdPanel::instance() { return g_watchAd.get(); }

void WatchAdPanel::Awake() {
    // The first panel to wake keeps the slot; OnDestroy of any other panel leaves slot and flag
    // alone.
    if (!g_watchAd) g_watchAd = this;
    isOpened() = false;
    Ref<WatchAdPanel> self = this;
    if (skipButton)
        skipButton->onClick.AddListener([self] {
            if (self) self->Watch();
        });
    PopUpState::watchAdAfterShop.Register(lifeToken(), [self] {
        if (self) self->Open(Source::c_rewarded_shop_close);
    });
}

void WatchAdPanel::OnDestroy() {
    if (g_watchAd.get() != this) return;
    g_watchAd = nullptr;
    isOpened() = false;
}

void WatchAdPanel::Start() {
    // Must be set before the panel is parked or closed, as both use it. A parent 1920 high gives
    // -(960 + 500) = -1460.
    hiddenY = BelowScreen();
    PlaceAt({0, hiddenY});
    StretchOverParent();
}

void WatchAdPanel::LateUpdate() {
    if (isOpened() && BackKeyDown()) Close();
}

void WatchAdPanel::Open(Source from) {
    source = from;
    isOpened() = true;
    SlideY(0.0f, 0.3f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
}

void WatchAdPanel::Close() {
    isOpened() = false;
    SlideY(hiddenY, 0.3f, Ease::InBack);
    ShowBg(false);
    Play(AudioManager::SoundType::swish);
    Play(AudioManager::SoundType::buttonClick);
}

// Parks the panel at once, with no slide and no sound, so it is out of the way before the ad is
// asked for.
void WatchAdPanel::Watch() {
    isOpened() = false;
    PlaceAt({0, hiddenY});
    ShowBg(false);
    ShowRewarded(source);
}

void WatchAdPanel::ShowRewarded(Source from) {
    // Captures only the source, by value, so the payment does not depend on the panel still
    // existing when the ad ends.
    AdFacade::ShowRewardedAd([from](AbstractAdManager::RewardedAdResult result) {
        if (result != AbstractAdManager::RewardedAdResult::Rewarded) return;
        Play(AudioManager::SoundType::getCouns);
        AddCoins(GameManager::coinAdReward());
        // Stands for the shop-close source; the other two cases replace it.
        const char* placement = "c_Rewarded_ShopClose";
        switch (from) {
            case Source::c_rewarded_shop_close: GameManager::LogFirebaseEvent("c_rewarded_shop_close"); break;
            case Source::c_rewarded_play_screen:
                GameManager::LogFirebaseEvent("c_RewardedLIn_" + StoryAndLevel());
                GameManager::LogFirebaseEvent("c_rewarded_levelin");
                placement = "c_Rewarded_Gameplay";
                break;
            case Source::c_rewarded_end_screen:
                GameManager::LogFirebaseEvent("c_RewardedLEnd_" + StoryAndLevel());
                GameManager::LogFirebaseEvent("c_rewarded_levelend");
                placement = "c_Rewarded_LevelEnd";
                break;
        }
        if (AdFacade::OnRewardedWatched().HasListeners()) AdFacade::OnRewardedWatched().Invoke(placement);
    });
}

}  // namespace game

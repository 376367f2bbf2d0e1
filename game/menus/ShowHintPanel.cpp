/*
 * Sells and shows a level's first hint in a panel that waits off screen to the right. Open either
 * leaves for the shop or marks the panel open, raises its events, charges for a first purchase and
 * slides in; Close reverses the slide and tells the listeners. Static events let other code follow
 * these steps without holding the panel.
 */
#include "game/menus/ShowHintPanel.h"

#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/PopUpState.h"
#include "game/menus/HintKit.h"

namespace game {

using namespace hintkit;

namespace {
Ref<ShowHintPanel> g_hint;
Event<int> g_onHintUsed;
Event<> g_hintOpened, g_hintClosed, g_purchased1;
engine::StaticState resetHint{[] {
    g_hint = nullptr;
    g_onHintUsed.RemoveAllListeners();
    g_hintOpened.RemoveAllListeners();
    g_hintClosed.RemoveAllListeners();
    g_purchased1.RemoveAllListeners();
}};
}  // namespace

bool& ShowHintPanel::isOpened() { return PopUpState::hintOpened; }
Event<int>& ShowHintPanel::OnHintUsed() { return g_onHintUsed; }
Event<>& ShowHintPanel::HintOpened() { return g_hintOpened; }
Event<>& ShowHintPanel::HintClosed() { return g_hintClosed; }
Event<>& ShowHintPanel::OnNewHintPurchased() { return g_purchased1; }
ShowHintPanel* ShowHintPanel::instance() { return g_hint.get(); }
int ShowHintPanel::cost() { return SalePrice(20, 10, 16, 18); }
bool ShowHintPanel::alreadyOpened() { return PlayerPrefs::HasKey(HintKey("hint1")); }
void ShowHintPanel::SetAlreadyOpened() { PlayerPrefs::SetInt(HintKey("hint1"), 1); }

void ShowHintPanel::Awake() {
    if (!g_hint) g_hint = this;
}

void ShowHintPanel::OnDestroy() {
    if (g_hint.get() == this) {
        g_hint = nullptr;
        isOpened() = false;
    }
    // These two lists are emptied with the panel, so listeners must subscribe again for the next
    // one; the used and purchased events are left alone here.
    g_hintOpened.RemoveAllListeners();
    g_hintClosed.RemoveAllListeners();
}

void ShowHintPanel::Start() {
    isOpened() = false;
    // Positive, so it enters from the right: a parent half width of 540 gives 1040.
    hiddenX = ParentHalfWidth() + 500.0f;
    PlaceAt({hiddenX, 0});
    StretchOverParent();
}

void ShowHintPanel::LateUpdate() {
    if (isOpened() && BackKeyDown()) Close();
}

void ShowHintPanel::Open() {
    if (!alreadyOpened() && Balance() < cost()) {
        PlayClick();
        if (GameManager* gm = GameManager::instance()) gm->OpenShopPanel();
        return;
    }
    isOpened() = true;
    // Raised before the charge, so on a first purchase listeners still see the old balance and no
    // purchase key. This event and the used event also fire on free reopenings; g_purchased1 fires
    // only when coins are taken.
    g_hintOpened.Invoke();
    if (GameManager* gm = GameManager::instance()) g_onHintUsed.Invoke(gm->currentLevel());
    if (!alreadyOpened()) {
        Play(AudioManager::SoundType::getCouns);
        AddCoins(-cost());
        SetAlreadyOpened();
        g_purchased1.Invoke();
    }
    SlideX(0.0f, 0.3f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    SendHintEvent("Hint1_");
}

void ShowHintPanel::Close() {
    isOpened() = false;
    g_hintClosed.Invoke();
    SlideX(hiddenX, 0.3f, Ease::OutBack);
    ShowBg(false);
    PlayClick();
    Play(AudioManager::SoundType::swish);
}

}  // namespace game

/*
 * Sells and shows a level's second hint in a panel that waits off screen to the left. Open checks
 * the purchase key and the balance, then either leaves for the shop or charges once and slides in;
 * Close sends the panel back to hiddenX. The opened flag lives in PopUpState, so Start and
 * OnDestroy clear it for the next panel.
 */
#include "game/menus/ShowHint2Panel.h"

#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/PopUpState.h"
#include "game/menus/HintKit.h"

namespace game {

using namespace hintkit;

namespace {
Ref<ShowHint2Panel> g_hint2;
Event<> g_purchased2;
engine::StaticState resetHint2{[] {
    g_hint2 = nullptr;
    g_purchased2.RemoveAllListeners();
}};
}  // namespace

bool& ShowHint2Panel::isOpened() { return PopUpState::hint2Opened; }
Event<>& ShowHint2Panel::OnNewHintPurchased() { return g_purchased2; }
ShowHint2Panel* ShowHint2Panel::instance() { return g_hint2.get(); }
int ShowHint2Panel::cost() { return SalePrice(30, 15, 24, 27); }
// Only the key's presence counts, not the stored value.
bool ShowHint2Panel::alreadyOpened() { return PlayerPrefs::HasKey(HintKey("hint2")); }
void ShowHint2Panel::SetAlreadyOpened() { PlayerPrefs::SetInt(HintKey("hint2"), 1); }

void ShowHint2Panel::Awake() {
    if (!g_hint2) g_hint2 = this;
}

void ShowHint2Panel::OnDestroy() {
    if (g_hint2.get() == this) {
        g_hint2 = nullptr;
        isOpened() = false;
    }
}

void ShowHint2Panel::Start() {
    isOpened() = false;
    // Negative, so it enters from the left: a parent half width of 540 gives -1040.
    hiddenX = -(ParentHalfWidth() + 500.0f);
    PlaceAt({hiddenX, 0});
    StretchOverParent();
}

void ShowHint2Panel::LateUpdate() {
    if (isOpened() && BackKeyDown()) Close();
}

void ShowHint2Panel::Open() {
    // At a price of 30, a balance of 29 goes to the shop, while 30 opens the hint and leaves 0.
    if (!alreadyOpened() && Balance() < cost()) {
        PlayClick();
        if (GameManager* gm = GameManager::instance()) gm->OpenShopPanel();
        return;
    }
    isOpened() = true;
    if (!alreadyOpened()) {
        Play(AudioManager::SoundType::getCouns);
        AddCoins(-cost());
        SetAlreadyOpened();
        g_purchased2.Invoke();
    }
    SlideX(0.0f, 0.3f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    SendHintEvent("Hint2_");
}

void ShowHint2Panel::Close() {
    isOpened() = false;
    SlideX(hiddenX, 0.3f, Ease::OutBack);
    ShowBg(false);
    PlayClick();
    Play(AudioManager::SoundType::swish);
}

}  // namespace game

#include "game/menus/ShowHintPanel.h"

#include <string>

#include "base/Format.h"
#include "engine/core/StaticState.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"
#include "game/core/Strings.h"

namespace game {

namespace {
Ref<ShowHintPanel> g_hint;
Ref<ShowHint2Panel> g_hint2;
Event<int> g_onHintUsed;
Event<> g_hintOpened, g_hintClosed, g_purchased1, g_purchased2;
engine::StaticState resetHints{[] {
    g_hint = nullptr;
    g_hint2 = nullptr;
    g_onHintUsed.RemoveAllListeners();
    g_hintOpened.RemoveAllListeners();
    g_hintClosed.RemoveAllListeners();
    g_purchased1.RemoveAllListeners();
    g_purchased2.RemoveAllListeners();
}};

std::string HintKey(const char* which) {
    GameManager* gm = GameManager::instance();
    return gm ? gm->currentLevelLocal() + which : std::string(which);
}

void PlayClick() {
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
}

// Sent in English only: "Hint1_Joe_007".
void SendHintEvent(const char* prefix) {
    GameManager* gm = GameManager::instance();
    if (!gm || Strings::curLang() != Strings::Language::EN) return;
    GameManager::LogFirebaseEvent(base::Format("{0}{1}_{2:D3}", prefix, std::string(StoryName(gm->currentStory)),
                                               gm->currentLevel()));
}

int SalePrice(int full, int half, int less20, int less10) {
    if (GameManager::IsTemp50Sale()) return half;
    if (GameManager::IsTemp20Sale()) return less20;
    if (GameManager::IsTemp10Sale()) return less10;
    return full;
}
}  // namespace

// ---- first hint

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
    g_hintOpened.RemoveAllListeners();
    g_hintClosed.RemoveAllListeners();
}

void ShowHintPanel::Start() {
    isOpened() = false;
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

// ---- second hint

bool& ShowHint2Panel::isOpened() { return PopUpState::hint2Opened; }
Event<>& ShowHint2Panel::OnNewHintPurchased() { return g_purchased2; }
ShowHint2Panel* ShowHint2Panel::instance() { return g_hint2.get(); }
int ShowHint2Panel::cost() { return SalePrice(30, 15, 24, 27); }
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
    hiddenX = -(ParentHalfWidth() + 500.0f);
    PlaceAt({hiddenX, 0});
    StretchOverParent();
}

void ShowHint2Panel::LateUpdate() {
    if (isOpened() && BackKeyDown()) Close();
}

void ShowHint2Panel::Open() {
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

/*
 * Offers to pass the current level for coins and takes the payment only after GameManager accepts
 * the skip. Open sends a player with too few coins to the shop, otherwise it slides the panel up;
 * the button set up in Awake leads to Confirm. The opened and skipped flags are shared through
 * PopUpState, so they are reset as panels come and go.
 */
#include "game/menus/SkipLevelPanel.h"

#include "engine/core/StaticState.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"
#include "game/core/Strings.h"

namespace game {

namespace {
Ref<SkipLevelPanel> g_skip;
engine::StaticState resetSkip{[] { g_skip = nullptr; }};
}  // namespace

bool& SkipLevelPanel::isOpened() { return PopUpState::skipOpened; }
SkipLevelPanel* SkipLevelPanel::instance() { return g_skip.get(); }
bool& SkipLevelPanel::isSkipped() { return PopUpState::skipInProgress; }

void SkipLevelPanel::Awake() {
    if (!g_skip) g_skip = this;
    isSkipped() = false;
    Ref<SkipLevelPanel> self = this;
    if (skipButton)
        skipButton->onClick.AddListener([self] {
            if (self) self->Confirm();
        });
}

void SkipLevelPanel::OnDestroy() {
    if (g_skip.get() != this) return;
    g_skip = nullptr;
    isOpened() = false;
}

void SkipLevelPanel::Start() {
    isOpened() = false;
    hiddenY = BelowScreen();
    PlaceAt({0, hiddenY});
    StretchOverParent();
    if (costTextField) costTextField->SetText("X" + std::to_string(cost()));
}

void SkipLevelPanel::LateUpdate() {
    if (isOpened() && BackKeyDown()) Close();
}

void SkipLevelPanel::Open() {
    if (Balance() < cost()) {
        Play(AudioManager::SoundType::buttonClick);
        if (GameManager* gm = GameManager::instance()) gm->OpenShopPanel();
        return;
    }
    isOpened() = true;
    SlideY(0.0f, 0.3f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    if (Strings::curLang() == Strings::Language::EN) GameManager::LogFirebaseEvent("Skip_" + StoryAndLevel());
}

void SkipLevelPanel::Close() {
    isOpened() = false;
    SlideY(hiddenY, 0.3f, Ease::OutBack);
    ShowBg(false);
    Play(AudioManager::SoundType::swish);
    Play(AudioManager::SoundType::buttonClick);
}

// The balance is tested in Open, not here. The panel jumps out of view instead of sliding, and the
// opened flag drops first so the back key no longer triggers Close.
void SkipLevelPanel::Confirm() {
    isOpened() = false;
    bool wasSkipped = isSkipped();
    // Set before SkipLevel so that code running inside that call already sees the skip; a refusal
    // puts the earlier value back.
    isSkipped() = true;
    PlaceAt({0, -1500.0f});
    ShowBg(false);
    GameManager* gm = GameManager::instance();
    // A level already won (its tick showing) or passed is not skipped, and costs nothing.
    if (!gm || !gm->SkipLevel()) {
        isSkipped() = wasSkipped;
        return;
    }
    AddCoins(-cost());
}

}  // namespace game

#include "game/menus/SkipLevelPanel.h"

#include "base/Format.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "game/core/AdFacade.h"
#include "game/core/CoinOfficer.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"
#include "game/core/Strings.h"

namespace game {

namespace {
Ref<SkipLevelPanel> g_skip;
Ref<WatchAdPanel> g_watchAd;
Ref<QuitGamePanel> g_quit;
engine::StaticState resetPanels{[] {
    g_skip = nullptr;
    g_watchAd = nullptr;
    g_quit = nullptr;
}};

std::string StoryAndLevel() {
    GameManager* gm = GameManager::instance();
    if (!gm) return "";
    return base::Format("{0}_{1:D3}", std::string(StoryName(gm->currentStory)), gm->currentLevel());
}

float BelowScreen(float halfHeight) { return -(halfHeight + 500.0f); }
}  // namespace

// ---- skip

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
    hiddenY = BelowScreen(ParentHalfHeight());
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

void SkipLevelPanel::Confirm() {
    isOpened() = false;
    bool wasSkipped = isSkipped();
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

// ---- watch ad

bool& WatchAdPanel::isOpened() { return PopUpState::watchAdOpened; }
WatchAdPanel* WatchAdPanel::instance() { return g_watchAd.get(); }

void WatchAdPanel::Awake() {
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
    hiddenY = BelowScreen(ParentHalfHeight());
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

void WatchAdPanel::Watch() {
    isOpened() = false;
    PlaceAt({0, hiddenY});
    ShowBg(false);
    ShowRewarded(source);
}

void WatchAdPanel::ShowRewarded(Source from) {
    AdFacade::ShowRewardedAd([from](AbstractAdManager::RewardedAdResult result) {
        if (result != AbstractAdManager::RewardedAdResult::Rewarded) return;
        Play(AudioManager::SoundType::getCouns);
        AddCoins(GameManager::coinAdReward());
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

// ---- quit

bool& QuitGamePanel::isOpened() {
    static bool opened = false;
    return opened;
}
QuitGamePanel* QuitGamePanel::instance() { return g_quit.get(); }

void QuitGamePanel::Awake() {
    if (!g_quit) g_quit = this;
    isOpened() = false;
    Ref<QuitGamePanel> self = this;
    PopUpState::quit.Register(lifeToken(), [self] {
        if (self) self->Open();
    });
}

void QuitGamePanel::OnDestroy() {
    if (g_quit.get() != this) return;
    g_quit = nullptr;
    isOpened() = false;
}

void QuitGamePanel::Start() {
    hiddenY = BelowScreen(ParentHalfHeight());
    PlaceAt({0, hiddenY});
    StretchOverParent();
}

void QuitGamePanel::Open() {
    isOpened() = true;
    SlideY(0.0f, 0.3f, Ease::OutBack);
    ShowBg(true);
    Play(AudioManager::SoundType::swish);
    GameManager::LogFirebaseEvent("c_exit_popup_open");
}

void QuitGamePanel::Close() {
    isOpened() = false;
    SlideY(hiddenY, 0.3f, Ease::InBack);
    ShowBg(false);
    Play(AudioManager::SoundType::swish);
    Play(AudioManager::SoundType::buttonClick);
    GameManager::LogFirebaseEvent("c_exit_popup_no");
}

void QuitGamePanel::QuitGame() {
    GameManager::LogFirebaseEvent("c_exit_popup_yes");
    Application::Quit();
}

}  // namespace game

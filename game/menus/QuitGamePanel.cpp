/*
 * Slides a quit question in and out and ends the application on a yes. Awake registers Open with
 * PopUpState::quit, so other code can raise the panel without holding it. The static flag follows
 * Open and Close and is cleared when the panel is created or its registered instance is destroyed.
 */
#include "game/menus/QuitGamePanel.h"

#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "game/core/GameManager.h"
#include "game/core/PopUpState.h"

namespace game {

namespace {
Ref<QuitGamePanel> g_quit;
engine::StaticState resetQuit{[] { g_quit = nullptr; }};
}  // namespace

bool& QuitGamePanel::isOpened() {
    static bool opened = false;
    return opened;
}
QuitGamePanel* QuitGamePanel::instance() { return g_quit.get(); }

void QuitGamePanel::Awake() {
    if (!g_quit) g_quit = this;
    isOpened() = false;
    Ref<QuitGamePanel> self = this;
    // The registration is tied to this object's life token, and the callback checks self again
    // before using it.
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
    // Measured before the panel is moved; Close slides back to this same height.
    hiddenY = BelowScreen();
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

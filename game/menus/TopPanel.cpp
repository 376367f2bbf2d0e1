/*
 * Wires the top bar's buttons to the game manager's panels and levels, through one helper that
 * adds the click sound.
 */
#include "game/menus/TopPanel.h"

#include <functional>

#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

void TopPanel::Start() {
    // The action is moved into the listener because the parameter is gone long before a tap. The
    // manager is looked up at the tap, not here.
    auto bind = [](const Ref<Button>& b, std::function<void(GameManager&)> action) {
        if (!b) return;
        b->onClick.AddListener([action = std::move(action)] {
            if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
            if (GameManager* gm = GameManager::instance()) action(*gm);
        });
    };
    bind(settingsButton, [](GameManager& gm) { gm.OpenSettingsPanel(); });
    bind(levelsButton, [](GameManager& gm) { gm.OpenLevelsPanel(); });
    bind(watchAdButton, [](GameManager& gm) {
        gm.OpenShopPanel();
        GameManager::LogFirebaseEvent("c_click_shop_main_screen");
    });
    // Level 0 is the start screen.
    bind(homeButton, [](GameManager& gm) { gm.OpenLevel(0, "HomeButton"); });
}

}  // namespace game

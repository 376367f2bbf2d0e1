/*
 * Wires the ready button to choose the story and open its last unlocked level.
 */
#include "game/menus/StartPanel.h"

#include "engine/ui/Button.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

void StartPanel::Start() {
    if (!readyButton) return;
    readyButton->onClick.AddListener([this] {
        // Disabled before anything else, so a second tap cannot open the level again while the
        // first is being handled.
        if (readyButton) readyButton->SetInteractable(false);
        if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
        GameManager* gm = GameManager::instance();
        if (!gm) return;
        gm->currentStory = Story::Tom;
        gm->OpenLevel(gm->lastUnlockedLevel(), "StartPanel");
    });
}

}  // namespace game

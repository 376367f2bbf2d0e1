/*
 * Shows one level's state and opens it on a tap. Init() stores the number first, since
 * UpdateSelf() compares it with the highest unlocked level, and Clicked() relies on the isEnabled
 * flag which that comparison leaves behind.
 */
#include "game/menus/LevelPanel_LevelButton.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/Strings.h"

namespace game {

LevelPanel_LevelButton* LevelPanel_LevelButton::Init(int l) {
    level = l;
    if (levelTextField) Strings::SetText(levelTextField.get(), base::Format(Strings::Get("level_title"), level), true);
    // Init() can run again with another number; a second listener would open the level twice per
    // tap.
    if (button && !wired_) {
        wired_ = true;
        button->onClick.AddListener([this] { Clicked(); });
    }
    UpdateSelf();
    return this;
}

void LevelPanel_LevelButton::UpdateSelf() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    isEnabled = gm->lastUnlockedLevel() >= level;
    // A locked level never counts as skipped: with level 7 the highest unlocked, 8 gets
    // disabledSprite and 7 one of the other two.
    bool skipped = isEnabled && gm->IsLevelSkipped(level);
    if (imageRenderer) imageRenderer->SetSprite(!isEnabled ? disabledSprite : skipped ? skippedSprite : enabledSprite);
    if (skippedTextField) skippedTextField->SetActive(skipped);
}

void LevelPanel_LevelButton::Clicked() {
    if (!isEnabled) return;
    if (AudioManager* am = AudioManager::instance()) am->PlaySound(AudioManager::SoundType::buttonClick);
    if (GameManager* gm = GameManager::instance()) gm->OpenLevel(level, "LevelPanelLevelButton1");
}

}  // namespace game

/*
 * Writes the level title once, at Start, and leaves the text as it was without a text component or
 * a game manager.
 */
#include "game/menus/TitleAutoRename.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

void TitleAutoRename::Start() {
    auto* text = GetComponent<Text>();
    GameManager* gm = GameManager::instance();
    if (text && gm) text->SetText("LEVEL " + std::to_string(gm->currentLevel()));
}

}  // namespace game

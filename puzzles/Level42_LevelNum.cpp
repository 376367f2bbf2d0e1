/*
 * Shows the manager's current level in the text on the same object, set once at start; if either
 * is absent, nothing happens.
 */
#include "puzzles/Level42_LevelNum.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

void Level42_LevelNum::Start() {
    GameManager* gm = GameManager::instance();
    auto* field = GetComponent<Text>();
    if (gm && field) field->SetText(std::to_string(gm->currentLevel()));
}

}  // namespace game

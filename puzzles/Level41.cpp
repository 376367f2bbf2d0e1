/*
 * Writes the current level number into each listed text at start; without a GameManager the texts
 * stay as built.
 */
#include "puzzles/Level41.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

void Level41::Start() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    for (const auto& field : levelNumber)
        if (field) field->SetText(std::to_string(gm->currentLevel()));
}

}  // namespace game

/*
 * Writes the unfinished sum at Start; the right side is already the final one, so only the left
 * changes later.
 */
#include "puzzles/Level49_Equation.h"

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

namespace game {

std::string Level49_Equation::Shown(int level) { return base::Format("1000  +  50  =  {0}50", std::to_string(level + 10)); }

void Level49_Equation::Start() {
    GameManager* gm = GameManager::instance();
    auto* own = GetComponent<Text>();
    if (gm && own) own->SetText(Shown(gm->currentLevel()));
}

}  // namespace game

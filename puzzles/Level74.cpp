/*
 * Makes one button the whole puzzle: its press disables it, shows the explainer if there is one,
 * and wins at the level's own place.
 */
#include "puzzles/Level74.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level74::Start() {
    if (!btn) return;
    btn->onClick.AddListener(
        [this] {
            btn->SetInteractable(false);
            if (explainer) explainer->SetActive(true);
            puzzles::WinByEffect(*this, puzzles::At(*this, transform()));
        },
        {.owner = lifeToken()});
}

}  // namespace game

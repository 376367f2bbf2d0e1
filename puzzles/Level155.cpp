/*
 * Wins on the first press of the diamond; the over flag makes later presses count for nothing.
 */
#include "puzzles/Level155.h"

#include "game/kit/ButtonTrigger.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level155::Start() {
    if (!diamond) return;
    diamond->onPress.AddListener([this] {
        if (over) return;
        over = true;
        puzzles::WinByEffect(*this, puzzles::Under(*this));
    });
}

}  // namespace game

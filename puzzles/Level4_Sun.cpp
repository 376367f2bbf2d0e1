/*
 * Counts trigger exits down from four; the one that reaches zero swaps the flowers and starts the
 * delayed win.
 */
#include "puzzles/Level4_Sun.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level4_Sun::OnTriggerExit2D(Collider2D&) {
    // A fifth exit gives -1, not zero, so it is ignored.
    if (--touchingCount != 0) return;
    if (flowerClose) flowerClose->SetActive(false);
    if (flowerOpen) flowerOpen->SetActive(true);
    ExtensionMethods::WaitAndDo(this, kWinDelay, [] { puzzles::DirectWin(); });
}

}  // namespace game

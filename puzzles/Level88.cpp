/*
 * Counts the presses down to the win; starting to drag the zero cuts the count to 1.
 */
#include "puzzles/Level88.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level88::Start() {
    if (zero) {
        zero->DragStartedEvent.AddListener([this] {
            // A finished count stays 0, so a later drag can't allow another win.
            if (clicksLeft > 1) clicksLeft = 1;
        });
    }
    if (!btn) return;
    btn->onClick.AddListener([this] {
        puzzles::Click();
        if (clicksLeft <= 0) return;
        if (--clicksLeft == 0) puzzles::WinByEffect(*this, puzzles::Under(*this));
    });
}

}  // namespace game

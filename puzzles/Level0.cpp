/*
 * Wires each present button to a mark at its own place; the winning one also turns itself off.
 */
#include "puzzles/Level0.h"

#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level0::Start() {
    if (aslan) {
        aslan->onClick.AddListener([this] {
            aslan->SetInteractable(false);
            puzzles::WinByIcon(*this, correctIconPrefab, puzzles::At(*this, aslan->transform()));
        });
    }
    // Captures a pointer to the member, so the click reads the reference as it is then.
    for (Ref<Button>* b : {&fil, &fare, &slot, &zebra}) {
        if (*b) (*b)->onClick.AddListener([this, b] { Wrong(*b); });
    }
}

void Level0::Wrong(const Ref<Button>& button) {
    if (button) puzzles::WrongIcon(*this, wrongIconPrefab, puzzles::At(*this, button->transform()));
}

}  // namespace game

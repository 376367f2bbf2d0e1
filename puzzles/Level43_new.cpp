/*
 * Gives the cat a winning click and each dog a wrong mark, both shown under canvasUI at the
 * pressed button's position. Null buttons are skipped.
 */
#include "puzzles/Level43_new.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level43_new::Start() {
    if (cat) cat->onClick.AddListener([this] {
        cat->SetInteractable(false);
        puzzles::WinByEffect(*this, puzzles::At(canvasUI.get(), cat->transform()->position()));
    });
    for (const auto& d : dog) {
        if (!d) continue;
        // Each listener captures its own button, so the mark appears on the dog that was pressed.
        Button* one = d.get();
        d->onClick.AddListener([this, one] { puzzles::WrongMark(puzzles::At(canvasUI.get(), one->transform()->position())); });
    }
}

}  // namespace game

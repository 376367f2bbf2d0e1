/*
 * Turns a press on the cat into the win, switching the button off first so it happens once.
 */
#include "puzzles/Level214_cat.h"

#include "engine/core/GameObject.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level214_cat::Start() {
    auto* b = GetComponent<ButtonExtended>();
    if (!b) return;
    b->onPress.AddListener([this, b] {
        b->SetEnabled(false);
        puzzles::WinByEffect(*this, puzzles::At(transform()->parent(), transform()->position()));
    });
}

}  // namespace game

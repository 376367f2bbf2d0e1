/*
 * The first trigger contact swaps the whole window for the broken one, ends dragging and wins;
 * over makes later contacts do nothing.
 */
#include "puzzles/Level175.h"

#include "engine/core/GameObject.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level175_Stone::OnTriggerEnter2D(Collider2D&) {
    if (over) return;
    over = true;
    if (windowNormal) windowNormal->SetActive(false);
    if (windowBroke) windowBroke->SetActive(true);
    if (auto* drag = GetComponent<DraggableItem>()) drag->Disable();
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game

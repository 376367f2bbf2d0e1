/*
 * Wins the level the first time an object tagged "Player" enters this trigger, showing the effect
 * at the parent's position.
 */
#include "puzzles/Level23_red.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level23_red::OnTriggerEnter2D(Collider2D& other) {
    if (over || !other.CompareTag("Player")) return;
    // Set before the win starts so that further contacts are ignored.
    over = true;
    Transform* parent = transform()->parent();
    if (!parent) return;
    puzzles::WinByOwnEffect(*this, corr, puzzles::At(parent, parent->position()));
}

}  // namespace game

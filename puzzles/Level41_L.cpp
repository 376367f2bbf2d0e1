/*
 * The first contact with any collider rewrites the question, hides the number's own text and plays
 * the win at the parent's position; over blocks later contacts.
 */
#include "puzzles/Level41_L.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level41_L::OnTriggerEnter2D(Collider2D&) {
    if (over) return;
    over = true;
    puzzles::Snap();
    puzzles::SetText(q, "custom1_" + puzzles::CurrentLevelLocal());
    if (auto* own = GetComponent<Text>()) own->SetEnabled(false);
    Transform* parent = transform()->parent();
    if (parent) puzzles::WinByEffect(*this, puzzles::At(parent, parent->position()), 1.5f);
}

}  // namespace game

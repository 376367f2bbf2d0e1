/*
 * The first contact, whatever makes it, turns the box collider off before winning, so later
 * contacts cannot win again.
 */
#include "puzzles/Level55_Question.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level55_Question::OnTriggerEnter2D(Collider2D&) {
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    puzzles::WinByEffect(*this, puzzles::Under(transform()->parent()));
}

}  // namespace game

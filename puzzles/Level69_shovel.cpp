/*
 * Swaps the heap for the hole on contact with "Player"; repeating it changes nothing.
 */
#include "puzzles/Level69_shovel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

void Level69_shovel::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (hole) hole->SetActive(true);
    if (bump) bump->SetActive(false);
}

}  // namespace game

/*
 * Switches on every flame set in burnPoints when a collider tagged Player enters; further touches
 * change nothing.
 */
#include "puzzles/Level2_Burner.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

void Level2_Burner::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    for (const auto& flame : burnPoints)
        if (flame) flame->SetActive(true);
}

}  // namespace game

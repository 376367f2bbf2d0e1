/*
 * Removes the holding hand when a drag starts, and wins after a delay once the torch touches a
 * burner marked isEverything.
 */
#include "puzzles/Level2_Mesale.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level2_Burner.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level2_Mesale::Start() {
    if (auto* drag = GetComponent<DraggableItem>()) drag->DragStartedEvent.AddListener([this] {
        if (mesaleTutan) Object::Destroy(mesaleTutan.get());
    });
}

void Level2_Mesale::OnTriggerEnter2D(Collider2D& other) {
    // Setting completed at the first valid touch keeps a later one from scheduling a second win
    // during the delay.
    if (completed || !other.CompareTag("Enemy")) return;
    auto* burner = other.gameObject()->GetComponent<Level2_Burner>();
    if (!burner || !burner->isEverything) return;
    completed = true;
    ExtensionMethods::WaitAndDo(this, kWinDelay, [] { puzzles::DirectWin(); });
}

}  // namespace game

/*
 * Hides the shadow once a drag starts; touching the object tagged Player shows tuzAkan and
 * switches this object off.
 */
#include "puzzles/Level52_tuz.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"

namespace game {

void Level52_tuz::Start() {
    if (auto* drag = GetComponent<DraggableItem>())
        drag->DragStartedEvent.AddListener([this] { if (shadow) shadow->SetActive(false); }, {.owner = lifeToken()});
}

void Level52_tuz::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    if (tuzAkan) tuzAkan->SetActive(true);
    // Comes last: the pouring picture is a separate object, so it stays visible.
    gameObject()->SetActive(false);
}

}  // namespace game

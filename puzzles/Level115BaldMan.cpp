/*
 * Keeps a dragged figure from sinking below its starting height: LateUpdate raises y to the value
 * Start stored, leaves x free and holds z at zero.
 */
#include "puzzles/Level115BaldMan.h"

#include <algorithm>

#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"

namespace game {

void Level115BaldMan::Start() {
    min = transform()->position().y;
    if (auto* drag = GetComponent<DraggableItem>())
        drag->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(ses, false); });
}

void Level115BaldMan::LateUpdate() {
    const Vector3 p = transform()->position();
    transform()->SetPosition({p.x, std::max(p.y, min), 0.0f});
}

}  // namespace game

/*
 * Scales the truck by a two-finger pinch while it is dragged, and wins at its first trigger
 * contact. Update stores the finger distance and scale when a finger lands, then works from those
 * stored values, so rounding and clamping don't build up from frame to frame.
 */
#include "puzzles/Level30_truck.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level30_truck::Start() { DraggableItem = GetComponent<game::DraggableItem>(); }

void Level30_truck::Update() {
    if (!DraggableItem || !DraggableItem->dragging || Input::touchCount() != 2) return;
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    const float distance = (a.position - b.position).magnitude();
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        initialFingersDistance = distance;
        initialScale = transform()->localScale();
        return;
    }
    // Two fingers that came down on one spot give no ratio to scale by.
    if ((a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) || initialFingersDistance <= 0.0f) return;
    const float factor = distance / initialFingersDistance;
    // Each side is clamped by itself, so the proportions can change at a limit: with limits 0.4
    // and 1.5, sides 1.0 and 0.5 doubled become 1.5 and 1.0.
    const float x = std::clamp(initialScale.x * factor, scaleMin, scaleMax);
    const float y = std::clamp(initialScale.y * factor, scaleMin, scaleMax);
    transform()->SetLocalScale({x, y, 0.0f});
}

void Level30_truck::OnTriggerEnter2D(Collider2D&) {
    if (over) return;
    over = true;
    Transform* parent = transform()->parent();
    puzzles::WinByEffect(*this, puzzles::At(parent, transform()->position()));
}

}  // namespace game

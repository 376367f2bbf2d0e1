#pragma once
// More small moves of the prom levels (beside PromDatesKit.h): even walks to a marker,
// mirrored figures, fades from full, the drag helper of what touched.
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class Transform;
}  // namespace engine

namespace game {
class DraggableItem;
}  // namespace game

namespace game::promdates {

// A walk: `a` to where `b` stands now, at an even pace (linear).
Tween WalkTo(Transform* a, const Transform* b, float duration);
// Negates the x of the local scale; `unitYZ` also sets y and z to 1.
void Mirror(Transform* t, bool unitYZ = false);
// Sets the group's alpha to 1 and fades it to 0.
Tween FadeFromFull(CanvasGroup* group, float duration);
// The drag helper of the thing that touched, or null.
DraggableItem* DragOf(const Collider2D& other);
// Kills the running tweens of one target without completing them.
void Stop(const Object* target);

}  // namespace game::promdates

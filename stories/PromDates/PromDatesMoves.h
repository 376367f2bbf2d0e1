#pragma once
// The small moves of the prom levels: walks to a marker, mirrored figures, looks switched,
// fades from full, and which dragged thing touched a target.
#include <string_view>

#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
class Collider2D;
class Graphic;
class Transform;
}  // namespace engine

namespace game {
class DraggableItem;
}  // namespace game

namespace game::promdates {

// A tween of `a`'s world position to where `b` stands now.
Tween MoveTo(Transform* a, const Transform* b, float duration, bool linear = true);
// Negates the x of the local scale; `unitYZ` also sets y and z to 1.
void Mirror(Transform* t, bool unitYZ = false);
// An image (or any graphic) switched on or off; the object stays.
void Switch(Graphic* g, bool on);
// Sets the group's alpha to 1 and fades it to 0.
Tween FadeFromFull(CanvasGroup* group, float duration);
// The other collider's object is named exactly `name`.
bool Named(const Collider2D& other, std::string_view name);
// The drag helper of the thing that touched, or null.
DraggableItem* DragOf(const Collider2D& other);
// Kills the running tweens of one target without completing them.
void Stop(const Object* target);

}  // namespace game::promdates

/*
 * Small helpers that move, mirror and fade scene objects or stop their tweens. Those that take a
 * pointer do nothing on null, and the tween makers then return an empty Tween.
 */
#include "stories/PromDates/PromDatesMoves.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kit/DraggableItem.h"

namespace game::promdates {

Tween WalkTo(Transform* a, const Transform* b, float duration) {
    if (!a || !b) return {};
    return Tweens::Move(a, b->position(), duration).SetEase(Ease::Linear);
}

void Mirror(Transform* t, bool unitYZ) {
    if (!t) return;
    Vector3 s = t->localScale();
    s.x = -s.x;
    // A scale of (2, 3, 3) becomes (-2, 1, 1) with unitYZ and (-2, 3, 3) without.
    if (unitYZ) s.y = s.z = 1.0f;
    t->SetLocalScale(s);
}

Tween FadeFromFull(CanvasGroup* group, float duration) {
    if (!group) return {};
    // Set at once, so the fade starts from 1 whatever the alpha was.
    group->SetAlpha(1.0f);
    return Tweens::Fade(group, 0.0f, duration);
}

DraggableItem* DragOf(const Collider2D& other) { return other.gameObject()->GetComponent<DraggableItem>(); }

void Stop(const Object* target) {
    if (target) Tweens::Kill(target->id());
}

}  // namespace game::promdates

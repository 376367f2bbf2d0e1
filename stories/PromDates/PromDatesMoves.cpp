#include "stories/PromDates/PromDatesMoves.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/kit/DraggableItem.h"

namespace game::promdates {

Tween MoveTo(Transform* a, const Transform* b, float duration, bool linear) {
    if (!a || !b) return {};
    Tween t = Tweens::Move(a, b->position(), duration);
    if (linear) t.SetEase(Ease::Linear);
    return t;
}

void Mirror(Transform* t, bool unitYZ) {
    if (!t) return;
    Vector3 s = t->localScale();
    s.x = -s.x;
    if (unitYZ) s.y = s.z = 1.0f;
    t->SetLocalScale(s);
}

void Switch(Graphic* g, bool on) {
    if (g) g->SetEnabled(on);
}

Tween FadeFromFull(CanvasGroup* group, float duration) {
    if (!group) return {};
    group->SetAlpha(1.0f);
    return Tweens::Fade(group, 0.0f, duration);
}

bool Named(const Collider2D& other, std::string_view name) { return other.gameObject()->name() == name; }

DraggableItem* DragOf(const Collider2D& other) { return other.gameObject()->GetComponent<DraggableItem>(); }

void Stop(const Object* target) {
    if (target) Tweens::Kill(target->id());
}

}  // namespace game::promdates

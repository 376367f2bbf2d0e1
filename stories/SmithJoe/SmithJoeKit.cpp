/*
 * Supplies the shared movements and show-or-hide switches of the levels. The tween helpers set a
 * movement up once and the tween carries it on, while Chase covers one frame and has to be called
 * again for the next. Callbacks that run later hold a Ref and test it, because the object may be
 * gone by then.
 */
#include "stories/SmithJoe/SmithJoeKit.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"

namespace game::smithjoe {

void Chase(RectTransform& element, Vector2 target, float speed) {
    const Vector2 at = element.anchoredPosition();
    const Vector2 d = target - at;
    const float distance = d.magnitude();
    if (distance < 0.00001f) return;
    element.SetAnchoredPosition(at + d / distance * (speed * Time::deltaTime()));
}

// An object in both lists ends up shown, since showing comes last.
void Swap(const std::vector<Ref<GameObject>>& from, const std::vector<Ref<GameObject>>& to) {
    for (const Ref<GameObject>& go : from)
        if (go) go->SetActive(false);
    for (const Ref<GameObject>& go : to)
        if (go) go->SetActive(true);
}

Tween Hop(RectTransform* element, float height) {
    return Tweens::AnchorPosY(element, height, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
}

void DropToFloor(DraggableItem& drag, RectTransform& brick, float floorY) {
    if (brick.anchoredPosition().y <= floorY) return;
    // Dragging is off for the fall so that finger and tween don't both move the brick.
    drag.SetEnabled(false);
    Ref<DraggableItem> item = &drag;
    Tweens::AnchorPosY(&brick, floorY, 1.0f).SetEase(Ease::InQuad).OnComplete([item] {
        if (item) item->Enable();
    });
}

Tween HomeOn(Transform* mover, Transform* target, float seconds, std::function<void()> arrived) {
    Ref<Transform> m = mover, t = target;
    auto left = std::make_shared<float>(seconds);
    return Tweens::Number(0.0f, 1.0f, seconds, [m, t, left](float) {
               if (!m || !t) return;
               const float dt = Time::deltaTime();
               *left -= dt;
               const Vector3 from = m->position(), to = t->position();
               // The share is this frame's time over the time left before it. With 1 s and frames
               // of 0.25 s it is 0.25, then 0.25 / 0.75, a third of the rest, so a target at rest
               // is neared evenly.
               m->SetPosition(*left <= 0.0f ? to : from + (to - from) * (dt / (*left + dt)));
           })
        .SetEase(Ease::Linear)
        .SetTarget(mover)
        .OnComplete([m, t, arrived = std::move(arrived)] {
            if (m && t) m->SetPosition(t->position());
            if (arrived) arrived();
        });
}

void ShownWhile::LateUpdate() {
    if (!mark || !condition) return;
    const bool on = condition();
    if (mark->activeSelf() != on) mark->SetActive(on);
}

void ArrivalMarks::LateUpdate() {
    if (!mover) return;
    for (Mark& m : marks) {
        if (!m.spot || !m.mark) continue;
        bool there = Vector2::Distance(mover->anchoredPosition(), m.spot->anchoredPosition()) <= radius;
        if (m.mark->activeSelf() != there) m.mark->SetActive(there);
    }
}

}  // namespace game::smithjoe

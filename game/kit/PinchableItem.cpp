/*
 * During a press, Update takes a base distance and scale on the frame a touch begins, then scales
 * by the ratio to that base as the fingers move. Release raises PinchEndedEvent even if no pinch
 * had started.
 */
#include "game/kit/PinchableItem.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

void PinchableItem::Start() { initialScale = transform()->localScale(); }

void PinchableItem::OnPointerDown(PointerEventData*) {
    // A further press while already held must not cancel the pinch under way.
    if (!isPressing) pinchStarted_ = false;
    isPressing = true;
}

void PinchableItem::OnPointerUp(PointerEventData*) {
    isPressing = false;
    pinchStarted_ = false;
    PinchEndedEvent.Invoke();
}

void PinchableItem::Update() {
    if (!isPressing || Input::touchCount() != 2) return;
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    float distance = Vector2::Distance(a.position, b.position);
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        initialFingersDistance = distance;
        initialScale = transform()->localScale();
        pinchStarted_ = true;
        PinchStartedEvent.Invoke();
        return;
    }
    if (!pinchStarted_ || initialFingersDistance <= 0.0f) return;
    if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) return;
    // Fingers going from 200 to 300 apart give 1.5: an initial scale of 0.8 becomes 1.2, while 1.2
    // would become 1.8 and is cut to the default maximum of 1.5.
    float f = distance / initialFingersDistance;
    auto limit = [this](float v) { return Mathf::Max(Mathf::Min(v, scaleMax), scaleMin); };
    transform()->SetLocalScale({limit(initialScale.x * f), limit(initialScale.y * f), 1.0f});
}

}  // namespace game

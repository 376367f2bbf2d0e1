/*
 * A press stores its pointer id and start point; while it lasts, Update measures the travel from
 * that point and passes it to the shared sector test, and release or disabling re-arms the
 * options.
 */
#include "game/kit/SwipeableItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/Fingers.h"
#include "game/kit/SwipeSectors.h"

namespace game {

Vector2 SwipeableItem::fingerPos() const {
    if (pointerId == -1) return Vector2::zero();
    if (auto p = TouchPositionOf(pointerId)) lastFinger_ = *p;
    return lastFinger_;
}

Vector2 SwipeableItem::mousePosCanvas() const {
    return ExtensionMethods::ScreenToCanvasPoint(canvas.get(), fingerPos(), false);
}

void SwipeableItem::Start() {
    GameObject* c = GameObject::Find("Canvas");
    canvas = c ? c->rectTransform() : nullptr;
}

void SwipeableItem::OnPointerDown(PointerEventData* eventData) {
    isPressing = true;
    // The id must be set before startPos is taken, since mousePosCanvas finds the finger through
    // it.
    if (eventData) pointerId = eventData->pointerId;
    if (auto p = TouchPositionOf(pointerId)) lastFinger_ = *p;
    startPos = mousePosCanvas();
}

void SwipeableItem::OnPointerUp(PointerEventData*) { ClearPress(); }

void SwipeableItem::OnDisable() { ClearPress(); }

void SwipeableItem::ClearPress() {
    isPressing = false;
    isEventSent = false;
    swipe::ClearOptions(swipeOptions);
}

void SwipeableItem::Update() {
    if (!isPressing) return;
    holdVec_ = mousePosCanvas() - startPos;
    // A straight downward travel gives -90: an option with a negative angleMin compares -90, any
    // other compares 270.
    angle_ = Vector2::SignedAngle(Vector2::right(), holdVec_);
    swipe::FireOptions(swipeOptions, angle_, holdVec_.magnitude(), isPressing, isEventSent, onSwiped);
}

}  // namespace game

/*
 * Each frame of a press, the travel from its start point goes to the shared sector test; release
 * and disabling both end the press and re-arm the options.
 */
#include "game/kit/SwipeableItemV2.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/Fingers.h"
#include "game/kit/SwipeSectors.h"

namespace game {

Vector2 SwipeableItemV2::fingerPos() const {
    if (auto p = TouchPositionOf(pointerId)) lastFinger_ = *p;
    return lastFinger_;
}

Vector2 SwipeableItemV2::mousePosCanvas() const {
    return ExtensionMethods::ScreenToCanvasPoint(canvas.get(), fingerPos(), false);
}

void SwipeableItemV2::Start() {
    GameObject* c = GameObject::Find("Canvas");
    canvas = c ? c->rectTransform() : nullptr;
}

void SwipeableItemV2::OnPointerDown(PointerEventData* eventData) {
    isPressing = true;
    // Comes before startPos, because the position is looked up by this id; without event data the
    // previous id stays in use.
    if (eventData) pointerId = eventData->pointerId;
    startPos = mousePosCanvas();
}

void SwipeableItemV2::OnPointerUp(PointerEventData*) { ClearPress(); }

void SwipeableItemV2::OnDisable() { ClearPress(); }

void SwipeableItemV2::ClearPress() {
    isPressing = false;
    isEventSent = false;
    swipe::ClearOptions(swipeOptions);
}

void SwipeableItemV2::Update() {
    if (!isPressing) return;
    Vector2 travel = mousePosCanvas() - startPos;
    float angle = Vector2::SignedAngle(Vector2::right(), travel);
    // isPressing and isEventSent go in by reference, so a listener that disables this item stops
    // the remaining options at once.
    swipe::FireOptions(swipeOptions, angle, travel.magnitude(), isPressing, isEventSent, onSwiped);
}

}  // namespace game

#pragma once
// Scales a canvas element with two fingers while it is pressed: the scale follows the ratio of
// the fingers' distance to their distance when the second finger came down, limited to
// [scaleMin, scaleMax] (scaleMin wins when they cross). Exactly two touches count.
//
// Replaces the pointer-event trigger's press and release (their trigger entries are not raised).
#include "base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventTrigger.h"
#include "game/Prelude.h"

namespace game {

class PinchableItem : public EventTrigger {
public:
    PinchableItem() = default;
    PinchableItem(const PinchableItem&) = default;

    bool isPressing = false;
    float initialFingersDistance = 0.0f;  // screen pixels
    Vector3 initialScale;
    float scaleMin = 0.4f;
    float scaleMax = 1.5f;
    Event<> PinchStartedEvent;
    Event<> PinchEndedEvent;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void Start() override;
    void Update() override;

private:
    // A pinch began (a finger came down) during this press: two fingers already down at the
    // press wait for the next finger, rather than scaling from a stale distance.
    bool pinchStarted_ = false;
};

}  // namespace game

#pragma once
// A canvas element that tells in which direction the finger has travelled since it pressed the
// element. Each option is a sector of angles (edges excluded) with a minimum travel; while the
// finger is down, each option fires at most once, and the helper's own onSwiped fires once per
// press, right after the first option met. A negative angleMin makes the option see angles in
// -180..180, otherwise in 0..360. Travel and angle are published while the finger is down.
//
// Replaces the pointer-event trigger's press and release (their trigger entries are not raised).
#include <vector>

#include "base/Event.h"
#include "engine/ui/EventTrigger.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class SwipeableItem : public EventTrigger {
public:
    struct SwipeOption {
        float angleMin = 0.0f;  // degrees, excluded
        float angleMax = 180.0f;
        float dragSize = 0.07f;  // canvas units
        Event<> onSwiped;
        bool isEventSent = false;
    };

    SwipeableItem() = default;
    SwipeableItem(const SwipeableItem&) = default;

    Event<> onSwiped;
    std::vector<SwipeOption> swipeOptions;
    Vector2 startPos;  // the press point, canvas units
    bool isPressing = false;
    bool isEventSent = false;
    Ref<RectTransform> canvas;
    int pointerId = -1;

    // The travel since the press, canvas units.
    Vector2 holdVec() const { return holdVec_; }
    void SetHoldVec(Vector2 v) { holdVec_ = v; }
    // The travel's angle from the x axis, counter-clockwise, -180..180 (straight left: 180).
    float angle() const { return angle_; }
    void SetAngle(float a) { angle_ = a; }

    // The touch of the press (its finger id); (0, 0) for the mouse pointer.
    Vector2 fingerPos() const;
    Vector2 mousePosCanvas() const;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ClearPress();

    Vector2 holdVec_;
    float angle_ = 0.0f;
    mutable Vector2 lastFinger_;
};

}  // namespace game

/*
 * Turns pointer positions and direct calls into a constrained slider value. A press or drag
 * becomes a fraction along the rectangle, then a value in the range, and ends in SetValue, which
 * notifies listeners only on a change.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Runs the old value through the new limits, which notifies listeners if it has to move: 8
    // becomes 5 in a range of 0 to 5.
    SetValue(value_);
}

float Slider::Constrain(float v) const {
    v = Mathf::Clamp(v, minValue_, maxValue_);
    return wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::SetValue(float v) {
    float next = Constrain(v);
    if (next == value_) return;
    // Stored before the event is raised, so a listener that reads value() sees the new one.
    value_ = next;
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to compute, so it reports 0.
    return minValue_ == maxValue_ ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

void Slider::SetFromPointer(const PointerEventData& data) {
    RectTransform* rt = gameObject()->rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, data.position, data.pressEventCamera(), local))
        return;
    Rect r = rt->rect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float span = vertical ? r.height : r.width;
    if (span == 0.0f) return;
    // The rectangle's own origin is subtracted, so the pivot does not matter: x -50, width 200 and
    // a local x of 0 give 0.25.
    float t = vertical ? (local.y - r.y) / span : (local.x - r.x) / span;
    // Reversed directions count from the other end, so 0.25 becomes 0.75, or 7.5 in a range of 0
    // to 10.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(Mathf::Clamp01(t));
}

void Slider::OnPointerDown(PointerEventData* data) {
    // The base class records the press; overriding without this call would leave isPressed()
    // false.
    Selectable::OnPointerDown(data);
    if (data && IsInteractable()) SetFromPointer(*data);
}

void Slider::OnInitializePotentialDrag(PointerEventData* data) {
    // Lets a drag begin without first passing the movement threshold, so small adjustments reach
    // the slider.
    if (data) data->useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData* data) {
    if (data && IsInteractable()) SetFromPointer(*data);
}

}  // namespace engine

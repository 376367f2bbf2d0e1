#pragma once
// A value between minValue and maxValue (0..1 by default) set by code or by pressing and dragging
// along the slider's rectangle; onValueChanged is raised only when the value changes.
#include "base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Slider() = default;
    Slider(const Slider&) = default;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
    // 0..1 across the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    base::Event<float> onValueChanged;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnInitializePotentialDrag(PointerEventData* eventData) override;
    void OnDrag(PointerEventData* eventData) override;

private:
    float Constrain(float v) const;
    void SetFromPointer(const PointerEventData& data);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace engine

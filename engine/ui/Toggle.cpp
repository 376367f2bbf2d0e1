/*
 * Clicks flip the switch through its notifying setter.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    // Stored first, so listeners read the new value.
    isOn_ = value;
    onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData*) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine

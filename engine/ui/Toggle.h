#pragma once
// An on/off switch: a click flips it while it is interactable; onValueChanged is raised only when
// the value really changes.
#include "base/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle&) = default;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
    base::Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData* eventData) override;

private:
    bool isOn_ = true;
};

}  // namespace engine

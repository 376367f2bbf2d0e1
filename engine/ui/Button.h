#pragma once
// A button: a click (press and release over it) raises onClick while it is interactable. It
// takes the press itself (Selectable), so a button inside a press-handling parent still clicks.
#include "base/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    base::Event<> onClick;

    void OnPointerClick(PointerEventData* eventData) override;
};

}  // namespace engine

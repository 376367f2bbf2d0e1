#pragma once
// What buttons, toggles and sliders share: an interactable switch that canvas groups above can
// override, the graphic that shows the control, and the press: every selectable takes the press
// and the release itself, so a press-handling parent (a pointer-event trigger, a drag or swipe
// helper, a scroll area) never takes the press of a control inside it and the control's click
// still comes. A control that is not interactable takes the press too, and ignores it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, live, and no canvas group above forbids it.
    bool IsInteractable() const;
    // Held down by a pointer that pressed it while it was interactable.
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;

    Ref<Graphic> targetGraphic;
    // The target graphic as an image, else the image on the same object.
    Image* image() const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine

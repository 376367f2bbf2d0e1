#pragma once
// What buttons, toggles and sliders share: an interactable switch that canvas groups above can
// override, and the graphic that shows the control.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, live, and no canvas group above forbids it.
    bool IsInteractable() const;

    Ref<Graphic> targetGraphic;
    // The target graphic as an image, else the image on the same object.
    Image* image() const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool interactable_ = true;
};

}  // namespace engine

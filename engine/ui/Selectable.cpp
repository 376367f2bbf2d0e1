/*
 * Keeps a control's pressed state and answers whether it may be used now, from its own switch, its
 * live state and the canvas groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(transform());
}

// Fixed at the moment of the press: a control enabled later under a held pointer does not become
// pressed.
void Selectable::OnPointerDown(PointerEventData*) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(PointerEventData*) { pressed_ = false; }

// Ends a press in progress, so the control is not still pressed when enabled again.
void Selectable::OnDisable() { pressed_ = false; }

Image* Selectable::image() const {
    if (auto* img = dynamic_cast<Image*>(targetGraphic.get())) return img;
    return gameObject()->GetComponent<Image>();
}

}  // namespace engine

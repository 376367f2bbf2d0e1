/*
 * Raises onClick for a click while the button is interactable; a null event data works too.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData*) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine

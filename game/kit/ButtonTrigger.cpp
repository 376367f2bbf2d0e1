/*
 * Turns the engine's mouse callbacks into button events, each dropped while interactable is off.
 */
#include "game/kit/ButtonTrigger.h"

namespace game {

void ButtonTrigger::OnMouseDown() {
    if (!interactable) return;
    isPressing_ = true;
    onPress.Invoke();
}

void ButtonTrigger::OnMouseUp() {
    if (!interactable) return;
    // Cleared first, so a release listener already reads the button as up.
    isPressing_ = false;
    onRelease.Invoke();
}

void ButtonTrigger::OnMouseEnter() {
    if (interactable) onEnter.Invoke();
}

void ButtonTrigger::OnMouseExit() {
    if (interactable) onExit.Invoke();
}

}  // namespace game

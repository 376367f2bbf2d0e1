/*
 * Turns pointer callbacks into button events and hands drags on to the scroll area found in Awake.
 * Presses and releases obey interactable; drags do not.
 */
#include "game/kit/ButtonExtended.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void ButtonExtended::Awake() {
    ScrollRect* scroll = GetComponentInParent<ScrollRect>();
    // A scroll area on the button itself keeps its own drags.
    parentScrollRect = scroll && scroll->gameObject() != gameObject() ? scroll : nullptr;
}

void ButtonExtended::OnPointerDown(PointerEventData* eventData) {
    if (!interactable) return;
    wasDragged_ = false;
    onPress.Invoke();
    onPressExtended.Invoke(eventData);
    // Set after the events, so a press listener still sees the previous pressing state, while
    // wasDragged_ is already reset for it.
    isPressing_ = true;
}

void ButtonExtended::OnPointerUp(PointerEventData* eventData) {
    if (!interactable) return;
    // wasDragged_ is not cleared here, so a release listener can still ask whether the press
    // became a swipe.
    onRelease.Invoke();
    onReleaseExtended.Invoke(eventData);
    isPressing_ = false;
}

void ButtonExtended::OnPointerEnter(PointerEventData*) {
    if (interactable) onEnter.Invoke();
}

void ButtonExtended::OnPointerExit(PointerEventData*) {
    if (interactable) onExit.Invoke();
}

void ButtonExtended::OnInitializePotentialDrag(PointerEventData* eventData) {
    if (ScrollRect* s = parentScrollRect.get(); s && eventData) s->OnInitializePotentialDrag(eventData);
}

void ButtonExtended::OnBeginDrag(PointerEventData* eventData) {
    // Noted before the scroll area is looked at, so a button outside any scroll area also reports
    // its drags.
    wasDragged_ = true;
    if (ScrollRect* s = parentScrollRect.get(); s && eventData) s->OnBeginDrag(eventData);
}

void ButtonExtended::OnDrag(PointerEventData* eventData) {
    if (ScrollRect* s = parentScrollRect.get(); s && eventData) s->OnDrag(eventData);
}

void ButtonExtended::OnEndDrag(PointerEventData* eventData) {
    if (ScrollRect* s = parentScrollRect.get(); s && eventData) s->OnEndDrag(eventData);
}

}  // namespace game

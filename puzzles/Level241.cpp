/*
 * Runs a counter with plus, minus and submit buttons that sit on a draggable panel. Start gives
 * the three buttons one shared pair of handlers: a press is passed on to the panel, and a release
 * ends the panel's drag and then changes or checks the count.
 */
#include "puzzles/Level241.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"

namespace game {

void Level241::Start() {
    // The counter needs its text field before the first count is set.
    counter_.inputField = inputField;
    SetCurrentCount(0);
    for (const Ref<ButtonExtended>* b : {&plusButton, &minusButton, &submitButton}) {
        if (!*b) continue;
        // Copied so that the release handler keeps its own reference to compare with after the
        // loop has ended.
        const Ref<ButtonExtended> button = *b;
        // A press on a button is a press on the panel too: the panel follows that finger.
        button->onPressExtended.AddListener([this](PointerEventData* data) {
            if (submitarea) submitarea->OnPointerDown(data);
        });
        button->onRelease.AddListener([this, button] {
            puzzles::Click();
            if (submitarea) submitarea->dragging = false;
            if (button == plusButton) {
                SetCurrentCount(currentCount() + 1);
            } else if (button == minusButton) {
                // Submit is the button left over: a count of 9 wins by default, while 8 shows the
                // wrong mark.
                SetCurrentCount(currentCount() - 1);
            } else if (currentCount() == correctValue) {
                // Blocks a second submit after the win.
                submitButton->interactable = false;
                puzzles::WinByEffect(*this, puzzles::At(*this, inputField ? inputField->transform() : nullptr));
            } else {
                puzzles::WrongMark(puzzles::At(*this, inputField ? inputField->transform() : nullptr));
            }
        });
    }
}

}  // namespace game

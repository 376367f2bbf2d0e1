/*
 * Lets the player type a number on a keypad and compares it with kAnswer when OK is pressed. Start
 * sets up pad_ before wiring the buttons, since all of their handlers work on it.
 */
#include "puzzles/Level24.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"

namespace game {

void Level24::Start() {
    pad_.inputField = inputField;
    pad_.maxLength = 5;
    // A digit clicks even on a full field; clear and OK are silent.
    pad_.Wire(*this, numpadButtons, [this](int digit) {
        puzzles::Click();
        pad_.Append(digit);
    });
    if (clearButton) clearButton->onClick.AddListener([this] { pad_.Clear(); });
    if (okButton) okButton->onClick.AddListener([this] {
        // Worked out before the check because the right and the wrong mark share this place.
        const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
        if (pad_.Is(kAnswer)) {
            // Keeps a second press from winning again.
            okButton->SetInteractable(false);
            puzzles::WinByOwnEffect(*this, correctIconPrefab, at);
        } else {
            puzzles::WrongMark(wrongIconPrefab, at);
        }
    });
}

}  // namespace game

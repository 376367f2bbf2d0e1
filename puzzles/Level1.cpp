/*
 * Connects the keypad to its field and buttons and judges the typed text when OK is pressed.
 */
#include "puzzles/Level1.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void Level1::Start() {
    pad_.inputField = inputField;
    pad_.Wire(*this, numpadButtons, [this](int digit) {
        // The click comes before Append, so a digit the full pad ignores still clicks.
        puzzles::Click();
        pad_.Append(digit);
    });
    if (clearButton) clearButton->onClick.AddListener([this] { pad_.Clear(); });
    if (okButton) {
        okButton->onClick.AddListener([this] {
            const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
            // Text comparison: "40" wins, "040" does not.
            if (pad_.Is("40")) {
                okButton->SetInteractable(false);
                puzzles::WinByIcon(*this, correctIconPrefab, at);
            } else {
                puzzles::WrongIcon(*this, wrongIconPrefab, at);
            }
        });
    }
}

}  // namespace game

/*
 * Sets the keypad up with the length and answer of the level and judges the text on OK.
 */
#include "puzzles/Level101.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"

namespace game {

void Level101::Start() {
    pad_.inputField = inputField;
    pad_.maxLength = maxLength;
    pad_.WireClicking(*this, numpadButtons, clearButton);
    if (okButton) {
        okButton->onClick.AddListener([this] {
            // WireClicking is given the digits and Clear but not OK, so OK plays its own click.
            puzzles::Click();
            const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
            if (pad_.Is(correctAnswer_en)) {
                okButton->SetInteractable(false);
                puzzles::WinByOwnEffect(*this, correctIconPrefab, at);
            } else {
                puzzles::WrongMark(wrongIconPrefab, at);
            }
        });
    }
}

}  // namespace game

/*
 * Lets a Counter handle plus and minus and, on submit, compares its value with the right answer: a
 * wrong count gets a mark and can be corrected, the right one wins.
 */
#include "puzzles/Level15.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void Level15::Start() {
    _currentCount.inputField = inputField;
    _currentCount.Wire(*this, plusButton, minusButton);
    if (submitButton) submitButton->onClick.AddListener([this] {
        puzzles::Click();
        const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
        if (currentCount() != correctValue) {
            puzzles::WrongMark(wrongIconPrefab, at);
            return;
        }
        // Shut before the win starts, so that another tap cannot win again.
        submitButton->SetInteractable(false);
        puzzles::WinByOwnEffect(*this, correctIconPrefab, at);
    });
}

}  // namespace game

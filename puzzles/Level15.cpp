#include "puzzles/Level15.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void Level15::Start() {
    _currentCount.inputField = inputField;
    SetCurrentCount(0);
    if (plusButton) plusButton->onClick.AddListener([this] {
        puzzles::Click();
        SetCurrentCount(currentCount() + 1);
    });
    if (minusButton) minusButton->onClick.AddListener([this] {
        puzzles::Click();
        SetCurrentCount(currentCount() - 1);
    });
    if (submitButton) submitButton->onClick.AddListener([this] {
        puzzles::Click();
        const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
        if (currentCount() != correctValue) {
            puzzles::WrongMark(wrongIconPrefab, at);
            return;
        }
        submitButton->SetInteractable(false);
        puzzles::WinByOwnEffect(*this, correctIconPrefab, at);
    });
}

}  // namespace game

/*
 * Connects the keypad, the clear button and the OK button to one entry held by pad_, then compares
 * that entry with the answer for the current language. The language is looked up at each OK press,
 * so a change made meanwhile counts.
 */
#include "puzzles/Level21.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AutoDestroySelf.h"
#include "game/core/Strings.h"

namespace game {

void Level21::Start() {
    pad_.inputField = inputField;
    pad_.maxLength = maxLength;
    pad_.Wire(*this, numpadButtons, [this](int digit) {
        puzzles::Click();
        pad_.Append(digit);
    });
    if (clearButton) clearButton->onClick.AddListener([this] {
        puzzles::Click();
        pad_.Clear();
    });
    if (okButton) okButton->onClick.AddListener([this] {
        puzzles::Click();
        const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
        // A language without an entry has no right answer rather than a crash.
        const std::string* answer = correctAnswer.Find(Strings::curLang());
        if (answer && pad_.Is(*answer)) {
            // Locked before the win starts, so a second tap cannot win again. A wrong answer
            // leaves the button and the entry as they are.
            okButton->SetInteractable(false);
            puzzles::WinByOwnEffect(*this, correctIconPrefab, at);
        } else {
            puzzles::WrongMark(wrongIconPrefab, at);
        }
    });
}

}  // namespace game

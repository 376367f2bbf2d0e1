/*
 * Runs a one-letter lock: a key press replaces the stored entry, the clear button empties it, and
 * submit compares it with the answer for the current language. The entry lives in _input and
 * SetInput copies it to the text field, so the check doesn't depend on a field being set.
 */
#include "puzzles/Level136.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level136::SetInput(std::string value) {
    _input = std::move(value);
    if (inputField) inputField->SetText(_input);
}

const std::string& Level136::correctValue() const {
    switch (Strings::curLang()) {
        case Strings::Language::ES: return correctValue_es;
        case Strings::Language::TR: return correctValue_tr;
        case Strings::Language::PT: return correctValue_pt;
        case Strings::Language::DE: return correctValue_de;
        case Strings::Language::IT: return correctValue_it;
        case Strings::Language::RU: return correctValue_ru;
        default: return correctValue_en;
    }
}

void Level136::Start() {
    puzzles::LabelKeys(buttons);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (!buttons[i]) continue;
        // The index is captured by value, as i changes after this pass; index 6, for instance,
        // enters the English answer "G".
        buttons[i]->onClick.AddListener([this, i] {
            puzzles::Click();
            SetInput(puzzles::KeyLetter(i, false));
        });
    }
    if (clear) clear->onClick.AddListener([this] { SetInput(""); });
    if (submit) {
        submit->onClick.AddListener([this] {
            // Worked out before the comparison because both outcomes show their mark there.
            const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
            if (input() == correctValue()) {
                submit->SetInteractable(false);
                puzzles::WinByEffect(*this, at);
            } else {
                puzzles::WrongMark(at);
            }
        });
    }
}

}  // namespace game

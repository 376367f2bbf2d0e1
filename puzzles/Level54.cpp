/*
 * The typed letter is kept in input_ and copied to inputField; letter keys and clear both go
 * through SetInput, so the two stay equal. Start shows the keyboard and wires the buttons. Submit
 * compares input_ with the answer for the current language.
 */
#include "puzzles/Level54.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/PuzzleKit.h"

namespace game {

const std::string& Level54::correctValue() const {
    switch (Strings::curLang()) {
        case Strings::Language::ES: return correctValue_es;
        case Strings::Language::TR: return correctValue_tr;
        case Strings::Language::PT: return correctValue_pt;
        case Strings::Language::DE: return correctValue_de;
        case Strings::Language::IT: return correctValue_it;
        case Strings::Language::RU: return correctValue_ru;
        case Strings::Language::PL: return correctValue_pl;
        case Strings::Language::IN: return correctValue_in;
        case Strings::Language::MS: return correctValue_ms;
        // Languages with no case of their own, such as FR and VN, use the English answer.
        default: return correctValue_en;
    }
}

void Level54::SetInput(std::string value) {
    // Replaces the old text, so E followed by G leaves just G.
    input_ = std::move(value);
    if (inputField) inputField->SetText(input_);
}

void Level54::Start() {
    puzzles::ShowLetterKeyboard(*this, "Level54", buttons, buttons_ru, buttonsParent, buttonsRUParent, correctValue(), 1,
                                [this](const std::string& letter) {
                                    puzzles::Click();
                                    SetInput(letter);
                                });
    if (clear) clear->onClick.AddListener([this] { SetInput(""); }, {.owner = lifeToken()});
    // The match is exact: a Latin E does not equal the Cyrillic letter that looks like it.
    puzzles::WireSubmit(*this, submit, inputField, [this] { return input_ == correctValue(); }, false);
}

}  // namespace game

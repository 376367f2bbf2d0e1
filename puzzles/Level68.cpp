/*
 * Collects an answer from an on-screen letter keyboard and compares it with the one for the
 * current language. The keys, the clear button and the submit check all work on input_, which
 * changes only through SetInput, so the shown text follows it.
 */
#include "puzzles/Level68.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/PuzzleKit.h"

namespace game {

const std::string& Level68::correctValue() const {
    switch (Strings::curLang()) {
        case Strings::Language::ES: return correctValue_es;
        case Strings::Language::TR: return correctValue_tr;
        case Strings::Language::PT: return correctValue_pt;
        case Strings::Language::DE: return correctValue_de;
        case Strings::Language::IT: return correctValue_it;
        case Strings::Language::FR: return correctValue_fr;
        case Strings::Language::RU: return correctValue_ru;
        case Strings::Language::VN: return correctValue_vn;
        case Strings::Language::PL: return correctValue_pl;
        case Strings::Language::IN: return correctValue_in;
        case Strings::Language::MS: return correctValue_ms;
        // English, and any language without a case of its own, gets this answer.
        default: return correctValue_en;
    }
}

void Level68::SetInput(std::string value) {
    input_ = std::move(value);
    if (inputField) inputField->SetText(input_);
}

void Level68::Start() {
    puzzles::ShowLetterKeyboard(*this, "Level68", buttons, buttons_ru, buttonsParent, buttonsRUParent, correctValue(),
                                maxLength, [this](const std::string& letter) {
                                    puzzles::Click();
                                    // A full input drops the letter. size() would count bytes: a
                                    // Cyrillic letter takes two in UTF-8, so a limit of 6 would be
                                    // hit after three letters.
                                    if (puzzles::LetterCount(input_) >= maxLength) return;
                                    SetInput(input_ + letter);
                                });
    if (clear)
        clear->onClick.AddListener(
            [this] {
                puzzles::Click();
                SetInput("");
            },
            {.owner = lifeToken()});
    // The whole input must match exactly, so an extra letter makes it wrong. The answer is looked
    // up when the check runs, not when it is wired.
    puzzles::WireSubmit(*this, submit, inputField, [this] { return input_ == correctValue(); }, true);
}

}  // namespace game

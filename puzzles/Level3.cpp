/*
 * Compares the counter with the answer for the current language on each submit. Start connects the
 * buttons to the counter and to Submit. A wrong number only gets a mark and can be corrected,
 * while the right one locks the button and wins, after the explanation has faded in if there is
 * one.
 */
#include "puzzles/Level3.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"

namespace game {

// With multiAnswer off, the language plays no part. Otherwise a language without a case here gets
// the English answer.
int Level3::CorrectAnswer() const {
    if (!multiAnswer) return correctAnswer;
    using L = Strings::Language;
    switch (Strings::curLang()) {
        case L::TR: return correctAnswer_tr;
        case L::ES: return correctAnswer_es;
        case L::PT: return correctAnswer_pt;
        case L::IT: return correctAnswer_it;
        case L::DE: return correctAnswer_de;
        case L::FR: return correctAnswer_fr;
        case L::RU: return correctAnswer_ru;
        case L::VN: return correctAnswer_vn;
        case L::KR: return correctAnswer_kr;
        case L::PL: return correctAnswer_pl;
        case L::HI: return correctAnswer_hi;
        case L::IN: return correctAnswer_in;
        case L::MS: return correctAnswer_ms;
        case L::AR: return correctAnswer_ar;
        default: return correctAnswer_en;
    }
}

void Level3::Start() {
    counter_.inputField = inputField;
    counter_.Wire(*this, plusButton, minusButton);
    if (submitButton) submitButton->onClick.AddListener([this] { Submit(); });
}

void Level3::Submit() {
    puzzles::Click();
    const puzzles::Place at = puzzles::At(*this, inputField ? inputField->transform() : nullptr);
    if (currentCount() != CorrectAnswer()) {
        puzzles::WrongMark(at);
        return;
    }
    // Locked before the fade, as another submit during that second would start a second win.
    submitButton->SetInteractable(false);
    if (!explainStuff) {
        puzzles::WinByEffect(*this, at);
        return;
    }
    explainStuff->SetActive(true);
    // What is shown of the explanation now fades in.
    std::vector<Ref<Graphic>> shown;
    for (auto* image : explainStuff->GetComponentsInChildren<Image>()) shown.emplace_back(image);
    for (auto* text : explainStuff->GetComponentsInChildren<Text>()) shown.emplace_back(text);
    // The lambda holds its own copy of the list, since the local one is gone before the first
    // step. Only alpha changes, so each graphic keeps its colour and ends fully opaque.
    Tweens::Number(0.0f, 1.0f, 1.0f, [shown](float alpha) {
        for (const auto& g : shown)
            if (g) {
                Color c = g->color();
                c.a = alpha;
                g->SetColor(c);
            }
    }).OnComplete([this, at] { puzzles::WinByEffect(*this, at); });
}

}  // namespace game

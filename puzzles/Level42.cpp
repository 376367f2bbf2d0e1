/*
 * Records the order in which the buttons are pressed and compares it with kOrder on submit. Mark
 * fills sel and moves the next marker onto the pressed button; Check either wins or wipes sel and
 * lastNum for a new try.
 */
#include "puzzles/Level42.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level42::Start() {
    sel.assign(buttons.size(), -1);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i]) buttons[i]->onClick.AddListener([this, i] { Mark(i); });
    if (submit) submit->onClick.AddListener([this] { Check(); });
}

void Level42::Mark(int index) {
    puzzles::SetText(question, "custom1_" + puzzles::CurrentLevelLocal());
    // Once every place is given out, or when this button already has one, a press changes nothing
    // but the question text.
    if (lastNum >= static_cast<int>(buttons.size()) || sel[index] != -1) return;
    // Pressing button 4 first stores 0 in sel[4], which is what kOrder holds at index 4.
    sel[index] = lastNum;
    if (lastNum < static_cast<int>(numbers.size()) && numbers[lastNum]) {
        numbers[lastNum]->SetActive(true);
        numbers[lastNum]->transform()->SetPosition(buttons[index]->transform()->position());
    }
    ++lastNum;
}

void Level42::Check() {
    for (const auto& marker : numbers)
        if (marker) marker->SetActive(false);
    // Unpressed buttons still hold -1, a value kOrder lacks, so submitting too early counts as
    // wrong.
    if (sel == kOrder) {
        submit->SetInteractable(false);
        puzzles::WinByEffect(*this, puzzles::At(*this, transform()));
        return;
    }
    puzzles::SetText(question, "question_" + puzzles::CurrentLevelLocal());
    puzzles::WrongMark(puzzles::At(*this, transform()));
    std::fill(sel.begin(), sel.end(), -1);
    lastNum = 0;
}

}  // namespace game

/*
 * Gives the buttons rising numbers as they are tapped and judges the order once the last has its
 * number. A wrong order clears the numbers for another try.
 */
#include "puzzles/Level82.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level82::Start() {
    sel.assign(buttons.size(), -1);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i]) buttons[i]->onClick.AddListener([this, i] { Choose(i); });
}

void Level82::Choose(int i) {
    // After a win lastNum stays at the button count, so further taps end here; a button that has
    // its number keeps it.
    if (lastNum >= static_cast<int>(buttons.size()) || sel[i] != -1) return;
    sel[i] = lastNum;
    if (lastNum < static_cast<int>(numbers.size()) && numbers[lastNum]) {
        numbers[lastNum]->gameObject()->SetActive(true);
        numbers[lastNum]->SetPosition(buttons[i]->transform()->position());
    }
    ++lastNum;
    if (lastNum == static_cast<int>(buttons.size())) Judge();
}

void Level82::Judge() {
    bool lastToFirst = true;
    const int n = static_cast<int>(sel.size());
    // With six buttons sel must read 5, 4, 3, 2, 1, 0.
    for (int i = 0; i < n; ++i) lastToFirst = lastToFirst && sel[i] == n - 1 - i;
    if (lastToFirst) {
        puzzles::WinByEffect(*this, puzzles::Under(*this));
        return;
    }
    puzzles::WrongMark(puzzles::Under(*this));
    for (const Ref<Transform>& label : numbers)
        if (label) label->gameObject()->SetActive(false);
    sel.assign(buttons.size(), -1);
    lastNum = 0;
}

}  // namespace game

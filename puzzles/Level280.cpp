/*
 * Turns arrow presses into one-cell steps for a ghost that hides as soon as it is moved. Start
 * wires each button to MoveAt, which sorts the target cell into exit, blocked, plain floor or
 * trap. A trap shows the ghost and locks the buttons until the failure callback puts it back at
 * the start; the exit locks them and wins.
 */
#include "puzzles/Level280.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace level280 {

constexpr Level280::Cell kTraps[] = {{0, 0}, {0, 2}, {0, 3}, {1, 3}, {2, 1}, {2, 3}, {2, 5}, {3, 1}, {4, 1}, {4, 2}, {4, 3}};
constexpr Level280::Cell kSteps[] = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};

}  // namespace level280

void Level280::Start() {
    if (ghost) {
        ghostStartPos = ghost->anchoredPosition();
        ghostImage = ghost->GetComponent<Image>();
    }
    for (const Cell& trap : level280::kTraps) traps[trap.x][trap.y] = true;
    for (int i = 0; i < static_cast<int>(buttons.size()) && i < 4; ++i) {
        if (!buttons[i]) continue;
        const Cell step = level280::kSteps[i];
        // The step is captured by value, but ghostPos is read at the press, so each tap counts
        // from the current cell.
        buttons[i]->onClick.AddListener([this, step] { MoveAt({ghostPos.x + step.x, ghostPos.y + step.y}); });
    }
}

void Level280::SetButtons(bool on) {
    for (const Ref<Button>& button : buttons)
        if (button) button->SetInteractable(on);
}

void Level280::MoveAt(Cell p) {
    if (ghostImage) ghostImage->SetEnabled(false);
    const Cell from = ghostPos;
    auto step = [&] {
        if (ghost)
            ghost->SetAnchoredPosition(ghost->anchoredPosition() +
                                       Vector2{(p.x - from.x) * offsets.x, (p.y - from.y) * offsets.y});
        ghostPos = p;
    };
    // Column 5 lies outside the grid, so the exit has to be handled before the bounds check below,
    // which would refuse it. That check in turn keeps the lookup in traps inside its array.
    if (p.x == kColumns) {
        // Out through the exit, right of the bottom row only.
        if (p.y != 0) return;
        step();
        if (ghostImage) ghostImage->SetEnabled(true);
        SetButtons(false);
        puzzles::WinByEffect(*this, puzzles::Under(*this));
        return;
    }
    if (p.x < 0 || p.x >= kColumns || p.y < 0 || p.y >= kRows) return;
    step();
    if (!traps[p.x][p.y]) return;
    SetButtons(false);
    if (ghostImage) ghostImage->SetEnabled(true);
    puzzles::FailByEffect(*this, puzzles::At(*this, ghost ? ghost->transform() : transform()), [this] {
        if (ghost) ghost->SetAnchoredPosition(ghostStartPos);
        ghostPos = {0, 5};
        SetButtons(true);
    });
}

}  // namespace game

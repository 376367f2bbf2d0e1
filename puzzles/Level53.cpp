/*
 * Each lamp button flips one flag in buttonStates, and the lamp's sound and sprite follow it.
 * Submit counts the lit flags by row and column and compares them with kRows and kColumns, so it
 * accepts any arrangement with those totals. A match locks submit and wins; a mismatch shows the
 * wrong mark and leaves the lamps as they are for another try.
 */
#include "puzzles/Level53.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level53::Start() {
    // Sized before the listeners are added, because they read buttonStates[i] with no range check.
    buttonStates.assign(buttons.size(), false);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i])
            buttons[i]->onClick.AddListener([this, i] { SetButtonState(i, !buttonStates[i]); }, {.owner = lifeToken()});
    if (!submit) return;
    submit->onClick.AddListener(
        [this] {
            if (CheckGameOver()) {
                submit->SetInteractable(false);
                puzzles::WinByEffect(*this, puzzles::At(*this, submit->transform()));
            } else {
                puzzles::WrongMark(puzzles::At(*this, submit->transform()));
            }
        },
        {.owner = lifeToken()});
}

void Level53::SetButtonState(int i, bool on) {
    if (i < 0 || i >= static_cast<int>(buttonStates.size())) return;
    if (AudioManager* am = AudioManager::instance()) am->Play(on ? turnOnSound : turnOffSound, false);
    buttonStates[i] = on;
    if (buttons[i])
        if (auto* image = buttons[i]->GetComponent<Image>()) image->SetSprite(on ? yellow : white);
}

bool Level53::CheckGameOver() const {
    int rows[5] = {}, columns[5] = {};
    // A grid cell without a lamp counts as unlit.
    for (int i = 0; i < 25 && i < static_cast<int>(buttonStates.size()); ++i) {
        if (!buttonStates[i]) continue;
        // Lamp 7 adds to row 7 / 5 = 1 and column 7 % 5 = 2.
        ++rows[i / 5];
        ++columns[i % 5];
    }
    for (int k = 0; k < 5; ++k)
        if (rows[k] != kRows[k] || columns[k] != kColumns[k]) return false;
    return true;
}

}  // namespace game

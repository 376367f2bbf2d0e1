/*
 * Counts the buttons held down: a press adds one, a release takes one off, and the win starts when
 * the count reaches 2.
 */
#include "puzzles/Level35.h"

#include "engine/core/GameObject.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level35::Start() {
    if (btn1) {
        btn1->onPress.AddListener([this] {
            press(btn1.get());
            puzzles::Click();
        });
        btn1->onRelease.AddListener([this] { release(); });
    }
    if (btn2) {
        btn2->onPress.AddListener([this] { press(btn2.get()); });
        btn2->onRelease.AddListener([this] { release(); });
    }
}

void Level35::press(ButtonExtended*) {
    if (gameOver) return;
    // Tapped in turn, the buttons give 1, 0, 1, 0 and never win; with one held, the other takes
    // the count from 1 to 2.
    if (++presses != 2) return;
    gameOver = true;
    puzzles::WinByEffect(*this, puzzles::At(*this, transform()));
}

void Level35::release() { --presses; }

}  // namespace game

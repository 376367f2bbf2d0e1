/*
 * Counts how many of two keys are held and wins at 2, with a tick on each key. Any other press
 * before the win is handed on to be marked after kLoneAfter, while the third button is marked
 * wrong at once.
 */
#include "puzzles/Level38.h"

#include "engine/core/GameObject.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level38::Start() {
    for (const Ref<ButtonExtended>* b : {&btn1, &btn2}) {
        if (!*b) continue;
        ButtonExtended* button = b->get();
        // Captures the plain pointer, because b exists only while the loop runs.
        button->onPress.AddListener([this, button] { press(button); });
        button->onRelease.AddListener([this] { release(); });
    }
    if (btn3) btn3->onPress.AddListener([this] { puzzles::WrongMark(puzzles::At(*this, btn3->transform())); });
}

void Level38::press(ButtonExtended* sender) {
    if (gameOver) return;
    if (++presses == 2) {
        gameOver = true;
        puzzles::WinByEffect(*this, puzzles::At(*this, btn1 ? btn1->transform() : transform()));
        // Adds only the tick on the second key; the win itself is started once, by the call above.
        if (btn2) puzzles::CorrectEffect(puzzles::At(*this, btn2->transform()));
        return;
    }
    if (sender) puzzles::MarkLonePress(*this, gameOver, *sender, kLoneAfter);
}

void Level38::release() { --presses; }

}  // namespace game

/*
 * Counts the buttons held down and wins when the count reaches three. A press before the win adds
 * one and a release takes one away, so all three must be down together, in whatever order they
 * were pressed.
 */
#include "puzzles/Level48.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level48::Start() {
    for (const Ref<ButtonExtended>* b : {&btn1, &btn2, &btn3}) {
        if (!*b) continue;
        ButtonExtended* button = b->get();
        button->onPress.AddListener([this, button] { press(button); });
        button->onRelease.AddListener([this] { release(); });
    }
}

void Level48::press(ButtonExtended* sender) {
    if (gameOver) return;
    if (++presses == 3) {
        gameOver = true;
        // The alarm sits on this same object and is silenced by the win.
        if (auto* hum = GetComponent<AudioSource>()) hum->Stop();
        puzzles::WinByEffect(*this, puzzles::At(*this, transform()), 1.0f);
        return;
    }
    // Reached while one or two buttons are held.
    if (sender) puzzles::MarkLonePress(*this, gameOver, *sender, kLoneAfter);
}

void Level48::release() { --presses; }

}  // namespace game

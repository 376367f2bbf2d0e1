/*
 * Adds up frame time and wins at 8 s; a press on b puts the timer back to zero, so the 8 s must be
 * unbroken.
 */
#include "puzzles/Level102.h"

#include "engine/core/Time.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level102::Start() {
    if (b) b->onPress.AddListener([this] { timer = 0.0f; });
}

void Level102::Update() {
    if (over) return;
    timer += Time::deltaTime();
    if (timer < timerMax) return;
    over = true;
    puzzles::WinByEffect(*this, puzzles::Under(*this));
}

}  // namespace game

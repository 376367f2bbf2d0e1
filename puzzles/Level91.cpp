/*
 * Wins once the button has been held for maxTime without a break. The handlers only set pressing
 * and clear curTime; Update adds up the frame times and swaps the frogs at the threshold.
 */
#include "puzzles/Level91.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level91::Start() {
    if (!btn) return;
    btn->onPress.AddListener([this] { pressing = true; });
    // Letting go starts the count again.
    btn->onRelease.AddListener([this] {
        pressing = false;
        curTime = 0.0f;
    });
}

void Level91::Update() {
    if (!pressing || over) return;
    curTime += Time::deltaTime();
    if (curTime < maxTime) return;
    // Set first, so later frames return early and the win runs once.
    over = true;
    if (frog1) frog1->SetActive(false);
    if (frog2) frog2->SetActive(true);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game

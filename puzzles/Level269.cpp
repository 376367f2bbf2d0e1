/*
 * Adds up the time of one unbroken spell upside down and wins once at maxTime; any other
 * orientation zeroes the sum.
 */
#include "puzzles/Level269.h"

#include "engine/core/Time.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level269::Update() {
    if (over) return;
    if (puzzles::Orientation() != DeviceOrientation::PortraitUpsideDown) {
        curTime = 0.0f;
        return;
    }
    curTime += Time::deltaTime();
    if (curTime < maxTime) return;
    over = true;
    puzzles::WinByEffect(*this, puzzles::Under(*this));
}

}  // namespace game

/*
 * Starts the win once, half a second after the device reads landscape left.
 */
#include "puzzles/Level141.h"

#include "puzzles/PuzzleKit.h"

namespace game {

void Level141::Update() {
    if (over || puzzles::Orientation() != DeviceOrientation::LandscapeLeft) return;
    over = true;
    puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
}

}  // namespace game

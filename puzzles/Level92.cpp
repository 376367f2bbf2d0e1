/*
 * Marks a tap on a decoy number as wrong and lets the 8 win only in either landscape orientation.
 * Update refreshes or_ each frame, and the click handler on the 8 judges by that last reading.
 */
#include "puzzles/Level92.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level92::Start() {
    for (const Ref<Button>& b : buttons) {
        if (!b) continue;
        Button* decoy = b.get();
        // Captures its own button, so the mark lands on the number tapped.
        decoy->onClick.AddListener([this, decoy] { puzzles::WrongMark(puzzles::At(*this, decoy->transform())); });
    }
    if (!_8) return;
    _8->onClick.AddListener([this] {
        const puzzles::Place at = puzzles::At(*this, _8->transform());
        if (or_ == DeviceOrientation::LandscapeLeft || or_ == DeviceOrientation::LandscapeRight) {
            _8->SetInteractable(false);
            puzzles::WinByEffect(*this, at);
        } else {
            puzzles::WrongMark(at);
        }
    });
}

void Level92::Update() { or_ = puzzles::Orientation(); }

}  // namespace game

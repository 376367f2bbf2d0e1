/*
 * Compares the phone's orientation with the current state on every update and swaps the box shown.
 * State 0 accepts only landscape right and state 1 only upside down, so turning upside down first
 * does nothing, and state 2 ends the sequence.
 */
#include "puzzles/Level208.h"

#include "engine/core/GameObject.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

void Swap(std::vector<Ref<GameObject>>& boxes, std::size_t from) {
    if (from + 1 >= boxes.size()) return;
    if (boxes[from]) boxes[from]->SetActive(false);
    if (boxes[from + 1]) boxes[from + 1]->SetActive(true);
}

}  // namespace

void Level208::Update() {
    const DeviceOrientation o = puzzles::Orientation();
    if (state == 0 && o == DeviceOrientation::LandscapeRight) {
        state = 1;
        puzzles::PlayClip(rotateSound);
        Swap(boxes, 0);
    } else if (state == 1 && o == DeviceOrientation::PortraitUpsideDown) {
        state = 2;
        puzzles::PlayClip(rotateSound2);
        Swap(boxes, 1);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
    }
}

}  // namespace game

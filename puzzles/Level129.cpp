/*
 * Each press on a mirror moves its state on by one of eight and turns it to state times 45
 * degrees. Flash reads the states and not the angles, so both must start in step, as mirror2 does
 * with state 2 and 90 degrees.
 */
#include "puzzles/Level129.h"

#include "engine/animation/Animator.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level129::Start() {
    if (mirror1) mirror1->onPress.AddListener([this] { Turn(mirror1, mirror1State); });
    if (mirror2) mirror2->onPress.AddListener([this] { Turn(mirror2, mirror2State); });
    if (flash) flash->onPress.AddListener([this] { Flash(); });
}

void Level129::Turn(const Ref<ButtonExtended>& mirror, int& state) {
    puzzles::Snap();
    state = (state + 1) % 8;
    mirror->transform()->SetLocalEulerAngles({0, 0, state * 45.0f});
}

void Level129::Flash() {
    // States 3 and 7 are 135 and 315 degrees, half a turn apart, so the mirror lies along the same
    // line.
    const bool first = mirror1State == 3 || mirror1State == 7;
    const bool second = mirror2State == 1 || mirror2State == 5;
    if (!first || !second) {
        puzzles::WrongMark(puzzles::At(*this, flash->transform()));
        return;
    }
    for (const Ref<ButtonExtended>* b : {&flash, &mirror1, &mirror2})
        if (*b) (*b)->SetEnabled(false);
    // The scene builds the Animator switched off, so the beam starts here; its 4 s fit into the
    // 4.5 s delay.
    if (auto* light = GetComponent<Animator>()) light->SetEnabled(true);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 4.5f);
}

void Level129::PlayAudio() { puzzles::PlayClip(isikSes); }

void Level129::PlayLaughAudio() { ExtensionMethods::Play(cocukGulmeSesi, false); }

}  // namespace game

/*
 * Plays the level's animation on the first detected shake; the win comes later, when that
 * animation's event calls Win.
 */
#include "puzzles/Level146.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void Level146::Start() { shake.Start(); }

void Level146::Update() {
    if (shake.Detect()) Shake();
}

void Level146::Shake() {
    // A further shake must not start the clip over.
    if (shaked) return;
    shaked = true;
    if (auto* anim = GetComponent<Animator>()) anim->Play("anim");
}

void Level146::Win() { puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f); }

}  // namespace game

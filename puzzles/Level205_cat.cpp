/*
 * Lets a cat jump from a button, with the outcome set by whether it has eaten. A trigger contact
 * sets the shared flag and grows the cat; the button reads the flag to pick sound and animation,
 * and the animation's events report the result or re-enable the controls.
 */
#include "puzzles/Level205_cat.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level205_cat::Start() {
    if (auto* te = GetComponent<TriggerEmitter>()) te->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        big = true;
        other.gameObject()->SetActive(false);
        puzzles::PlayClip(eatSound);
        Tweens::Scale(transform(), 1.5f, 0.5f).SetEase(Ease::OutBack);
    });
    if (btn) btn->onClick.AddListener([this] {
        if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
        btn->SetInteractable(false);
        puzzles::PlayClip(big ? jumpSound : fallSound);
        if (auto* anim = GetComponent<Animator>()) anim->Play(big ? "anim2" : "anim1");
    });
}

void Level205_cat::Res() {
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    if (btn) btn->SetInteractable(true);
}

// Placed under the parent, since a child of the cat would share its scale and movement.
void Level205_cat::Fail() { puzzles::WrongMark(puzzles::Under(transform()->parent())); }

void Level205_cat::Win() { puzzles::WinByEffect(*this, puzzles::Under(transform()->parent())); }

}  // namespace game

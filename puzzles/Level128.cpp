/*
 * The first contact on btn hides it, plays the "anim" state and wins with a delay of 2.5 s, as
 * long as the party clip built in the scene.
 */
#include "puzzles/Level128.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level128::Start() {
    if (!btn) return;
    btn->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        btn->gameObject()->SetActive(false);  // so no second contact can come
        if (auto* anim = GetComponent<Animator>()) anim->Play("anim");
        puzzles::WinByEffect(*this, puzzles::Under(*this), 2.5f);
    });
}

}  // namespace game

/*
 * Plays one of two punch animations, picked by whether the hand was enlarged before the go button
 * was pressed. The trigger handler sets the shared flag, the button handler reads it, and
 * animation events then call back for the sounds, the stacking order and the result.
 */
#include "puzzles/Level204.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

// A higher sibling index draws later, so the object moves in front of its next sibling.
void OneLater(GameObject* go) {
    if (go) go->transform()->SetSiblingIndex(go->transform()->GetSiblingIndex() + 1);
}

}  // namespace

void Level204::Start() {
    if (hand) hand->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        if (isBigged) return;
        puzzles::PlayClip(snapSound);
        other.gameObject()->SetActive(false);
        isBigged = true;
        if (handBigWait) handBigWait->SetActive(true);
    });
    if (btnGo) btnGo->onClick.AddListener([this] {
        // Off until the clip calls Res; a clip without that event leaves it off.
        btnGo->SetInteractable(false);
        if (isBigged && handBigWait) handBigWait->SetActive(false);
        if (auto* anim = GetComponent<Animator>()) anim->Play(isBigged ? "anim2" : "anim1");
    });
}

void Level204::Res() {
    if (btnGo) btnGo->SetInteractable(true);
}

void Level204::PlayHit1() { puzzles::PlayClip(hitSound1); }

void Level204::PlayHit2() { puzzles::PlayClip(hitSound2); }

void Level204::Guy1Front() { OneLater(guyLeft.get()); }

void Level204::Guy2Front() { OneLater(guyRight.get()); }

void Level204::Win() { puzzles::WinByEffect(*this, puzzles::Under(*this)); }

void Level204::Lose() { puzzles::WrongMark(puzzles::Under(*this)); }

}  // namespace game

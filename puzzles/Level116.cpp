/*
 * Turns the contacts of two dragged pieces into flags and acts on them when a piece is let go.
 * ketSnapped follows ket's contact with a "Player" collider, anvilTouch the anvil's with an
 * "Enemy" one, and Drop needs both at once. While ketSnapped holds, LateUpdate keeps ketImage on
 * the target spot even if ket itself is still being dragged beside it.
 */
#include "puzzles/Level116.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {
TriggerEmitter* EmitterOf(const Ref<DraggableItem>& d) { return d ? d->GetComponent<TriggerEmitter>() : nullptr; }
}  // namespace

void Level116::Start() {
    if (TriggerEmitter* k = EmitterOf(ket)) {
        k->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (!other.CompareTag("Player")) return;
            puzzles::Snap();
            ketSnapped = true;
        });
        k->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (!other.CompareTag("Player")) return;
            // LateUpdate no longer pins the image once ketSnapped clears, so it is returned to the
            // piece here instead of staying behind at the target spot.
            if (ketImage && ket) ketImage->SetPosition(ket->transform()->position());
            ketSnapped = false;
        });
    }
    if (TriggerEmitter* a = EmitterOf(anvil)) {
        a->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Enemy")) anvilTouch = true;
        });
        a->OnTriggerExit2d.AddListener([this](Collider2D& other) {
            if (other.CompareTag("Enemy")) anvilTouch = false;
        });
    }
    if (ket) {
        ket->DragEndedEvent.AddListener([this] {
            if (!ketSnapped || !ketOnTaht) return;
            ket->transform()->SetPosition(ketOnTaht->position());
            if (ketImage) ketImage->SetPosition(ket->transform()->position());
        });
    }
    for (Ref<DraggableItem>* piece : {&brid, &epil, &ket, &anvil})
        if (*piece) puzzles::DragLift(*this, **piece);
    if (anvil) anvil->DragEndedEvent.AddListener([this] { Drop(); });
}

void Level116::LateUpdate() {
    if (ketSnapped && ketImage && ketOnTaht) ketImage->SetPosition(ketOnTaht->position());
}

void Level116::Drop() {
    // An anvil let go too early or in the wrong place changes nothing here, and since it stays
    // enabled it can be tried again.
    if (!ketSnapped || !anvilTouch || !anvil) return;
    if (auto* anim = GetComponent<Animator>()) anim->Play("anim");
    if (anvil->transform()->childCount() > 0) anvil->transform()->GetChild(0)->gameObject()->SetActive(false);
    anvil->SetEnabled(false);
    if (anvilFallPos) Tweens::Move(anvil->transform(), anvilFallPos->position(), 1.0f).SetEase(Ease::InCirc);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 3.0f);
}

}  // namespace game

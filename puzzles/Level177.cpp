/*
 * A contact between a loose piece and a collider tagged Player goes to Placed, which locks the
 * piece where that gap was. Contacts with other tags are ignored. The second placement starts the
 * win.
 */
#include "puzzles/Level177.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level177::Start() {
    for (const Ref<TriggerEmitter>& one : ones) {
        if (!one) continue;
        TriggerEmitter* piece = one.get();
        one->OnTriggerEnter2d.AddListener([this, piece](Collider2D& other) {
            if (other.CompareTag("Player")) Placed(*piece, other);
        });
    }
}

void Level177::Placed(TriggerEmitter& piece, Collider2D& gap) {
    ++count;
    const Vector3 at = gap.transform()->position();
    // The gap goes inactive so that the second piece can't fill it too; its position was copied
    // beforehand.
    gap.gameObject()->SetActive(false);
    puzzles::Snap();
    if (auto* text = piece.GetComponent<Text>()) text->raycastTarget = false;
    if (auto* drag = piece.GetComponent<DraggableItem>()) drag->Disable();
    piece.transform()->SetPosition(at);
    if (auto* box = piece.GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    if (count == 2) puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game

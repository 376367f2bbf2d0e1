/*
 * Checks the phone's orientation on each update and wins the first time it is face down; contacts
 * with the angry man just play his sound.
 */
#include "puzzles/Level294.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level294::Start() {
    if (guyAngry) guyAngry->OnTriggerEnter2d.AddListener([this](Collider2D&) { puzzles::PlayClip(guyAngerSound); });
    for (const auto& item : items) {
        if (!item) continue;
        DraggableItem* piece = item.get();
        item->DragStartedEvent.AddListener([piece] { piece->transform()->SetAsLastSibling(); });
    }
}

void Level294::Update() {
    if (over || puzzles::Orientation() != DeviceOrientation::FaceDown) return;
    // The phone may stay face down for many frames, and without this each would sound the fall and
    // win again.
    over = true;
    puzzles::PlayClip(fallSound);
    ExtensionMethods::ReplaceWith(guyAngry ? guyAngry->gameObject() : nullptr, guyHappy.get());
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game

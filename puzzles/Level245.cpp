#include "puzzles/Level245.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level245::Start() {
    if (key) key->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        // The key stays in the door: the first contact decides, a later one wins nothing more.
        if (puzzles::Won()) return;
        puzzles::PlayClip(ses);
        if (auto* drag = key->GetComponent<DraggableItem>()) drag->SetEnabled(false);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

void Level245::Update() {
    if (house) house->SetEnabled(house->transform()->localScale().x >= kLeastScale);
}

}  // namespace game

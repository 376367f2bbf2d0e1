/*
 * Keeps in positions which place each tile is on, updated by the tiles' trigger events, and
 * compares that map with the accepted tables at each entry. A tile's picture is held on the place
 * while the tile itself may still be moving under the finger; ending the drag brings the tile
 * there too.
 */
#include "puzzles/Level107.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level107::Start() {
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i) {
        positions[i] = -1;
        // An unset tile keeps the -1 written above, and CheckWin then never accepts the board.
        if (!numbers[i]) continue;
        numbers[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) {
            if (!other.CompareTag("Enemy")) return;
            positions[i] = PlaceOf(other.transform());
            puzzles::Snap();
            // The check runs on entry, so the last tile can win before the finger lets go.
            CheckWin();
        });
        numbers[i]->OnTriggerExit2d.AddListener([this, i](Collider2D& other) {
            const int place = PlaceOf(other.transform());
            // A tile may enter its next place before it leaves the old one; the late exit then
            // names a place that is no longer recorded and must not erase the new one.
            if (place < 0 || positions[i] != place) return;
            positions[i] = -1;
            if (Transform* picture = Picture(i)) picture->SetPosition(numbers[i]->transform()->position());
        });
        if (auto* drag = numbers[i]->GetComponent<DraggableItem>()) {
            drag->DragEndedEvent.AddListener([this, i] {
                const int place = positions[i];
                if (place < 0 || !places[place] || !numbers[i]) return;
                // The picture is a child and may sit off the tile's centre; putting it back first
                // means the move below carries it exactly onto the place.
                if (Transform* picture = Picture(i)) picture->SetPosition(numbers[i]->transform()->position());
                numbers[i]->transform()->SetPosition(places[place]->position());
            });
        }
    }
}

// Repeated each frame, because the picture would otherwise follow its parent tile away from the
// place.
void Level107::LateUpdate() {
    for (const auto& [tile, place] : positions) {
        if (place < 0 || !places[place]) continue;
        if (Transform* picture = Picture(tile)) picture->SetPosition(places[place]->position());
    }
}

int Level107::PlaceOf(const Transform* t) const {
    for (int p = 0; p < static_cast<int>(places.size()); ++p)
        if (places[p].get() == t) return p;
    return -1;
}

Transform* Level107::Picture(int tile) const {
    const Ref<TriggerEmitter>& n = numbers[tile];
    return n && n->transform()->childCount() > 0 ? n->transform()->GetChild(0) : nullptr;
}

void Level107::CheckWin() {
    if (static_cast<int>(places.size()) < 5 || numbers.size() < 5) return;
    for (const auto& [tile, place] : positions)
        if (place < 0) return;
    // Tables are indexed by tile and hold places: 0, 3, 4, 1, 2 reads as 1, 4, 5, 2, 3 along the
    // row.
    for (const Table* table : {&correct1, &correct2, &correct3, &correct4}) {
        bool all = true;
        for (int i = 0; i < 5 && all; ++i) all = positions[i] == (*table)[i];
        if (!all) continue;
        // Asked before the tiles are locked, so a refusal leaves them draggable.
        if (!puzzles::Commit()) return;
        for (const Ref<TriggerEmitter>& n : numbers)
            if (n)
                if (auto* drag = n->GetComponent<DraggableItem>()) drag->SetEnabled(false);
        puzzles::WinByEffectCommitted(*this, puzzles::Under(*this), 1.0f);
        return;
    }
}

}  // namespace game

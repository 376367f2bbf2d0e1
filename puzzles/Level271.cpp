/*
 * Accepts items in index order as they touch a collider tagged "Player"; count is both the number
 * accepted and the index wanted next. The right item is locked at its end pose, and a wrong one
 * runs the fail effect, whose callback restores the positions saved in Start.
 */
#include "puzzles/Level271.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level271::Start() {
    startPoses.clear();
    for (int j = 0; j < static_cast<int>(items.size()); ++j) {
        TriggerEmitter* item = items[j].get();
        // A missing item still gets an entry, so that startPoses[j] belongs to items[j] in Reset.
        startPoses.push_back(item ? item->gameObject()->rectTransform()->anchoredPosition() : Vector2{});
        if (!item) continue;
        if (auto* drag = item->GetComponent<DraggableItem>())
            drag->DragStartedEvent.AddListener([item] { item->transform()->SetAsLastSibling(); });
        item->OnTriggerEnter2d.AddListener([this, j](Collider2D& other) {
            if (other.CompareTag("Player")) Brought(j);
        });
    }
}

void Level271::SetDraggable(bool on) {
    for (const Ref<TriggerEmitter>& item : items)
        if (auto* drag = item ? item->GetComponent<DraggableItem>() : nullptr) drag->SetEnabled(on);
}

void Level271::Brought(int item) {
    // Items from index 4 up are never wanted. With count at 1, item 1 is accepted and item 2
    // fails.
    if (item < 4 && item == count) {
        if (auto* drag = items[item]->GetComponent<DraggableItem>()) drag->SetEnabled(false);
        if (item < static_cast<int>(endPoses.size()) && endPoses[item])
            items[item]->transform()->SetPosition(endPoses[item]->position());
        puzzles::Snap();
        if (++count < 4) return;
        SetDraggable(false);
        ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
            puzzles::PlayClip(happySound);
            if (kid) kid->SetSprite(kidHappySprite);
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        });
        return;
    }
    SetDraggable(false);
    puzzles::FailByEffect(*this, puzzles::Under(*this), [this] { Reset(); });
}

// Accepted items go back too, since count returns to 0 and each must be brought again.
void Level271::Reset() {
    count = 0;
    for (int j = 0; j < static_cast<int>(items.size()); ++j) {
        if (!items[j]) continue;
        if (auto* drag = items[j]->GetComponent<DraggableItem>()) {
            drag->dragging = false;  // no drag-ended event
            drag->SetEnabled(true);
        }
        items[j]->gameObject()->rectTransform()->SetAnchoredPosition(startPoses[j]);
    }
}

}  // namespace game

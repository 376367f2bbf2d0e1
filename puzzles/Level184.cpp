/*
 * Keeps the hanging items within a band of heights, opens the door when the key's trigger is
 * entered, and stretches the springs to match. Start collects the rect transforms that LateUpdate
 * then clamps each frame, after the frame's ordinary updates. The spring behaviour works alone,
 * reading its item's height.
 */
#include "puzzles/Level184.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level184::Start() {
    for (const Ref<DraggableItem>& item : items) {
        if (!item) continue;
        itemsRT.push_back(item->gameObject()->rectTransform());
        item->DragStartedEvent.AddListener([this] { puzzles::PlayClip(yayPressSound); });
        item->DragEndedEvent.AddListener([this] { puzzles::PlayClip(yayReleaseSound); });
    }
    if (key) key->OnTriggerEnter2d.AddListener([this](Collider2D&) {
        if (over) return;
        over = true;
        key->gameObject()->SetActive(false);
        puzzles::PlayClip(doorOpenSound);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 0.5f);
    });
}

void Level184::LateUpdate() {
    for (const Ref<RectTransform>& rt : itemsRT) {
        if (!rt) continue;
        Vector2 p = rt->anchoredPosition();
        p.y = Mathf::Clamp(p.y, itemsMiny, itemsMaxy);
        rt->SetAnchoredPosition(p);
    }
}

void Level184_yay::Start() { rt = gameObject()->rectTransform(); }

void Level184_yay::LateUpdate() {
    if (!target || !rt) return;
    // The height is the drop from spring to item: 900 and 600 give 300. Both must be measured from
    // the same parent and anchor.
    rt->SetSizeDelta({rt->sizeDelta().x, rt->anchoredPosition().y - target->anchoredPosition().y});
}

}  // namespace game

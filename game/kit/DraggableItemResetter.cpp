/*
 * Start records where each item stands and hooks its drag events: a release starts a move back
 * tagged with the item, and the next press kills the tween by that tag.
 */
#include "game/kit/DraggableItemResetter.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"

namespace game {

void DraggableItemResetter::Start() {
    // Null items keep a zero entry, so index i means the same item in both lists.
    pos.assign(items.size(), Vector2::zero());
    for (size_t i = 0; i < items.size(); ++i) {
        DraggableItem* item = items[i].get();
        if (!item) continue;
        Vector3 p = item->transform()->position();
        pos[i] = {p.x, p.y};
        Ref<DraggableItem> ref = item;
        base::ListenerOptions mine{.owner = lifeToken()};
        item->DragStartedEvent.AddListener([ref] { Tweens::Kill(ref); }, mine);
        item->DragEndedEvent.AddListener(
            [this, ref, i] {
                // The item may have been destroyed by the time it is let go.
                if (!ref || i >= pos.size()) return;
                if (resetSound) ExtensionMethods::Play(resetSound, false);
                Tweens::Move(ref->transform(), {pos[i].x, pos[i].y, 0.0f}, dur).SetId(ref);
            },
            mine);
    }
}

}  // namespace game

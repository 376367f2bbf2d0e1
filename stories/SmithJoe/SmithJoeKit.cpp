#include "stories/SmithJoe/SmithJoeKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"

namespace game::smithjoe {

void Swap(const std::vector<Ref<GameObject>>& from, const std::vector<Ref<GameObject>>& to) {
    for (const Ref<GameObject>& go : from)
        if (go) go->SetActive(false);
    for (const Ref<GameObject>& go : to)
        if (go) go->SetActive(true);
}

Tween Hop(RectTransform* element, float height) {
    return Tweens::AnchorPosY(element, height, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
}

void DropToFloor(DraggableItem& drag, RectTransform& brick, float floorY) {
    if (brick.anchoredPosition().y <= floorY) return;
    drag.SetEnabled(false);
    Ref<DraggableItem> item = &drag;
    Tweens::AnchorPosY(&brick, floorY, 1.0f).SetEase(Ease::InQuad).OnComplete([item] {
        if (item) item->Enable();
    });
}

void ArrivalMarks::LateUpdate() {
    if (!mover) return;
    for (Mark& m : marks) {
        if (!m.spot || !m.mark) continue;
        bool there = Vector2::Distance(mover->anchoredPosition(), m.spot->anchoredPosition()) <= radius;
        if (m.mark->activeSelf() != there) m.mark->SetActive(there);
    }
}

}  // namespace game::smithjoe

/*
 * Cuts a dropped shape in two where the cutter stands and wins the level. Start hooks the shape's
 * trigger events, which keep isTouching up to date, and its drag end, which calls Dropped. Dropped
 * sets the anchors of the two halves to the cut, then shows them in place of the whole picture.
 */
#include "puzzles/Level121.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level121::Start() {
    if (!shape) return;
    shape->OnTriggerEnter2d.AddListener([this](Collider2D&) { isTouching = true; });
    shape->OnTriggerExit2d.AddListener([this](Collider2D&) { isTouching = false; });
    if (auto* drag = shape->GetComponent<DraggableItem>()) drag->DragEndedEvent.AddListener([this] { Dropped(); });
}

void Level121::Dropped() {
    if (!isTouching || !shape || !kesgiColl || !shapeLeft || !shapeRight) return;
    RectTransform* rt = shape->gameObject()->rectTransform();
    const float width = rt->rect().width * rt->localScale().x;
    if (width == 0.0f) return;
    // Share of the shape's width left of the cutter, measured from the pivot, which must therefore
    // be on the left edge. With width 360, the shape at -80 and the cutter at 100, f is 180 / 360
    // = 0.5.
    const float f = (kesgiColl->anchoredPosition().x - rt->anchoredPosition().x) / width;
    shapeLeft->SetAnchorMax({f, 1});
    shapeLeft->SetOffsetMin({0, 0});
    shapeLeft->SetOffsetMax({1, 1});
    shapeRight->SetAnchorMin({f, 0});
    shapeRight->SetOffsetMin({0, 0});
    shapeRight->SetOffsetMax({1, 1});
    if (auto* drag = shape->GetComponent<DraggableItem>()) drag->SetEnabled(false);
    // Only the picture goes off: the halves are children of the shape and would vanish if its
    // object were deactivated.
    if (auto* picture = shape->GetComponent<Image>()) picture->SetEnabled(false);
    shapeLeft->gameObject()->SetActive(true);
    shapeRight->gameObject()->SetActive(true);
    Tweens::AnchorPosX(shapeLeft.get(), -50.0f, 1.0f).SetRelative(true);
    Tweens::AnchorPosX(shapeRight.get(), 50.0f, 1.0f).SetRelative(true);
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.5f);
}

}  // namespace game

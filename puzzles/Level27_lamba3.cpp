/*
 * Watches a draggable item and, once it reaches an edge of its parent, takes it from the player,
 * slides it outwards and reports that to level27. The moved flag makes this happen once.
 */
#include "puzzles/Level27_lamba3.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level27.h"

namespace game {

void Level27_lamba3::Start() {
    rt = gameObject()->rectTransform();
    if (transform()->parent()) parent = transform()->parent()->asRect();
}

void Level27_lamba3::Update() {
    if (moved || !rt || !parent) return;
    const Vector2 p = rt->anchoredPosition();
    // The limits are half the parent's size: in one 800 wide, x = 400 triggers the slide. At a
    // corner the horizontal test comes first and wins.
    const Vector2 half = parent->rect().size() / 2.0f;
    Tween slide;
    if (p.x >= half.x) slide = Tweens::AnchorPosX(rt.get(), 500.0f, 150.0f);
    else if (p.x <= -half.x) slide = Tweens::AnchorPosX(rt.get(), -500.0f, 150.0f);
    else if (p.y >= half.y) slide = Tweens::AnchorPosY(rt.get(), 500.0f, 150.0f);
    else if (p.y <= -half.y) slide = Tweens::AnchorPosY(rt.get(), -500.0f, 150.0f);
    else return;
    // Dragging stops first, so the hand cannot pull against the slide.
    if (auto* drag = GetComponent<DraggableItem>()) drag->SetEnabled(false);
    // Relative makes 500 a distance from here: from x 400 it ends at 900, after about 3.3 seconds
    // at 150 a second.
    slide.SetRelative().SetSpeedBased();
    moved = true;
    if (level27) level27->lamba3Moved = true;
}

}  // namespace game

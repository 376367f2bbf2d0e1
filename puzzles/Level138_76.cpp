/*
 * Watches a dragged picture until it comes within a threshold of a canvas edge, then takes it from
 * the finger, slides it off that way and wins. The moved flag makes this happen once.
 */
#include "puzzles/Level138_76.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level138_76::Start() { rt = gameObject()->rectTransform(); }

void Level138_76::Update() {
    if (moved || !rt || !canvas) return;
    const Vector2 p = rt->anchoredPosition();
    const Vector2 half = canvas->rect().size() / 2.0f;
    // Sides come before top and bottom, so a corner push goes sideways.
    if (p.x + horizontalThreshold >= half.x) Send(true, 500.0f);
    else if (p.x - horizontalThreshold <= -half.x) Send(true, -500.0f);
    else if (p.y + verticalThreshold >= half.y) Send(false, 500.0f);
    else if (p.y - verticalThreshold <= -half.y) Send(false, -500.0f);
}

void Level138_76::Send(bool horizontal, float by) {
    // Stops the drag from working against the slide.
    if (auto* drag = GetComponent<DraggableItem>()) drag->SetEnabled(false);
    RectTransform* self = rt.get();
    Tween slide = horizontal ? Tweens::AnchorPosX(self, by, 150.0f) : Tweens::AnchorPosY(self, by, 150.0f);
    // Speed-based makes the 150 units per second, so 500 units take about 3.3 seconds.
    slide.SetRelative(true).SetSpeedBased(true);
    moved = true;
    Win();
}

void Level138_76::Win() {
    ExtensionMethods::Play(ses, false);
    puzzles::WinByEffect(*this, puzzles::Under(transform()->parent()), 1.0f);
}

}  // namespace game

/*
 * Wins once three bricks rest on one another. Start stores each brick's body and rectangle in the
 * order of bricks, and Update asks Stacked every frame until over is set, so the win fires once.
 * Stacked wants no brick held and every speed below 3.
 */
#include "puzzles/Level159.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level159::Start() {
    for (const Ref<DraggableItem>& b : bricks) {
        bricksRB.push_back(b ? b->GetComponent<Rigidbody2D>() : nullptr);
        bricksRT.push_back(b ? b->gameObject()->rectTransform() : nullptr);
    }
}

bool Level159::Stacked() const {
    if (bricks.size() < 3) return false;
    for (const Ref<DraggableItem>& b : bricks)
        if (!b || b->dragging) return false;
    for (const Ref<Rigidbody2D>& rb : bricksRB)
        if (!rb || rb->velocity().magnitude() >= 3.0f) return false;
    std::vector<float> ys;
    for (const Ref<RectTransform>& rt : bricksRT) {
        if (!rt) return false;
        ys.push_back(rt->anchoredPosition().y);
    }
    std::sort(ys.begin(), ys.end(), std::greater<float>());
    // Sorted heights of 536, 418 and 300 give two gaps of 118 and pass; gaps of exactly 116 or 120
    // do not.
    auto resting = [](float gap) { return gap > 116.0f && gap < 120.0f; };
    return resting(ys[0] - ys[1]) && resting(ys[1] - ys[2]);
}

void Level159::Update() {
    if (over || !Stacked()) return;
    over = true;
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game

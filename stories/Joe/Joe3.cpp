/*
 * Polls the street's x, which falls from 0 as the player scrolls right, and wins once at -645 or
 * less.
 */
#include "stories/Joe/Joe3.h"

#include "engine/core/RectTransform.h"
#include "game/core/Level.h"

namespace game {

void Joe3::Update() {
    if (over || !content) return;
    if (content->anchoredPosition().x > kFoundAt) return;
    over = true;
    level::Win(transform(), 1.0f);
}

}  // namespace game

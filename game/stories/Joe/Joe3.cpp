/*
 * Wins the level, once, as soon as `content` has moved left to an anchored x of -645 or less.
 */
#include "game/stories/Joe/Joe3.h"

#include "engine/core/RectTransform.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
constexpr float kFoundAt = -645.0f;
}

void Joe3::Update() {
    if (over || !content) return;
    if (content->anchoredPosition().x > kFoundAt) return;
    over = true;
    GameManager::WinGame(transform(), 1.0f);
}

}  // namespace game

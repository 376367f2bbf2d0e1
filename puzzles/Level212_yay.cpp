/*
 * Sets the spring's height each frame to the vertical gap up to its target, leaving its width
 * alone.
 */
#include "puzzles/Level212_yay.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace game {

void Level212_yay::Start() { rt = GetComponent<RectTransform>(); }

void Level212_yay::Update() {
    if (!target || !rt) return;
    rt->SetSizeDelta({rt->sizeDelta().x, target->anchoredPosition().y - rt->anchoredPosition().y});
}

}  // namespace game

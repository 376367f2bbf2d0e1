/*
 * Checks the wig's anchored height on each update and, once it passes 350, sets over so that the
 * win starts once.
 */
#include "puzzles/Level139.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level139::Update() {
    if (over || !hair) return;
    if (hair->gameObject()->rectTransform()->anchoredPosition().y <= 350.0f) return;
    over = true;
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game

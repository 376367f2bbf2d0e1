/*
 * Handles two things that do not depend on each other: sliding tiles on a board and a lion that
 * wins on contact. Start binds each tile's swipe options to a direction, and Move checks the edge,
 * animates the tiles and updates items, which is the record of where every tile stands. The lion's
 * listener never looks at the board.
 */
#include "puzzles/Level195.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

// Screen y grows upward, so Up is plus one cell here although it lowers the index in items by
// three.
Vector2 Step(Level195::Dir dir) {
    switch (dir) {
        case Level195::Dir::Up: return {0, Level195::kCell};
        case Level195::Dir::Right: return {Level195::kCell, 0};
        case Level195::Dir::Down: return {0, -Level195::kCell};
        case Level195::Dir::Left: return {-Level195::kCell, 0};
    }
    return {};
}

}  // namespace

void Level195::Start() {
    // Index for index the order in which the scene adds swipe ranges to a tile. Down appears twice
    // because the scene splits it into two ranges.
    const Dir options[] = {Dir::Up, Dir::Right, Dir::Down, Dir::Down, Dir::Left};
    for (const Ref<SwipeableItem>& item : items) {
        if (!item) continue;
        Ref<SwipeableItem> tile = item;
        for (int o = 0; o < 5 && o < static_cast<int>(item->swipeOptions.size()); ++o) {
            const Dir dir = options[o];
            item->swipeOptions[o].onSwiped.AddListener([this, tile, dir] {
                if (tile) Move(tile.get(), dir);
            });
        }
    }
    if (lion) lion->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
        // Whatever the lion touches next while the tick comes, the first contact decided.
        if (puzzles::Won()) return;
        if (auto* drag = lion->GetComponent<DraggableItem>()) drag->Disable();
        lion->transform()->SetPosition(other.transform()->position());
        puzzles::PlayClip(snapSound);
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

// The tile must not be null, since null would match the empty cell in the search below.
bool Level195::Move(SwipeableItem* tile, Dir dir) {
    auto at = std::find_if(items.begin(), items.end(), [tile](const Ref<SwipeableItem>& r) { return r.get() == tile; });
    if (at == items.end()) return false;
    const int i = static_cast<int>(at - items.begin());
    // Refuses moves off the board: index 5 is the right end of the middle row, as 5 % 3 is 2, so
    // Right fails there while Left leads to 4.
    if ((dir == Dir::Up && i < 3) || (dir == Dir::Down && i > 5) || (dir == Dir::Left && i % 3 == 0) ||
        (dir == Dir::Right && i % 3 == 2))
        return false;
    // The slides below are relative to where a tile stands, so one still running must be finished
    // first or the tiles would settle between cells.
    Tweens::Kill("move", true);
    tile->transform()->SetAsLastSibling();
    const int j = dir == Dir::Up ? i - 3 : dir == Dir::Down ? i + 3 : dir == Dir::Left ? i - 1 : i + 1;
    const Vector2 step = Step(dir);
    // This reference looks into items, so it has to be used before the swap. Tile 1 swiped down
    // finds null at 4 and slides alone; the swap then leaves the gap at 1.
    if (const Ref<SwipeableItem>& other = items[j]; other)
        Tweens::AnchorPos(other->gameObject()->rectTransform(), step * -1.0f, 0.25f).SetRelative().SetId("move");
    Tweens::AnchorPos(tile->gameObject()->rectTransform(), step, 0.25f).SetRelative().SetId("move");
    std::swap(items[i], items[j]);
    puzzles::PlayClip(slideSound);
    return true;
}

}  // namespace game

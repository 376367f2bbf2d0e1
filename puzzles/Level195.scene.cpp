// A sliding-tile picture of a savanna with one gap, a hungry lion below it and meat above.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level195.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel195() {
    LevelScreen s = BeginLevel("level195_savanna");
    auto* level = s.level->AddComponent<game::Level195>();
    GameObject* board = Group(s.root, "Board", {0, 100}, {500, 500});
    // Sized up front so that a tile's index is 3 x row + column and the skipped cell stays null.
    level->items.resize(9);
    for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;  // the gap in the middle
        const int row = i / 3, col = i % 3;
        // Column grows to the right and row grows downward from the middle cell: tile 0 sits at
        // (-165, 165), tile 5 at (165, 0). At 160 units a tile leaves 5 between neighbours.
        GameObject* tile = Picture(board->transform(), "Tile" + std::to_string(i),
                                   {(col - 1) * game::Level195::kCell, (1 - row) * game::Level195::kCell}, {160, 160});
        // Up, right, down (two halves), left.
        Swipes(tile, 45, 135, 60);
        // The order of these calls is the option index that Level195::Start turns into a
        // direction, so they cannot be rearranged on their own.
        Swipes(tile, -45, 45, 60);
        Swipes(tile, -135, -92, 60);
        Swipes(tile, -92, -45, 60);
        // Runs past 180 so that left stays one range across the point where angles wrap.
        Swipes(tile, 135, 225, 60);
        level->items[i] = tile->GetComponent<game::SwipeableItem>();
    }
    Target(s.root, "Meat", {330, 650}, {180, 140});
    GameObject* lion = Picture(s.root, "Lion", {-330, -550}, {200, 200});
    Draggable(lion);
    level->lion = Emitter(lion);
    level->slideSound = Sound("level195_slide", 0.3f);
    level->snapSound = Sound("level195_snap", 0.4f);
}

}  // namespace

void RegisterLevel195(SceneRegistry& registry) {
    registry.Register("Level195", BuildLevel195);
    // No tile has to move, because the win depends on the lion's contact alone.
    content::RegisterSolution("Level195", "drag Lion Meat\n");
}

}  // namespace stories

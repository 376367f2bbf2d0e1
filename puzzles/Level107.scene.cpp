// "Put the numbers in order": five tiles 1 to 5 under a row of five slots.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level107.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel107() {
    LevelScreen s = BeginLevel("level107_board");
    auto* level = s.level->AddComponent<game::Level107>();
    const float tileX[] = {200, -200, 0, 400, -400};  // shuffled on the shelf
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* place = Zone(s.root, "Place" + n, {-400.0f + 200.0f * i, 400}, {120, 120});
        place->SetTag("Enemy");
        Picture(s.root, "Slot" + n, {-400.0f + 200.0f * i, 400}, {180, 180}, false);
        level->places.push_back(place->transform());
    }
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        // The tile's collider is its middle, so a tile on its way never covers two places.
        GameObject* tile = Group(s.root, "Tile" + n, {tileX[i], -500}, {80, 80});
        Picture(tile->transform(), "Tile" + n + "Face", {}, {160, 160});
        Label(tile->transform(), "Tile" + n + "Number", {}, {160, 160}, n);
        Draggable(tile);
        level->numbers.push_back(Emitter(tile));
    }
}

}  // namespace

void RegisterLevel107(SceneRegistry& registry) {
    registry.Register("Level107", BuildLevel107);
    content::RegisterSolution("Level107",
                              "drag Tile1 Place1\ndrag Tile2 Place2\ndrag Tile3 Place3\ndrag Tile4 Place4\n"
                              "drag Tile5 Place5\n");
}

}  // namespace stories

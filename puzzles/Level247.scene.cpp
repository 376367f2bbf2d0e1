// A fruit stall: nine fruits of three kinds on the awning and three empty bowls below.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level247.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel247() {
    LevelScreen s = BeginLevel("level247_stall");
    auto* level = s.level->AddComponent<game::Level247>();
    for (int b = 0; b < 3; ++b)
        level->bowls.push_back(Emitter(Picture(s.root, "Bowl" + std::to_string(b + 1), {-330.0f + 330.0f * b, -600},
                                               {300, 200}, false)));
    // Mixed so that no bowl's column holds one kind.
    const char* kinds[3][3] = {{"Apple", "Pear", "Plum"}, {"Plum", "Apple", "Pear"}, {"Pear", "Plum", "Apple"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Draggable(Hitbox(Picture(s.root, kinds[row][col], {-300.0f + 300.0f * col, 500.0f - 200.0f * row}, {130, 130})));
}

}  // namespace

void RegisterLevel247(SceneRegistry& registry) {
    registry.Register("Level247", BuildLevel247);
    // Apples to the first bowl, pears to the second, plums to the third (screen positions: the
    // fruits of a kind share a name).
    content::RegisterSolution("Level247",
                              "drag 240,1460 Bowl1\ndrag 540,1260 Bowl1\ndrag 840,1060 Bowl1\n"
                              "drag 540,1460 Bowl2\ndrag 840,1260 Bowl2\ndrag 240,1060 Bowl2\n"
                              "drag 840,1460 Bowl3\ndrag 240,1260 Bowl3\ndrag 540,1060 Bowl3\n");
}

}  // namespace stories

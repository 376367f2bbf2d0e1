// Three bricks lying on the ground beside a little wall being built.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level159.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

GameObject* Solid(GameObject* go) {
    go->AddComponent<BoxCollider2D>()->SetSizeToRect(true);
    return go;
}

void BuildLevel159() {
    LevelScreen s = BeginLevel("level159_building_site");
    Solid(Picture(s.root, "Ground", {0, -800}, {1080, 200}, false));
    auto* level = s.level->AddComponent<game::Level159>();
    // The bricks are 118 high, so two resting on each other are 118 apart.
    const float x[] = {-340, 0, 340};
    for (int i = 0; i < 3; ++i) {
        GameObject* brick = Solid(Picture(s.root, "Brick" + std::to_string(i + 1), {x[i], -641}, {300, 118}));
        auto* body = brick->AddComponent<Rigidbody2D>();
        body->SetGravityScale(100.0f);  // the canvas is in pixels
        body->SetFreezeRotation(true);
        game::DraggableItem* drag = Draggable(brick);
        drag->useRb2d = true;
        level->bricks.push_back(drag);
    }
}

}  // namespace

void RegisterLevel159(SceneRegistry& registry) {
    registry.Register("Level159", BuildLevel159);
    content::RegisterSolution("Level159", "drag Brick1 540,700\ndrag Brick3 540,1000\n");
}

}  // namespace stories

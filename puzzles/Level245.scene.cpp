// A tiny doll's house on a lawn and a big front-door key lying beside it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/PinchableItem.h"
#include "puzzles/Level245.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel245() {
    LevelScreen s = BeginLevel("level245_lawn");
    auto* level = s.level->AddComponent<game::Level245>();
    GameObject* house = Hitbox(Picture(s.root, "House", {0, 250}, {700, 700}));
    house->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto* pinch = house->AddComponent<game::PinchableItem>();
    pinch->scaleMin = 0.4f;
    pinch->scaleMax = 1.2f;
    level->house = house->GetComponent<BoxCollider2D>();
    GameObject* key = Picture(s.root, "Key", {300, -650}, {240, 110});
    Draggable(key);
    level->key = Emitter(key);
    level->ses = Sound("level245_key", 0.6f);
}

}  // namespace

void RegisterLevel245(SceneRegistry& registry) {
    registry.Register("Level245", BuildLevel245);
    // Spread apart on the house to twice its size, then the key to its door.
    content::RegisterSolution("Level245", "pinch House 150 400\ndrag Key House\n");
}

}  // namespace stories

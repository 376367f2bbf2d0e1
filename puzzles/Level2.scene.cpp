// The kitchen of the two burners; the burners themselves are the level's companions.
#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level2.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel2() {
    LevelScreen s = BeginLevel("level2_kitchen");
    s.level->AddComponent<game::Level2>();
    Picture(s.root, "Stove", {0, -300}, {900, 600}, false);
}

}  // namespace

void RegisterLevel2(SceneRegistry& registry) { registry.Register("Level2", BuildLevel2); }

}  // namespace stories

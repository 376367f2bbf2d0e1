// A big painting hangs crooked on the wall; pushed right off the wall's edge it slides away and
// shows the safe behind it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level138_76.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel138_76() {
    LevelScreen s = BeginLevel("level138_wall");
    Picture(s.root, "Safe", {0, 200}, {400, 400}, false);
    GameObject* painting = Picture(s.root, "Painting", {0, 200}, {600, 500});
    Draggable(painting);
    auto* level = painting->AddComponent<game::Level138_76>();
    level->canvas = s.canvas->rectTransform();
    level->ses = Sound("level138_slide", 0.8f);
}

}  // namespace

void RegisterLevel138_76(SceneRegistry& registry) {
    registry.Register("Level138_76", BuildLevel138_76);
    content::RegisterSolution("Level138_76", "drag Painting 1000,1160\n");
}

}  // namespace stories

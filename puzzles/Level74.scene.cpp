// Four glasses of water on a shelf, all alike; the small word "all" at the end of the question
// is a button.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level74.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel74() {
    LevelScreen s = BeginLevel("level74_shelf");
    auto* level = s.level->AddComponent<game::Level74>();
    for (int i = 0; i < 4; ++i) Picture(s.root, "Glass" + std::to_string(i + 1), {-390.0f + 260.0f * i, 0}, {200, 300}, false);
    level->btn = puzzles::scene::TapButton(s.root, "AllWord", {330, 760}, {160, 90});
    level->explainer = Picture(s.root, "Explainer", {0, -500}, {900, 300}, false);
    level->explainer->SetActive(false);
}

}  // namespace

void RegisterLevel74(SceneRegistry& registry) {
    registry.Register("Level74", BuildLevel74);
    content::RegisterSolution("Level74", "tap AllWord\n");
}

}  // namespace stories

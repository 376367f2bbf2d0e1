// A big red button under a sign saying "do not press", on a table; the lamp above is off.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level32.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel32() {
    LevelScreen s = BeginLevel("level32_table");
    auto* level = s.level->AddComponent<game::Level32>();
    puzzles::scene::QuietSource(s.level, "level32_click", 0.5f);
    Picture(s.root, "Lamp", {0, 600}, {300, 300}, false);
    level->a = puzzles::scene::TapButton(s.root, "RedButton", {0, -200}, {400, 400});
    level->b = Sprite::Named("RedButtonPressed", 400, 400);
}

}  // namespace

void RegisterLevel32(SceneRegistry& registry) {
    registry.Register("Level32", BuildLevel32);
    content::RegisterSolution("Level32", "orientation FaceDown\nwaitfor Correct(Clone)\norientation Portrait\n");
}

}  // namespace stories

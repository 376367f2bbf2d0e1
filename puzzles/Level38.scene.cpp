// A rocket's launch desk: two keys at its far ends and a tempting red button in the middle.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level38.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel38() {
    LevelScreen s = BeginLevel("level38_desk");
    auto* level = s.level->AddComponent<game::Level38>();
    Picture(s.root, "Rocket", {0, 450}, {300, 800}, false);
    using puzzles::scene::PressButton;
    level->btn1 = PressButton(s.root, "Key1", {-400, -450}, {200, 200});
    level->btn2 = PressButton(s.root, "Key2", {400, -450}, {200, 200});
    level->btn3 = PressButton(s.root, "RedButton", {0, -300}, {220, 220});
}

}  // namespace

void RegisterLevel38(SceneRegistry& registry) {
    registry.Register("Level38", BuildLevel38);
    content::RegisterSolution("Level38", "press Key1\ntap Key2\nlift\n");
}

}  // namespace stories

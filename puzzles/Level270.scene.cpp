// A big red button at the bottom of the screen; a sign at the top reads "press here".
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level270.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel270() {
    LevelScreen s = BeginLevel("level270_wall");
    auto* level = s.level->AddComponent<game::Level270>();
    Picture(s.root, "PressHere", {0, 700}, {600, 200}, false);
    // The button's base slides; the button on it takes the presses.
    GameObject* base = Group(s.root, "ButtonBase", {0, -600}, {300, 300});
    level->di = Draggable(base);
    level->btn = puzzles::scene::PressButton(base->transform(), "RedButton", {0, 0}, {280, 280});
}

}  // namespace

void RegisterLevel270(SceneRegistry& registry) {
    registry.Register("Level270", BuildLevel270);
    content::RegisterSolution("Level270", "drag RedButton 540,1600\ntap RedButton\n");
}

}  // namespace stories

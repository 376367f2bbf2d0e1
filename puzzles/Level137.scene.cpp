// A road with three cars speeding by, each with a flashing "TAP ME!"; in a corner, a small
// plain button.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level137.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using puzzles::scene::PressButton;

void BuildLevel137() {
    LevelScreen s = BeginLevel("level137_road");
    auto* level = s.level->AddComponent<game::Level137>();
    level->canvas = s.canvas->rectTransform();
    level->canvasUI = s.root;
    // The cars drive from the left edge to the width of the canvas (off to the right).
    GameObject* road = Group(s.root, "Road", {-540, 0}, {0, 0});
    level->car1 = PressButton(road->transform(), "Car1", {0, 400}, {260, 140})->gameObject()->rectTransform();
    level->car2 = PressButton(road->transform(), "Car2", {300, 0}, {260, 140})->gameObject()->rectTransform();
    level->car3 = PressButton(road->transform(), "Car3", {100, -400}, {260, 140})->gameObject()->rectTransform();
    level->btn = PressButton(s.root, "SmallButton", {380, -820}, {120, 120});
}

}  // namespace

void RegisterLevel137(SceneRegistry& registry) {
    registry.Register("Level137", BuildLevel137);
    content::RegisterSolution("Level137", "tap SmallButton\n");
}

}  // namespace stories

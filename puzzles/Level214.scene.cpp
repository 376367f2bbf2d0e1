// A garden at night: somewhere a cat hides behind a bush; the garden picture itself does not
// budge however it is dragged.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level214.h"
#include "puzzles/Level214_bg.h"
#include "puzzles/Level214_cat.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel214() {
    LevelScreen s = BeginLevel("level214_night");
    s.level->AddComponent<game::Level214>();
    GameObject* garden = Picture(s.root, "Garden", {0, 0}, {kWidth, kHeight});
    Draggable(garden);
    garden->AddComponent<game::Level214_bg>();
    auto* cat = puzzles::scene::PressButton(s.root, "Cat", {280, -380}, {140, 120});
    cat->gameObject()->AddComponent<game::Level214_cat>();
    GameObject* bush = Picture(s.root, "Bush", {280, -400}, {360, 300});
    Draggable(bush);
}

}  // namespace

void RegisterLevel214(SceneRegistry& registry) {
    registry.Register("Level214", BuildLevel214);
    content::RegisterSolution("Level214", "drag Bush 200,1500\ntap Cat\n");
}

}  // namespace stories

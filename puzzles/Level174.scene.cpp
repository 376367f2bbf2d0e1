// Two halves of a green button falling down the screen one after the other, at one speed.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level174.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel174() {
    LevelScreen s = BeginLevel("level174_sky");
    auto* level = s.level->AddComponent<game::Level174>();
    level->canvas = s.canvas->rectTransform();
    game::ButtonExtended* top = puzzles::scene::PressButton(s.root, "TopHalf", {0, 600}, {300, 150});
    Emitter(top->gameObject());
    game::ButtonExtended* bottom = puzzles::scene::PressButton(s.root, "BottomHalf", {0, -100}, {300, 150});
    Hitbox(bottom->gameObject());
    level->btns = {top->gameObject()->rectTransform(), bottom->gameObject()->rectTransform()};
    level->speeds = {250.0f, 250.0f};
    GameObject* whole = Picture(s.root, "GreenButton", {0, 0}, {300, 300}, false);
    whole->SetActive(false);
    level->green = whole;
}

}  // namespace

void RegisterLevel174(SceneRegistry& registry) {
    registry.Register("Level174", BuildLevel174);
    // The lower half held until the upper one lands on it.
    content::RegisterSolution("Level174", "press BottomHalf\nwaitfor GreenButton\nlift\n");
}

}  // namespace stories

// A cat in a kitchen and a mouse by its hole; four arrow pads at the bottom steer the cat.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level94.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel94() {
    LevelScreen s = BeginLevel("level94_kitchen");
    auto* level = s.level->AddComponent<game::Level94>();
    puzzles::scene::QuietSource(s.level, "level94_steps", 0.8f, true);
    level->canvas = s.canvas->rectTransform();
    level->speed = 0.3f;  // about a third of the screen's width a second
    Target(s.root, "Mouse", {250, 300}, {160, 120})->SetTag("Enemy");
    GameObject* cat = Picture(s.root, "Cat", {-300, -250}, {220, 200}, false);
    level->cat = Emitter(cat)->GetComponent<Rigidbody2D>();
    level->btnU = puzzles::scene::PressButton(s.root, "PadUp", {0, -520}, {180, 160});
    level->btnD = puzzles::scene::PressButton(s.root, "PadDown", {0, -800}, {180, 160});
    level->btnL = puzzles::scene::PressButton(s.root, "PadLeft", {-220, -660}, {180, 160});
    level->btnR = puzzles::scene::PressButton(s.root, "PadRight", {220, -660}, {180, 160});
}

}  // namespace

void RegisterLevel94(SceneRegistry& registry) {
    registry.Register("Level94", BuildLevel94);
    // Up and right together take the cat straight along the diagonal to the mouse.
    content::RegisterSolution("Level94", "press PadUp\npress PadRight\nwaitfor Correct(Clone)\nlift\n");
}

}  // namespace stories

// A car parked nose to a wall with the exit behind it; its gear lever lies loose on the dashboard.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level192.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds the level and gives Level192 the objects it works with. The car stands at x 150, the wall
// at 480 and the exit at -450, so the way out lies 600 units to the left.
void BuildLevel192() {
    LevelScreen s = BeginLevel("level192_garage");
    auto* level = s.level->AddComponent<game::Level192>();
    Picture(s.root, "Wall", {480, 400}, {120, 600}, false);
    Picture(s.root, "Exit", {-450, 400}, {160, 400}, false);
    level->car = Picture(s.root, "Car", {150, 400}, {420, 220}, false)->rectTransform();
    Picture(s.root, "Dashboard", {0, -450}, {900, 500}, false);
    Target(s.root, "GearSlot", {150, -450}, {90, 90});
    GameObject* lever = Picture(s.root, "GearLever", {-250, -500}, {80, 160});
    Draggable(lever);
    // Goes on the object just made draggable, because kol is expected to carry a drag helper as
    // well.
    level->kol = Emitter(lever);
    level->btnGo = puzzles::scene::TapButton(s.root, "Start", {0, -820}, {300, 140});
    level->carSound = Sound("level192_engine", 2.5f);
}

}  // namespace

void RegisterLevel192(SceneRegistry& registry) {
    registry.Register("Level192", BuildLevel192);
    // The names must match the objects built above, and the lever has to reach its slot before
    // Start is tapped.
    content::RegisterSolution("Level192", "drag GearLever GearSlot\ntap Start\n");
}

}  // namespace stories

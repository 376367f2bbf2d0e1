// A race track of three lanes seen from above; the third car is an old slow one. A loose piece of
// finish line lies at the side of the track, beside the lanes.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level178.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel178() {
    LevelScreen s = BeginLevel("level178_track");
    auto* level = s.level->AddComponent<game::Level178>();
    const float lanes[3] = {400.0f, 100.0f, -200.0f};
    for (int i = 0; i < 3; ++i) Picture(s.root, "Lane" + std::to_string(i + 1), {0, lanes[i]}, {1080, 260}, false);
    Target(s.root, "Finish", {470, 100}, {40, 860});
    level->yolTop = Group(s.root, "RoadTop", {150, lanes[0]}, {10, 10})->transform();
    level->yolBot = Group(s.root, "RoadBottom", {150, lanes[2]}, {10, 10})->transform();
    GameObject* road = Target(s.root, "FinishPiece", {150, lanes[0]}, {40, 240});
    road->GetComponent<Image>()->raycastTarget = true;
    auto* drag = Draggable(road);
    drag->dragType = game::DraggableItem::DragType::Vertical;
    level->yol = drag;
    const char* cars[3] = {"RedCar", "BlueCar", "OldCar"};
    Ref<game::TriggerEmitter>* slots[3] = {&level->car1, &level->car2, &level->car3};
    for (int i = 0; i < 3; ++i) *slots[i] = Emitter(Picture(s.root, cars[i], {-400, lanes[i]}, {200, 120}, false));
    level->speeds = {600.0f, 500.0f, 400.0f};
    level->goBtn = puzzles::scene::TapButton(s.root, "Go", {0, -650}, {360, 200});
    level->raceSound = Sound("level178_race", 3.0f);
}

}  // namespace

void RegisterLevel178(SceneRegistry& registry) {
    registry.Register("Level178", BuildLevel178);
    // The piece of finish line down into the old car's lane, then the start.
    content::RegisterSolution("Level178", "drag FinishPiece 690,760\ntap Go\n");
}

}  // namespace stories

// A sum on a blackboard, "rocket + rocket = ?", while a toy rocket floats across the room.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level292.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel292() {
    LevelScreen s = BeginLevel("level292_blackboard");
    auto* level = s.level->AddComponent<game::Level292>();
    Picture(s.root, "Sum", {-150, 450}, {600, 200}, false);
    GameObject* mark = Picture(s.root, "QuestionMark", {330, 450}, {160, 200});
    Draggable(mark);
    level->questionMark = Emitter(mark);
    // Same place and size as the question mark, so the result appears exactly where the mark stood
    // in the sum.
    level->result = Picture(s.root, "Result", {330, 450}, {160, 200}, false);
    level->result->SetActive(false);
    level->rocket = Target(s.root, "Rocket", {-300, -400}, {200, 300})->transform();
    // An empty marker whose position Level292 reads once at its start; the rocket travels from x
    // -300 to x 300 and sinks by 100 on the way.
    level->rocketTargetPos = Group(s.root, "RocketFarEnd", {300, -500}, {20, 20})->transform();
}

}  // namespace

void RegisterLevel292(SceneRegistry& registry) {
    registry.Register("Level292", BuildLevel292);
    // The script finds the objects by the names given in BuildLevel292, so both must change
    // together.
    content::RegisterSolution("Level292", "drag QuestionMark Rocket\n");
}

}  // namespace stories

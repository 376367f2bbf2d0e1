// A shape sorter: a circle, a square and a triangle beside a board with their three outlines.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableTrigger.h"
#include "puzzles/Level130.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The shape is dragged by its whole picture; its relay is a small patch off its middle, placed
// differently on each shape, that meets a patch of its own outline only when the shape sits on
// that outline (every outline's patch is tagged alike).
const Vector2 kFit[] = {{0, -80}, {-80, 0}, {80, 0}};

game::TriggerEmitter* Shape(Transform* parent, const std::string& name, Vector2 at, Vector2 fit) {
    GameObject* shape = Target(parent, name, at, {220, 220});
    shape->AddComponent<game::DraggableTrigger>();
    return Emitter(Group(shape->transform(), name + "Fit", fit, {40, 40}));
}

void BuildLevel130() {
    LevelScreen s = BeginLevel("level130_sorter");
    puzzles::scene::CameraCanvas(s);
    const char* names[] = {"Circle", "Square", "Triangle"};
    auto* level = s.level->AddComponent<game::Level130>();
    Ref<game::TriggerEmitter>* shapes[] = {&level->shape1, &level->shape2, &level->shape3};
    for (int i = 0; i < 3; ++i) {
        const float x = -330.0f + 330.0f * i;
        Picture(s.root, std::string(names[i]) + "Outline", {x, 500}, {240, 240}, false);
        Zone(s.root, std::string(names[i]) + "Hole", Vector2{x, 500} + kFit[i], {60, 60})->SetTag("Player");
    }
    const float startX[] = {330, -330, 0};  // not under their own outlines
    for (int i = 0; i < 3; ++i) *shapes[i] = Shape(s.root, names[i], {startX[i], -550}, kFit[i]);
}

}  // namespace

void RegisterLevel130(SceneRegistry& registry) {
    registry.Register("Level130", BuildLevel130);
    content::RegisterSolution("Level130",
                              "drag Circle CircleOutline\ndrag Square SquareOutline\ndrag Triangle TriangleOutline\n");
}

}  // namespace stories

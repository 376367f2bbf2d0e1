// A meadow with a leaf, a grasshopper, a mouse and a cat scattered about: "Who eats whom?"
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level117.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

game::TriggerEmitter* Figure(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* figure = Group(parent, name, at, size);
    // The shadow must stay the first child, since Level117 hides child 0 while the figure is
    // dragged and shows it again afterwards.
    Picture(figure->transform(), name + "Shadow", {0, -size.y * 0.45f}, {size.x, size.y * 0.2f}, false);
    Picture(figure->transform(), name + "Picture", {}, size);
    Draggable(figure);
    return Emitter(figure);
}

void BuildLevel117() {
    LevelScreen s = BeginLevel("level117_meadow");
    auto* level = s.level->AddComponent<game::Level117>();
    level->leaf = Figure(s.root, "leaf", {-300, -600}, {160, 120});
    // Level117 recognises targets by object name, so these lower-case names are part of the
    // puzzle: renaming "mouse" here would make even a fed grasshopper fail on it.
    level->cekirge = Figure(s.root, "cekirge", {300, -300}, {180, 120});
    level->mouse = Figure(s.root, "mouse", {-300, 200}, {200, 150});
    level->cat = Figure(s.root, "cat", {300, 600}, {280, 320});
}

}  // namespace

void RegisterLevel117(SceneRegistry& registry) {
    registry.Register("Level117", BuildLevel117);
    // Each drag sets the flag the next one tests, so swapping the first two would end in Fail.
    content::RegisterSolution("Level117", "drag leaf cekirge\ndrag cekirge mouse\ndrag mouse cat\n");
}

}  // namespace stories

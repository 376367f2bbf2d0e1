// A lonely puppy on a lawn and its friend asleep under a tree; the lawn hangs from the puppy's
// own layer and must not slide with it.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level277.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel277() {
    LevelScreen s = BeginLevel("level277_park");
    auto* level = s.level->AddComponent<game::Level277>();
    Target(s.root, "Friend", {250, 450}, {300, 240});
    GameObject* puppy = Hitbox(Picture(s.root, "Puppy", {-250, -550}, {260, 220}));
    level->di = Draggable(puppy);
    level->dog = Emitter(puppy);
    // The lawn patch under the puppy belongs to its layer; the level keeps it in place.
    GameObject* lawn = Picture(puppy->transform(), "Lawn", {0, -140}, {420, 80}, false);
    lawn->transform()->SetAsFirstSibling();
    level->bg = lawn->transform();
}

}  // namespace

void RegisterLevel277(SceneRegistry& registry) {
    registry.Register("Level277", BuildLevel277);
    // Left beside its friend, the puppy stays in touch.
    content::RegisterSolution("Level277", "drag Puppy Friend\n");
}

}  // namespace stories

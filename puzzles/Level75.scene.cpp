// A baby cries in its cot; a dummy, a bottle and a rattle lie around the room.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level75.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel75() {
    LevelScreen s = BeginLevel("level75_nursery");
    auto* level = s.level->AddComponent<game::Level75>();
    Target(s.root, "Baby", {0, 350}, {420, 380});
    level->babyCry = Picture(s.root, "BabyCrying", {0, 350}, {420, 380}, false);
    level->babyHappy = Picture(s.root, "BabyHappy", {0, 350}, {420, 380}, false);
    // Both faces share one place and size, so just one of them may be active; Level75 swaps them
    // when a thing arrives.
    level->babyHappy->SetActive(false);
    const char* things[] = {"Dummy", "Bottle", "Rattle"};
    for (int i = 0; i < 3; ++i) {
        // The x positions come to -350, 0 and 350, a row 1000 below the baby.
        GameObject* thing = Picture(s.root, things[i], {-350.0f + 350.0f * i, -650}, {160, 200});
        Draggable(thing);
        // Level75::Start listens only to what is in iAll, so a thing left out could be dragged but
        // would calm nothing.
        level->iAll.push_back(Emitter(thing));
    }
}

}  // namespace

void RegisterLevel75(SceneRegistry& registry) {
    registry.Register("Level75", BuildLevel75);
    // One thing is enough to win.
    content::RegisterSolution("Level75", "drag Bottle Baby\n");
}

}  // namespace stories

// A fizzy bottle on a table with its cap stuck on.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "puzzles/Level25.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The bottle is 700 tall around y -150, so its top is at 200; the cap, 70 tall around 230, starts
// at 195 and overlaps it slightly.
void BuildLevel25() {
    LevelScreen s = BeginLevel("level25_table");
    auto* level = s.level->AddComponent<game::Level25>();
    // The source goes on the level's own object, because Level25 looks for it there with
    // GetComponent.
    puzzles::scene::QuietSource(s.level, "level25_pop", 0.8f);
    level->bottle = Picture(s.root, "Bottle", {0, -150}, {260, 700}, false)->GetComponent<Image>();
    level->bottleOpen = Sprite::Named("BottleOpen", 260, 700);
    level->kapak = Picture(s.root, "Cap", {0, 230}, {110, 70}, false)->transform();
    level->corr = puzzles::scene::EffectPrefab("BottleCorrect", 3.0f);
}

}  // namespace

// Both calls need the same name, which ties the solution to its scene.
void RegisterLevel25(SceneRegistry& registry) {
    registry.Register("Level25", BuildLevel25);
    content::RegisterSolution("Level25", "shake\n");
}

}  // namespace stories

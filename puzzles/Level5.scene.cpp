// A night sky over the sea: the sun, a cloud and the moon hang in it; which of them shines at
// night?
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level5.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel5() {
    LevelScreen s = BeginLevel("level5_sky");
    auto* level = s.level->AddComponent<game::Level5>();
    level->sun = puzzles::scene::TapButton(s.root, "Sun", {-300, 400}, {260, 260});
    level->cloud = puzzles::scene::TapButton(s.root, "Cloud", {0, 150}, {320, 200});
    level->ay = puzzles::scene::TapButton(s.root, "Moon", {300, 450}, {220, 220});
    level->explainer = Picture(s.root, "Explainer", {0, -500}, {900, 300}, false);
    level->explainer->SetActive(false);
    level->correctPrefab = puzzles::scene::EffectPrefab("MoonTick", 1.0f);
    level->wrongPrefab = puzzles::scene::EffectPrefab("SkyCross", 1.0f);
}

}  // namespace

void RegisterLevel5(SceneRegistry& registry) {
    registry.Register("Level5", BuildLevel5);
    content::RegisterSolution("Level5", "tap Moon\n");
}

}  // namespace stories

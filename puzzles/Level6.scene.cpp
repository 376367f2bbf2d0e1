// An elephant, a tree, a mouse and a lion stand in a meadow: number the animals from the
// smallest to the biggest.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level6.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Start passes over null buttons without a word, so a picture whose field is left unset here could
// not be ranked.
void BuildLevel6() {
    LevelScreen s = BeginLevel("level6_meadow");
    auto* level = s.level->AddComponent<game::Level6>();
    level->fil = puzzles::scene::TapButton(s.root, "Elephant", {-250, 450}, {400, 360});
    level->agac = puzzles::scene::TapButton(s.root, "Tree", {250, 450}, {320, 480});
    level->fare = puzzles::scene::TapButton(s.root, "Mouse", {-250, -150}, {200, 140});
    level->aslan = puzzles::scene::TapButton(s.root, "Lion", {250, -150}, {340, 300});
    // Pushed in rising order because Mark indexes the list by a rank that starts at 0: the first
    // tap shows Number1, the second Number2.
    for (int i = 1; i <= 4; ++i) {
        GameObject* mark = Picture(s.root, "Number" + std::to_string(i), {0, 0}, {120, 120}, false);
        // Hidden until Mark shows it and moves it onto the tapped picture, so the position given
        // above does not matter.
        mark->SetActive(false);
        level->numbers.push_back(mark->transform());
    }
    level->submit = puzzles::scene::TapButton(s.root, "Submit", {0, -700}, {400, 160});
    level->correctprefab = puzzles::scene::EffectPrefab("MeadowTick", 3.0f);
    level->wrongprefab = puzzles::scene::EffectPrefab("MeadowCross", 1.0f);
}

}  // namespace

void RegisterLevel6(SceneRegistry& registry) {
    registry.Register("Level6", BuildLevel6);
    // Gives Mouse 0, Lion 1 and Elephant 2 and leaves Tree unranked, as Submit demands.
    content::RegisterSolution("Level6", "tap Mouse\ntap Lion\ntap Elephant\ntap Submit\n");
}

}  // namespace stories

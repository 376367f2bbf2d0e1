// A fruit bowl to count, with a counter under it: minus, the number, plus, and submit.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level3.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel3() {
    LevelScreen s = BeginLevel("level3_table");
    auto* level = s.level->AddComponent<game::Level3>();
    level->multiAnswer = true;
    Picture(s.root, "FruitBowl", {0, 450}, {800, 600}, false);
    puzzles::scene::WireCounter(*level, puzzles::scene::BuildCounter(s.root, {0, -250}));
    // Where the fruit hide, shown once the count is right.
    GameObject* explain = Group(s.root, "Explanation", {0, 450}, {800, 600});
    Picture(explain->transform(), "ExplainRings", {0, 0}, {800, 600}, false);
    Picture(explain->transform(), "ExplainArrows", {0, -200}, {600, 160}, false);
    explain->SetActive(false);
    level->explainStuff = explain;
}

// Four in most languages; where the count is six, two more.
std::string Solution3() { return puzzles::scene::CountAndSubmit(4) + puzzles::scene::CountAndSubmit(2); }

}  // namespace

void RegisterLevel3(SceneRegistry& registry) {
    registry.Register("Level3", BuildLevel3);
    content::RegisterSolution("Level3", Solution3());
}

}  // namespace stories

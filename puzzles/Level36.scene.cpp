// A wall of numbered tiles that reads differently upside down, with a counter to answer on.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level36.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel36() {
    LevelScreen s = BeginLevel("level36_tiles");
    auto* level = s.level->AddComponent<game::Level36>();
    Picture(s.root, "Tiles", {0, 450}, {900, 700}, false);
    // Level36::Start reads the text and the buttons from the level's fields, so they are filled in
    // while the scene is being built.
    puzzles::scene::WireCounter(*level, puzzles::scene::BuildCounter(s.root, {0, -250}));
    auto states = std::make_shared<AnimatorController>("Level36Tiles");
    states->AddState("idle", {"level36_idle", 1.0f, true});
    // Level36::Update plays this state by name, so the string must be the same in both places.
    states->AddState("level37", {"level36_tiles_turn", 1.0f});
    // It has to be on the level object itself, because Level36 looks for its animator there and
    // skips the animation if it finds none.
    s.level->AddComponent<Animator>()->SetController(states);
}

}  // namespace

void RegisterLevel36(SceneRegistry& registry) {
    registry.Register("Level36", BuildLevel36);
    // Built from the constant the level checks against, so the solution follows when the answer
    // changes.
    content::RegisterSolution("Level36", puzzles::scene::CountAndSubmit(game::Level36::kAnswer));
}

}  // namespace stories

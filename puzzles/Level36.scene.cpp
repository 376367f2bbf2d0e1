// A wall of numbered tiles that reads differently upside down, with a counter to answer on.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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
    Text* field = Label(s.root, "Count", {0, -250}, {300, 160}, "")->GetComponent<Text>();
    field->SetFontSize(110);
    field->SetAlignment(TextAnchor::MiddleCenter);
    level->inputField = field;
    using puzzles::scene::TapButton;
    level->minusButton = TapButton(s.root, "Minus", {-300, -250}, {180, 160});
    level->plusButton = TapButton(s.root, "Plus", {300, -250}, {180, 160});
    level->submitButton = TapButton(s.root, "Submit", {0, -500}, {360, 160});
    auto states = std::make_shared<AnimatorController>("Level36Tiles");
    states->AddState("idle", {"level36_idle", 1.0f, true});
    states->AddState("level37", {"level36_tiles_turn", 1.0f});
    s.level->AddComponent<Animator>()->SetController(states);
}

std::string Solution36() {
    std::string script;
    for (int i = 0; i < game::Level36::kAnswer; ++i) script += "tap Plus\n";
    return script + "tap Submit\n";
}

}  // namespace

void RegisterLevel36(SceneRegistry& registry) {
    registry.Register("Level36", BuildLevel36);
    content::RegisterSolution("Level36", Solution36());
}

}  // namespace stories

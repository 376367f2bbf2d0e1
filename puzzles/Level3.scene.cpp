// A fruit bowl to count, with a counter under it: minus, the number, plus, and submit.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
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
    Text* field = Label(s.root, "Count", {0, -250}, {300, 160}, "")->GetComponent<Text>();
    field->SetFontSize(110);
    field->SetAlignment(TextAnchor::MiddleCenter);
    level->inputField = field;
    using puzzles::scene::TapButton;
    level->minusButton = TapButton(s.root, "Minus", {-300, -250}, {180, 160});
    level->plusButton = TapButton(s.root, "Plus", {300, -250}, {180, 160});
    level->submitButton = TapButton(s.root, "Submit", {0, -500}, {360, 160});
    // Where the fruit hide, shown once the count is right.
    GameObject* explain = Group(s.root, "Explanation", {0, 450}, {800, 600});
    Picture(explain->transform(), "ExplainRings", {0, 0}, {800, 600}, false);
    Picture(explain->transform(), "ExplainArrows", {0, -200}, {600, 160}, false);
    explain->SetActive(false);
    level->explainStuff = explain;
}

std::string Solution3() {
    // Four in most languages; where the count is six, two more.
    std::string script;
    for (int i = 0; i < 4; ++i) script += "tap Plus\n";
    script += "tap Submit\n";
    for (int i = 0; i < 2; ++i) script += "tap Plus\n";
    return script + "tap Submit\n";
}

}  // namespace

void RegisterLevel3(SceneRegistry& registry) {
    registry.Register("Level3", BuildLevel3);
    content::RegisterSolution("Level3", Solution3());
}

}  // namespace stories

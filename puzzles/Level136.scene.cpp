// A door lock with a letter keypad and a riddle on the door: "Which letter comes next: A C E ?"
// (in languages whose riddle differs, the door asks for their own letter).
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Strings.h"
#include "puzzles/Level136.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using puzzles::scene::TapButton;

void BuildLevel136() {
    LevelScreen s = BeginLevel("level136_door");
    // The riddle is painted for the language: its own letter where the level has one.
    const auto lang = game::Strings::curLang();
    using L = game::Strings::Language;
    const bool fifth = lang == L::TR || lang == L::ES || lang == L::PT || lang == L::DE || lang == L::IT || lang == L::RU;
    Label(s.root, "Riddle", {0, 750}, {900, 200}, fifth ? "A B C D ?" : "A C E ?");
    auto* level = s.level->AddComponent<game::Level136>();
    GameObject* field = Label(s.root, "LetterField", {0, 450}, {300, 160}, "");
    field->GetComponent<Text>()->SetFontSize(110);
    field->GetComponent<Text>()->SetAlignment(TextAnchor::MiddleCenter);
    level->inputField = field->GetComponent<Text>();
    // Two rows of four keys, A to H.
    for (int i = 0; i < 8; ++i)
        level->buttons.push_back(TapButton(s.root, "LetterKey" + std::to_string(i),
                                           {-360.0f + 240.0f * (i % 4), 100.0f - 240.0f * (i / 4)}, {200, 200}));
    level->clear = TapButton(s.root, "ClearKey", {-200, -500}, {300, 160});
    level->submit = TapButton(s.root, "EnterKey", {200, -500}, {300, 160});
}

}  // namespace

void RegisterLevel136(SceneRegistry& registry) {
    registry.Register("Level136", BuildLevel136);
    content::RegisterSolution("Level136", "tap LetterKey6\ntap EnterKey\n");
}

}  // namespace stories

// A control panel of nine round buttons, each with a light that comes on when it is pressed.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level167.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel167() {
    LevelScreen s = BeginLevel("level167_panel");
    auto* level = s.level->AddComponent<game::Level167>();
    for (int i = 0; i < 9; ++i) {
        // Three columns and three rows, 300 apart, filled from the top left. For i = 5 the column
        // is 2 and the row is 1, which gives (300, 100).
        const Vector2 at{-300.0f + 300.0f * (i % 3), 400.0f - 300.0f * (i / 3)};
        const std::string n = std::to_string(i + 1);
        game::ButtonExtended* b = puzzles::scene::PressButton(s.root, "Button" + n, at, {220, 220});
        // The light has to be the button's first child, because Level167::Pressed switches on
        // child 0. It starts hidden and stays lit after the press.
        Picture(b->transform(), "Light" + n, {0, 0}, {120, 120}, false)->SetActive(false);
        level->btns.push_back(b);
    }
}

}  // namespace

void RegisterLevel167(SceneRegistry& registry) {
    registry.Register("Level167", BuildLevel167);
    std::string script;
    // The order of the taps is free, as the level only compares a count with nine.
    for (int i = 1; i <= 9; ++i) script += "tap Button" + std::to_string(i) + "\n";
    content::RegisterSolution("Level167", script);
}

}  // namespace stories

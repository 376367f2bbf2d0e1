// Three coloured buttons, each with its count above it, and a reset button; a note on the wall
// shows the three numbers to reach.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzles/Level95.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

Text* CountField(Transform* parent, const std::string& name, float x) {
    auto* text = Label(parent, name, {x, 100}, {260, 160}, "0")->GetComponent<Text>();
    text->SetFontSize(110);
    text->SetAlignment(TextAnchor::MiddleCenter);
    return text;
}

void BuildLevel95() {
    LevelScreen s = BeginLevel("level95_panel");
    Picture(s.root, "Note", {0, 650}, {700, 360}, false);
    auto* level = s.level->AddComponent<game::Level95>();
    level->greenText = CountField(s.root, "GreenCount", -330);
    level->blueText = CountField(s.root, "BlueCount", 0);
    level->redText = CountField(s.root, "RedCount", 330);
    level->green = puzzles::scene::TapButton(s.root, "Green", {-330, -150}, {260, 260});
    level->blue = puzzles::scene::TapButton(s.root, "Blue", {0, -150}, {260, 260});
    level->red = puzzles::scene::TapButton(s.root, "Red", {330, -150}, {260, 260});
    level->reset = puzzles::scene::TapButton(s.root, "Reset", {0, -600}, {360, 180});
}

std::string Taps(const char* button, int n) {
    std::string script;
    for (int i = 0; i < n; ++i) script += std::string("tap ") + button + "\n";
    return script;
}

}  // namespace

void RegisterLevel95(SceneRegistry& registry) {
    registry.Register("Level95", BuildLevel95);
    // Blue reaches 12 in ten taps (it jumps from 5 to 8).
    content::RegisterSolution("Level95", "tap Reset\n" + Taps("Green", 3) + Taps("Blue", 10) + Taps("Red", 5));
}

}  // namespace stories

// A loose counter panel on a desk: a number with plus, minus and submit buttons on it.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/DraggableItem.h"
#include "puzzles/Level241.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel241() {
    LevelScreen s = BeginLevel("level241_desk");
    auto* level = s.level->AddComponent<game::Level241>();
    Picture(s.root, "NineDots", {0, 600}, {600, 300}, false);
    // Parent of the number and the three buttons, so they all move along when the panel is
    // dragged.
    GameObject* panel = Picture(s.root, "Panel", {0, -300}, {760, 620});
    level->submitarea = Draggable(panel);
    // Placed relative to the panel: 160 high around y 170, it reaches up to 250, inside the
    // panel's half height of 310.
    Text* field = Label(panel->transform(), "Count", {0, 170}, {400, 160}, "")->GetComponent<Text>();
    field->SetFontSize(110);
    field->SetAlignment(TextAnchor::MiddleCenter);
    level->inputField = field;
    using puzzles::scene::PressButton;
    level->minusButton = PressButton(panel->transform(), "Minus", {-230, -10}, {200, 160});
    level->plusButton = PressButton(panel->transform(), "Plus", {230, -10}, {200, 160});
    // Covers y from -275 to -125 on the panel, which leaves it clear of plus and minus, whose
    // lower edge is at -90.
    level->submitButton = PressButton(panel->transform(), "Submit", {0, -200}, {320, 150});
}

// The count starts at 0, so nine taps reach the default correctValue of 9. If that value changes,
// this loop has to change with it.
std::string Solution241() {
    std::string script;
    for (int i = 0; i < 9; ++i) script += "tap Plus\n";
    return script + "tap Submit\n";
}

}  // namespace

void RegisterLevel241(SceneRegistry& registry) {
    registry.Register("Level241", BuildLevel241);
    content::RegisterSolution("Level241", Solution241());
}

}  // namespace stories

// A wide open mouth with twelve teeth, and a counter under it: how many teeth?
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level227.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// The level's default answer of 12 is left as it is, so a change in the number of teeth needs a
// new correctValue and a new solution below.
void BuildLevel227() {
    LevelScreen s = BeginLevel("level227_dentist");
    auto* level = s.level->AddComponent<game::Level227>();
    Picture(s.root, "Mouth", {0, 450}, {900, 700}, false);
    for (int i = 0; i < 12; ++i) {
        // Six teeth to a row, centred on x 0. For i = 7, row 1 and col 1 give x = (1 - 2.5) * 130
        // = -195 and y = 650 - 400 = 250.
        const int row = i / 6, col = i % 6;
        level->teeth.push_back(puzzles::scene::PressButton(s.root, "Tooth" + std::to_string(i + 1),
                                                           {(col - 2.5f) * 130.0f, 650.0f - row * 400.0f}, {110, 150}));
    }
    GameObject* field = Label(s.root, "Count", {0, -350}, {400, 200}, "?");
    field->GetComponent<Text>()->SetFontSize(120);
    level->inputField = field->GetComponent<Text>();
    level->minus = puzzles::scene::PressButton(s.root, "Minus", {-330, -350}, {200, 200});
    level->plus = puzzles::scene::PressButton(s.root, "Plus", {330, -350}, {200, 200});
    level->submit = puzzles::scene::PressButton(s.root, "Submit", {0, -650}, {360, 180});
    level->teethFallSound = Sound("level227_tooth", 0.5f);
}

}  // namespace

void RegisterLevel227(SceneRegistry& registry) {
    registry.Register("Level227", BuildLevel227);
    std::string twelve;
    // The count starts from zero, whatever the question mark on show, so twelve presses of plus
    // reach the answer without touching a tooth.
    for (int i = 0; i < 12; ++i) twelve += "tap Plus\n";
    content::RegisterSolution("Level227", twelve + "tap Submit\n");
}

}  // namespace stories

// Ten numbered buttons scattered on a board and a five second clock above them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level215.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds the board, then fills in the fields of the Level215 component, which is created first so
// that the label and buttons can be handed to it as they are made.
void BuildLevel215() {
    LevelScreen s = BeginLevel("level215_board");
    auto* level = s.level->AddComponent<game::Level215>();
    GameObject* clock = Label(s.root, "Clock", {0, 780}, {300, 180}, "5");
    clock->GetComponent<Text>()->SetFontSize(120);
    level->timerText = clock->GetComponent<Text>();
    const Vector2 spots[] = {{-300, 450}, {250, 500}, {0, 250},  {-350, 0},    {300, 50},
                             {-50, -200}, {300, -350}, {-300, -400}, {50, -600}, {-250, -750}};
    // The position in btns is one less than the number shown: i = 0 makes Number1 at (-300, 450)
    // with the text 1, and i = 9 makes Number10 at (-250, -750).
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* b = puzzles::scene::PressButton(s.root, "Number" + n, spots[i], {180, 180});
        Label(b->transform(), "Number" + n + "Label", {}, {180, 180}, n);
        level->btns.push_back(b);
    }
    level->timerSound = Sound("level215_tick", 0.1f);
}

}  // namespace

void RegisterLevel215(SceneRegistry& registry) {
    registry.Register("Level215", BuildLevel215);
    std::string inOrder;
    // Writes ten lines, from tap Number1 to tap Number10. The names have to match those given to
    // the buttons in BuildLevel215.
    for (int i = 1; i <= 10; ++i) inOrder += "tap Number" + std::to_string(i) + "\n";
    content::RegisterSolution("Level215", inOrder);
}

}  // namespace stories

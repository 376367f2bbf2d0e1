// A 5 x 5 board of lamps, all off; a number stands beside each row and under each column.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "puzzles/Level53.h"
#include "puzzles/Level53_button.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

constexpr float kStep = 170.0f;

// Columns step right and rows step down from (-400, 500), so Cell(1, 2) is (-60, 330).
Vector2 Cell(int row, int column) { return {-400.0f + kStep * column, 500.0f - kStep * row}; }

void BuildLevel53() {
    LevelScreen s = BeginLevel("level53_board");
    auto* level = s.level->AddComponent<game::Level53>();
    for (int i = 0; i < 25; ++i) {
        Button* lamp = puzzles::scene::TapButton(s.root, "Lamp" + std::to_string(i), Cell(i / 5, i % 5), {140, 140});
        lamp->gameObject()->AddComponent<game::Level53_button>();
        // The order of the pushes matters, as Level53 works out row and column from a lamp's place
        // in this list.
        level->buttons.push_back(lamp);
    }
    for (int k = 0; k < 5; ++k) {
        // Index 5 lies one step outside the grid: row numbers land at x = 450, column numbers at y
        // = -350. They come from the constants that CheckGameOver tests, so the two cannot drift
        // apart.
        Label(s.root, "RowCount" + std::to_string(k), Cell(k, 5), {120, 120}, std::to_string(game::Level53::kRows[k]));
        Label(s.root, "ColumnCount" + std::to_string(k), Cell(5, k), {120, 120},
              std::to_string(game::Level53::kColumns[k]));
    }
    level->submit = puzzles::scene::TapButton(s.root, "Submit", {0, -650}, {400, 160});
    level->white = Sprite::Named("LampOff", 140, 140);
    level->yellow = Sprite::Named("LampOn", 140, 140);
    level->turnOnSound = Sound("level53_on", 0.3f);
    level->turnOffSound = Sound("level53_off", 0.3f);
}

}  // namespace

void RegisterLevel53(SceneRegistry& registry) {
    registry.Register("Level53", BuildLevel53);
    std::string script;
    // Lamps per row are 2, 4, 2, 3, 3 and per column 3, 4, 4, 1, 2. This list has to change with
    // kRows or kColumns.
    for (int lamp : {1, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 20, 21, 22}) script += "tap Lamp" + std::to_string(lamp) + "\n";
    content::RegisterSolution("Level53", script + "tap Submit\n");
}

}  // namespace stories

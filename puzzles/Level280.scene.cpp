// A haunted cellar floor of five by six flagstones, some of them trapdoors; the ghost starts in
// the top left corner and the way out is right of the bottom row. Four arrow buttons below.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "puzzles/Level280.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Places the floor with the level's own offsets, so that one step in MoveAt shifts the ghost by
// exactly one picture.
void BuildLevel280() {
    LevelScreen s = BeginLevel("level280_cellar");
    auto* level = s.level->AddComponent<game::Level280>();
    const Vector2 origin{-290, -80};  // cell (0, 0)
    // Cell (0, 5) lands at x = -290, y = -80 + 5 * 135 = 595, and the exit, cell (5, 0), at x =
    // -290 + 5 * 145 = 435, y = -80.
    auto at = [&](int x, int y) { return origin + Vector2{x * level->offsets.x, y * level->offsets.y}; };
    // Indexed [x][y], so each inner list is a grid column read from the bottom up. It only picks
    // the pictures: the cells that fail the player are in kTraps in Level280.cpp, and both must
    // change together.
    const bool trap[5][6] = {{true, false, true, true, false, false},  {false, false, false, true, false, false},
                             {false, true, false, true, false, true},  {false, true, false, false, false, false},
                             {false, true, true, true, false, false}};
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 6; ++y)
            Picture(s.root, trap[x][y] ? "Trapdoor" : "Flagstone", at(x, y), {140, 130}, false);
    Picture(s.root, "Exit", at(5, 0), {140, 130}, false);
    level->ghost = Picture(s.root, "Ghost", at(0, 5), {120, 120}, false)->rectTransform();
    // The order is binding: Level280 pairs button i with kSteps[i].
    const char* names[] = {"ArrowLeft", "ArrowUp", "ArrowDown", "ArrowRight"};
    const Vector2 pad[] = {{-250, -650}, {0, -520}, {0, -780}, {250, -650}};
    for (int i = 0; i < 4; ++i) level->buttons.push_back(puzzles::scene::TapButton(s.root, names[i], pad[i], {200, 120}));
}

}  // namespace

void RegisterLevel280(SceneRegistry& registry) {
    registry.Register("Level280", BuildLevel280);
    // The route goes down to (0, 4), right to (3, 4), down to (3, 2), left to (1, 2), down to (1,
    // 0) and right to (5, 0).
    content::RegisterSolution("Level280",
                              "tap ArrowDown\ntap ArrowRight\ntap ArrowRight\ntap ArrowRight\ntap ArrowDown\n"
                              "tap ArrowDown\ntap ArrowLeft\ntap ArrowLeft\ntap ArrowDown\ntap ArrowDown\n"
                              "tap ArrowRight\ntap ArrowRight\ntap ArrowRight\ntap ArrowRight\n");
}

}  // namespace stories

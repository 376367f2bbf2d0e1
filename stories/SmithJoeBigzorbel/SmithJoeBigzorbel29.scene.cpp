// The vault door. A grid of floor tiles, five to a row, with two tiles missing from the third
// row; on it stand an X, a square and a triangle, each with its own mark on the bottom row, in
// the opposite order. The four arrow buttons below move all three pieces together, a tile a
// press; a piece stops at a wall, a gap or another piece, and locks on its mark.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel29.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel29() {
    LevelScreen s = BeginLevel("bigzorbel29_vault");
    auto doors = Looks(s.root, {"Door", "DoorOpen"}, {0, 700}, {420, 420});
    const Vector2 grid{0, 60};
    GameObject* puzzle = Group(s.root, "Puzzle", grid, {1000, 800});
    auto cellAt = [](int n) { return Vector2{-400.0f + 200.0f * ((n - 1) % 5), 300.0f - 200.0f * ((n - 1) / 5)}; };
    for (int n = 1; n <= 20; ++n) {
        if (n == 11 || n == 13) continue;
        Picture(puzzle->transform(), std::to_string(n), cellAt(n), {180, 180}, false);
    }
    const char* marks[] = {"MarkTriangle", nullptr, "MarkSquare", nullptr, "MarkX"};
    for (int col = 0; col < 5; ++col)
        if (marks[col]) Picture(s.root, marks[col], grid + cellAt(16 + col), {120, 120}, false);
    auto piece = [&](const char* name, int cell) { return Picture(s.root, name, grid + cellAt(cell), {150, 150}, false); };

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel29>();
    level->x = piece("X", 8);
    level->square = piece("Square", 6);
    level->triangle = piece("Triangle", 10);
    level->puzzle = puzzle;
    level->door = doors[0];
    level->door1 = doors[1];
    auto arrow = [&](const char* name, Vector2 at) { return Picture(s.root, name, at, {170, 170})->AddComponent<game::ButtonExtended>(); };
    // Above the level's bottom bar.
    level->up = arrow("Up", {0, -430});
    level->left = arrow("Left", {-200, -590});
    level->right = arrow("Right", {200, -590});
    level->down = arrow("Down", {0, -750});
    level->isimlerKayma = Sound("bigzorbel_slide", 0.4f);
    level->yesileDonme = Sound("bigzorbel_button_green", 0.3f);
    level->kapiAcilma = Sound("bigzorbel_door_open", 0.8f);
}

}  // namespace

void RegisterSmithJoeBigzorbel29(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel29", BuildSmithJoeBigzorbel29);
    // Round the gaps: each piece onto its mark, then the door.
    content::RegisterSolution("SmithJoeBigzorbel29",
                              "tap Down\ntap Right\ntap Down\ntap Left\ntap Left\ntap Left\ntap Left\ntap Down\ntap Right\n"
                              "waitfor DoorOpen\n");
}

}  // namespace stories

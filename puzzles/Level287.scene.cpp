// A noughts-and-crosses board, X to move: X X on the top row, O O in the middle row's ends, an
// X in the bottom right corner and a loose O lying in the top left corner.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level287.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Cell (row, column) of the board, rows from the top.
Vector2 Cell287(int row, int column) { return {-300.0f + 300.0f * column, 500.0f - 300.0f * row}; }

void BuildLevel287() {
    LevelScreen s = BeginLevel("level287_board");
    auto* level = s.level->AddComponent<game::Level287>();
    Picture(s.root, "Grid", Cell287(1, 1), {900, 900}, false);
    for (auto [r, c] : {std::pair{0, 1}, {0, 2}, {2, 2}})
        Picture(s.root, "X" + std::to_string(r) + std::to_string(c), Cell287(r, c), {240, 240}, false);
    for (auto [r, c] : {std::pair{1, 0}, {1, 2}})
        Picture(s.root, "O" + std::to_string(r) + std::to_string(c), Cell287(r, c), {240, 240}, false);
    // The free cells: the centre, the bottom middle and the bottom left.
    using puzzles::scene::PressButton;
    level->btns = {PressButton(s.root, "CellCentre", Cell287(1, 1), {280, 280}),
                   PressButton(s.root, "CellBottom", Cell287(2, 1), {280, 280}),
                   PressButton(s.root, "CellBottomLeft", Cell287(2, 0), {280, 280})};
    game::ButtonExtended* hidden = PressButton(s.root, "HiddenCell", Cell287(0, 0), {280, 280});
    level->specialBtn = hidden;
    level->oTrig = Emitter(hidden->gameObject());
    // [0] the middle row, [1] the left column, [2] the top row.
    level->lines = {Picture(s.root, "LineMiddleRow", Cell287(1, 1), {880, 40}, false),
                    Picture(s.root, "LineLeftColumn", Cell287(1, 0), {40, 880}, false),
                    Picture(s.root, "LineTopRow", Cell287(0, 1), {880, 40}, false)};
    for (const auto& line : level->lines) line->SetActive(false);
    level->hiddenX = Picture(s.root, "PlacedX", Cell287(0, 0), {240, 240}, false);
    level->hiddenO = Picture(s.root, "PlacedO", Cell287(0, 0), {240, 240}, false);
    level->hiddenX->SetActive(false);
    level->hiddenO->SetActive(false);
    GameObject* o = Hitbox(Picture(s.root, "CornerO", Cell287(0, 0), {240, 240}));
    Draggable(o);
    level->oCorner = o->rectTransform();
}

}  // namespace

void RegisterLevel287(SceneRegistry& registry) {
    registry.Register("Level287", BuildLevel287);
    // The loose O taken off the board, then the cross where it lay.
    content::RegisterSolution("Level287", "drag CornerO 540,250\ntap HiddenCell\n");
}

}  // namespace stories

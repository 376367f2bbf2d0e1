/*
 * Plays a two-figure chase on a small grid, one swipe at a time. Start ties the swipe options to
 * Move, which steps the man, then the zombie with up and down swapped, and compares their cells.
 * The cells decide legality, capture and goal, while the anchored positions follow by fixed
 * lengths, so both must change together, in Move and in the reset after a capture.
 */
#include "puzzles/Level255.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

namespace {

// Rows count upwards, so up adds to y. The result may lie off the grid, as (0, 0) left gives (-1,
// 0); CanMove checks for that.
Level255::Cell MazeStep(Level255::Cell c, Level255::Dir dir) {
    switch (dir) {
        case Level255::Dir::Left: return {c.x - 1, c.y};
        case Level255::Dir::Right: return {c.x + 1, c.y};
        case Level255::Dir::up: return {c.x, c.y + 1};
        case Level255::Dir::Down: return {c.x, c.y - 1};
    }
    return c;
}

bool MazeWall(Level255::Cell a, Level255::Cell b) {
    // Tests the pair both ways round, so a wall blocks from either side.
    auto is = [&](Level255::Cell p, Level255::Cell q) { return (a == p && b == q) || (a == q && b == p); };
    return is({0, 1}, {0, 2}) || is({0, 2}, {1, 2}) || is({0, 4}, {1, 4});
}

}  // namespace

bool Level255::CanMove(Cell from, Dir dir) {
    const Cell to = MazeStep(from, dir);
    if (to.x < 0 || to.x >= kColumns || to.y < 0 || to.y >= kRows) return false;
    return !MazeWall(from, to);
}

void Level255::Start() {
    if (man) manStartPosReal = man->anchoredPosition();
    if (zombie) zombieStartPosReal = zombie->anchoredPosition();
    if (!item) return;
    const Dir options[] = {Dir::up, Dir::Right, Dir::Down, Dir::Down, Dir::Left};
    // Options are matched by index, with Down twice because the scene splits that swipe into two
    // angle ranges.
    for (int o = 0; o < 5 && o < static_cast<int>(item->swipeOptions.size()); ++o) {
        const Dir dir = options[o];
        item->swipeOptions[o].onSwiped.AddListener([this, dir] { Move(dir); });
    }
}

void Level255::Move(Dir dir) {
    auto shift = [this](RectTransform* rt, Dir d) {
        if (!rt) return;
        const Vector2 step = d == Dir::Left    ? Vector2{-horMoveLength, 0}
                             : d == Dir::Right ? Vector2{horMoveLength, 0}
                             : d == Dir::up    ? Vector2{0, verMoveLength}
                                               : Vector2{0, -verMoveLength};
        rt->SetAnchoredPosition(rt->anchoredPosition() + step);
    };
    if (CanMove(manPos, dir)) {
        manPos = MazeStep(manPos, dir);
        shift(man.get(), dir);
        puzzles::Snap();
        // Up and down mirrored, left and right alike.
        const Dir mirrored = dir == Dir::up ? Dir::Down : dir == Dir::Down ? Dir::up : dir;
        // A blocked zombie stays put while the man still moves. Two swipes left from the start put
        // the man at (0, 0) but leave the zombie at (1, 4) behind a wall, which breaks their
        // shared column.
        if (CanMove(zombiePos, mirrored)) {
            zombiePos = MazeStep(zombiePos, mirrored);
            shift(zombie.get(), mirrored);
            Debug::Log("zombie: (" + std::to_string(zombiePos.x) + ", " + std::to_string(zombiePos.y) + ")");
        }
    }
    // Capture is tested before the goal, so meeting on the goal cell loses.
    if (manPos == zombiePos) {
        if (item) item->SetEnabled(false);
        puzzles::FailByEffect(*this, puzzles::Under(*this), [this] {
            if (man) man->SetAnchoredPosition(manStartPosReal);
            if (zombie) zombie->SetAnchoredPosition(zombieStartPosReal);
            manPos = manStartPos;
            zombiePos = zombieStartPos;
            if (item) item->SetEnabled(true);
        });
    } else if (manPos == kGoal) {
        if (auto* picture = man ? man->GetComponent<Image>() : nullptr) picture->SetSprite(manHappySprite);
        if (item) item->SetEnabled(false);
        puzzles::WinByEffect(*this, puzzles::Under(*this));
    }
}

}  // namespace game

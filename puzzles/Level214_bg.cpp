/*
 * Remembers the starting position and restores it in LateUpdate, undoing moves made during Update.
 */
#include "puzzles/Level214_bg.h"

#include "engine/core/GameObject.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level214_bg::Start() { pos = puzzles::WorldXY(transform()); }

void Level214_bg::LateUpdate() { transform()->SetPosition({pos.x, pos.y, 0.0f}); }

}  // namespace game

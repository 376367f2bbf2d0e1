/*
 * Wires four arrow buttons to three pieces that answer each press together. Every press goes
 * through MoveX, MoveSquare and MoveTriangle in that order, and each hands its own index and lock
 * flag to the shared Move, which does the checks. A piece therefore sees the new places of those
 * moved before it and the old places of those after it. The last piece to lock starts OpenDoor.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel29.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void SmithJoeBigzorbel29::Start() {
    // Rows are five cells long, so up and down are steps of 5. Past the top or bottom no cell has
    // that number: from 3, up asks for -2 and Move does nothing.
    up->onPress.AddListener([this] {
        MoveX(xIndex - 5);
        MoveSquare(sIndex - 5);
        MoveTriangle(tIndex - 5);
        ExtensionMethods::Play(isimlerKayma, false);
    });
    down->onPress.AddListener([this] {
        MoveX(xIndex + 5);
        MoveSquare(sIndex + 5);
        MoveTriangle(tIndex + 5);
        ExtensionMethods::Play(isimlerKayma, false);
    });
    left->onPress.AddListener([this] { Sideways(leftSide, -1); });
    right->onPress.AddListener([this] { Sideways(rightSide, 1); });
}

// The edge list is needed because numbers run on from row to row: 6 - 1 is 5, a real cell at the
// far end of the row above. With X on 8 and the triangle on 9, a step right leaves X where it is,
// since the triangle has not yet left 9, and then takes the triangle to 10.
void SmithJoeBigzorbel29::Sideways(const std::vector<int>& edge, int step) {
    auto atEdge = [&edge](int index) { return std::find(edge.begin(), edge.end(), index) != edge.end(); };
    if (!atEdge(xIndex)) MoveX(xIndex + step);
    if (!atEdge(sIndex)) MoveSquare(sIndex + step);
    if (!atEdge(tIndex)) MoveTriangle(tIndex + step);
    ExtensionMethods::Play(isimlerKayma, false);
}

void SmithJoeBigzorbel29::MoveX(int n) { Move(*x, xIndex, xDone, 20, n, sIndex, tIndex); }
void SmithJoeBigzorbel29::MoveSquare(int n) { Move(*square, sIndex, sDone, 18, n, xIndex, tIndex); }
void SmithJoeBigzorbel29::MoveTriangle(int n) { Move(*triangle, tIndex, tDone, 16, n, xIndex, sIndex); }

void SmithJoeBigzorbel29::Move(GameObject& piece, int& index, bool& done, int target, int n, int other1, int other2) {
    // A locked piece stays put but keeps its index, so it still blocks the others.
    if (done || n == other1 || n == other2) return;
    Transform* cell = puzzle->transform()->Find(std::to_string(n));
    if (!cell) return;
    Tweens::Move(piece.transform(), cell->position(), 0.5f);
    // The index changes at once, while the slide takes half a second, so a quick second press
    // counts from the new cell.
    index = n;
    if (n != target) return;
    done = true;
    ExtensionMethods::Play(yesileDonme, 0.5f);
    // Reached only by a piece that has just locked, so the door is started once.
    if (xDone && sDone && tDone) base::Forget(OpenDoor(), "SmithJoeBigzorbel29 door");
}

base::Task<> SmithJoeBigzorbel29::OpenDoor() {
    co_await base::Delay(500, lifeToken());
    ExtensionMethods::ReplaceWith(door.get(), door1.get());
    ExtensionMethods::Play(kapiAcilma, false);
    Win(transform(), 1.5f);
}

}  // namespace game

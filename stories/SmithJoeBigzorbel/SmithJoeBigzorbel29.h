#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;

// Three pieces move together on a grid of numbered cells, one arrow press a step; each locks on
// its own cell, and the door opens once all three are locked.
class SmithJoeBigzorbel29 : public LevelBase {
public:
    AudioClip isimlerKayma, yesileDonme, kapiAcilma;
    Ref<ButtonExtended> up, left, down, right;
    Ref<GameObject> x, square, triangle;
    Ref<GameObject> puzzle;  // its children are the cells, named by their numbers
    Ref<GameObject> door, door1;

    // Run-time state.
    int xIndex = 8, sIndex = 6, tIndex = 10;
    std::vector<int> leftSide{6, 11, 16};   // no step left from these
    std::vector<int> rightSide{5, 10, 15};  // no step right from these
    bool xDone = false, sDone = false, tDone = false;

    // Each piece to cell n, unless it is locked, there is no such cell or another piece is on it.
    void MoveX(int n);
    void MoveSquare(int n);
    void MoveTriangle(int n);

protected:
    void Start() override;

private:
    void Sideways(const std::vector<int>& edge, int step);
    void Move(GameObject& piece, int& index, bool& done, int target, int n, int other1, int other2);
    base::Task<> OpenDoor();
};

}  // namespace game

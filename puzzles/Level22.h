/*
 * Keeps the state of a two-button level: held_ tracks the presses, presses() exposes its count
 * read-only, and gameOver latches the win so it cannot repeat.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace game {

class AutoDestroySelf;
class ButtonExtended;

// Hold both buttons down at once.
class Level22 : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> corr;
    Ref<ButtonExtended> btn1, btn2;
    Ref<GameObject> ekran;
    bool gameOver = false;
    int presses() const { return held_.presses; }

protected:
    void Start() override;

private:
    puzzles::SimultaneousPress held_;
};

}  // namespace game

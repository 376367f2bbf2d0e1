#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace game {

// Shake the phone: the level's own animation plays once and calls Win at its end.
class Level146 : public Behaviour {
public:
    bool shaked = false;
    puzzles::LevelShake shake;

    void Shake();
    void Win();  // the animation's event

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"
#include "puzzles/PuzzleKit.h"

namespace engine {
class Animator;
}

namespace game {

// A jar that opens when the phone is shaken while its lid is held.
class Level104 : public Behaviour {
public:
    Ref<ButtonExtended> b;
    Ref<Animator> anim;  // "win", "break", "initial"
    bool pressing = false;
    bool shaked = false;
    puzzles::LevelShake shake;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

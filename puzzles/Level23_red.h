#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace game {

class AutoDestroySelf;

// A red target: the player's piece reaching it wins.
class Level23_red : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> corr;
    bool over = false;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game

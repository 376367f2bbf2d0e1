#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace game {

class AutoDestroySelf;

// On the dragged blue ball: it must reach the "Player" object, which it then takes.
class Level12_BlueBall : public Behaviour {
public:
    PrefabOf<AutoDestroySelf> corr;
    Sprite green;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game

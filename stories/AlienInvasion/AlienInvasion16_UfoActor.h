#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

// An enemy UFO: hit, it passes the beam on from its muzzle; downed, it smokes and crashes.
class AlienInvasion16_UfoActor : public Behaviour {
public:
    Ref<GameObject> smoke, fallEffect, muzzle;
    Ref<Transform> fallRef;

    void Fall();
    GameObject* GotHit() { return muzzle.get(); }
};

}  // namespace game

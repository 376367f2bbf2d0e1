#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Scenery: a second UFO firing its laser into the ground without end.
class AlienInvasion14_UfoActor : public Behaviour {
public:
    Ref<GameObject> laser, laserHit;
    Sequence laserHitSequence;

protected:
    void Start() override;

private:
    void LaserHit();
};

}  // namespace game

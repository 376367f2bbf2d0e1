#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Scenery: a smoke trail drifting out and back without end.
class AlienInvasion17_SmokeActor : public Behaviour {
public:
    Ref<Transform> refPoint;
    float smokeMoveDuration = 1.0f;
    float smokeDelay = 0.5f;
    Vector3 startPos;
    Sequence smokeSequence;

protected:
    void Start() override;
};

}  // namespace game

/*
 * Holds the scene references and the tunable frequencies of a two-armed swing; Start fills in the
 * start angles and the sequence, which mean nothing before it has run.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// The unmasked alien, waving both arms without end.
class AlienInvasion8_AlienActor : public Behaviour {
public:
    Ref<Transform> armRightRef;
    Ref<Transform> armLeftRef;
    Ref<Transform> armRight;
    Ref<Transform> armLeft;
    Vector3 armRightStartEuler;
    Vector3 armLeftStartEuler;
    Sequence armSequence;
    float arm1Frequency = 0.4f;
    float arm2Frequency = 0.5f;

    void Start() override;
};

}  // namespace game

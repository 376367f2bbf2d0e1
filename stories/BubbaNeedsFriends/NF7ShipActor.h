#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

class NF7BubbaActor;
class NF7RockActor;

// The ship that comes for Bubba; hit by the rock on its way, it sinks. Its idle rocking is a
// tween that carries the ship's object as its id.
class NF7ShipActor : public Behaviour {
public:
    Ref<Transform> moveTarget;
    float moveDuration = 3.0f;
    Ref<Transform> sinkRef;
    float sinkDuration = 1.0f;
    Ref<NF7RockActor> rockActor;
    Ref<NF7BubbaActor> bubbaActor;
    bool reachedSuccessfuly = false;
    Sequence shipMoveSequence;

    void CallTheShip();
    void ShipSinks();

private:
    void CheckIfASuccessfulReach();
};

}  // namespace game

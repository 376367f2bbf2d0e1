#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Bubba stranded on his rock, flailing until the ship takes him up its rope.
class NF7BubbaActor : public Behaviour {
public:
    Ref<Transform> frontArm, backArm, frontArm1, frontArm2, backArm1, backArm2;
    Ref<Transform> frontLeg, backLeg, frontLegRef1, frontLegRef2, backLegRef1, backLegRef2;
    Ref<Transform> frontArmClimbRef, ropeRef;
    Ref<GameObject> mouthSad, mouthHappy;
    Sequence bubbaArmsSequence, bubbaLegsSequence;

    void GetRescued();

protected:
    void Start() override;
};

}  // namespace game

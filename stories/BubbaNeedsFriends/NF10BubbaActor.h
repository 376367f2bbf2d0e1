#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

// Bubba the pirate: sad, then surprised by the living skeleton, he throws off his pirate things.
class NF10BubbaActor : public Behaviour {
public:
    Ref<GameObject> head1, head2, head3;
    Ref<Transform> frontArm, backArm, frontArmRefStart, backArmRefStart, frontArmRef, backArmRef;
    Ref<Transform> eyeBand, crewHat, eyeBandRef, crewHatRef;
    Vector3 frontArmBeginningPos, frontArmBeginningEuler, backArmBeginningPos, backArmBeginningEuler;

    void BubbaSadFace();
    void BubbaSurprised();
    void BubbaRemovePirateItems();

protected:
    void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Bubba, dropped in among the zombies under dripping pipes: he lands, and cheers up once the
// third zombie is fed.
class NF5BubbaActor : public Behaviour {
public:
    Ref<Transform> objectToMove, bubbaRef1;
    Ref<Transform> frontArm, backArm, frontLeg, backLeg, frontArmRef1, backArmRef1, frontLegRef1, backLegRef1;
    Ref<GameObject> head1, head2, head3;
    Ref<Transform> sweatingContainer, sweatingContainer2;
    Ref<Transform> waterStartPoint, waterEndPoint, waterStartPoint2, waterEndPoint2;
    int collectedZorbelCounter = 0;

    // One more zombie fed; the third makes him happy.
    void AllZorbelsAreCollectedBeHappy();

protected:
    void Start() override;

private:
    static Sequence Dropping(Transform* drops, Transform* from, Transform* to);
    void Fall();
};

}  // namespace game

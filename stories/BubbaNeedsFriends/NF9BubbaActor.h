#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class NF9CannonBallActor;

// Bubba spits on each cannon ball brought to his mouth; three shining balls make him happy.
class NF9BubbaActor : public Behaviour {
public:
    Ref<Transform> spitContainer;
    Ref<GameObject> head1, head2, head3;

    void SpitTheBall(NF9CannonBallActor* cannonBallActor);
    void BubbaHappy();
};

}  // namespace game

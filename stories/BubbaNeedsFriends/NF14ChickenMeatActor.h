#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF14BubbaActor;

// The piece of chicken, dragged to Bubba's eye: it pokes him and drops to the floor.
class NF14ChickenMeatActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF14BubbaActor> bubbaActor;
    Ref<Transform> chickenFallRef;

    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
};

// Bubba at the table: poked in the eye, he rubs it and turns sad.
class NF14BubbaActor : public Behaviour {
public:
    Ref<NF14ChickenMeatActor> chickenMeatActor;
    Ref<GameObject> head1, head2, head3;
    Ref<Transform> frontArm, backArm;
    Ref<Transform> frontArmRef, frontArmRef2, backArmRef, backArmRef2;
    float armMoveFrequency = 0.15f;

    void Start() override;
    void PokeEye();

private:
    Vector3 frontArmStart, backArmStart;
};

}  // namespace game

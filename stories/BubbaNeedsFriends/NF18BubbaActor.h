#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF18GoatActor;
class NF18RockActor;

// Bubba, dragged to Emily: the moment he is at her side the goat charges.
class NF18BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> head1, head2, head3;
    Ref<GameObject> emilyHead1, emilyHead2;
    Ref<Transform> gotHitRef, gotHitYRef;
    Ref<Transform> frontArm, backArm, frontArmRef, backArmRef;
    float hitFlyDuration = 0.8f;
    Ref<NF18GoatActor> goatActor;
    Ref<NF18RockActor> rockActor;

    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
    void GetHitByTheGoat();

private:
    void SnapToEmily();
    void ReachedEmily();
};

// Emily, waiting; her looks are Bubba's to switch.
class NF18EmilyActor : public Behaviour {};

}  // namespace game

#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF19BubbaActor;
class NF19CowActor;

// The bucket, dragged to the cow: milked when she has eaten, kicked away before that.
class NF19BucketActor : public InteractableObjectsActorAbstract {
public:
    // Empty and full.
    Ref<GameObject> bucket1, bucket2;
    Ref<Transform> fallRef, fallYRef, milkingPos;
    float hitFlyDuration = 0.8f;
    Ref<NF19CowActor> cowActor;
    Ref<NF19BubbaActor> bubbaActor;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;

private:
    void BecomeMilkBucket();
    void Fall();

    Vector3 normalSize, bigSize;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF6ZombieActor;

// The bucket: empty, it is filled at the tap; filled, it is poured on the fire.
class NF6BucketActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> bucketUnFilled, bucketFilled;
    Ref<Transform> fireTargetPos1, fireTargetPos2, fireTargetPos3, fireTargetPos4;
    Ref<Transform> bucketPourRef;
    std::vector<Ref<GameObject>> waterSplashes;
    Ref<Transform> waterSplashLastContainer;
    Ref<GameObject> fire;
    Ref<NF6ZombieActor> zombieActor;
    bool filled = false;
    Sequence waterPouringSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // The full look.
    void GetFilled();

private:
    void CreateANewBucket();
    void PourAnim();
    void WaterPouring();
    void LastWaterSplash();
};

}  // namespace game

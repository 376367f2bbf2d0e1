#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The bird crossing the sky; tapped, it turns round and flies back at the same speed.
class NF15BirdActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> birdRightTarget;
    Ref<Transform> birdFallRef;
    // Seconds for the whole flight out.
    float flyDuration = 2.0f;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
    void FlyBack();
    // Hit by the wrench: it drops to the ground.
    void CrashProcess();

private:
    Vector3 birdStartPos;
    float birdTargetDistance = 0.0f;
};

}  // namespace game

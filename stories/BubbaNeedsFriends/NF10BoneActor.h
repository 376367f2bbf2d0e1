#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF10SkeletonActor;

// A loose bone: dropped on its place it settles into the skeleton.
class NF10BoneActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF10SkeletonActor> skeletonActor;
    Ref<Transform> refTransform;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

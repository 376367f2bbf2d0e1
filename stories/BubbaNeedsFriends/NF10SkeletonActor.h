#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class NF10BubbaActor;
class NF10MaryActor;

// The skeleton put together bone by bone: the first frees the small bones, the fifth brings it
// to life and it runs off.
class NF10SkeletonActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF10MaryActor> maryActor;
    Ref<NF10BubbaActor> bubbaActor;
    Ref<Image> skeletonImage;
    std::vector<Ref<GameObject>> smallBones;
    Ref<Transform> skull, skullLandingRef, chaseTargetPoint;
    int boneCounter = 0;

    void BoneAdded();

private:
    void ActivateSmallBones();
    void ActivateTheSkeleton();
    void ChaseAnimation();
};

}  // namespace game

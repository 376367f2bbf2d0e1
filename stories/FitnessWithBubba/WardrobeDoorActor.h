#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The wardrobe's inner door: opened, Bubba's hidden junk food tumbles out.
class WardrobeDoorActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> can1, can1Ref, can2, can2Ref, can3, can3Ref;
    Ref<Transform> bone1, bone1Ref, bone2, bone2Ref, bone3, bone3Ref, bone4, bone4Ref;
    Ref<Transform> waterBottle, waterBottleRef, bigBucket, bigBucketRef;
    Ref<Transform> cokeCan1, cokeCan1Ref, cokeCan2, cokeCan2Ref, cokeCan3, cokeCan3Ref;
    Ref<GameObject> cindy1, cindy2, bubbaHead1, bubbaHead2;
    Ref<AudioSource> snackAudio, bubbaShyAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // One item's fall onto its landing point: across in a random 0.2 to 0.4 s, down in 0.3 of that.
    static void GarbageFallProcess(Transform* item, const Transform* landing);

private:
    void GarbageFallManagement();
};

}  // namespace game::fitnesswithbubba

#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

class ScrewDriverActor;

// The loose screw: driven into Bubba's can, it drills a hole and the coke squirts out.
class ScrewWholeActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> ScrewWholeAnimPos1, ScrewWholeAnimPos2, cokePouring, cokePool;
    Ref<GameObject> bubbaHead1, bubbaHead2, cindyEye1, cindyEye2, cindyMouth1, cindyMouth2;
    Ref<AudioSource> squirtAudio;
    Ref<ScrewDriverActor> relatedScrewDriverActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void DrillAnim();
    void CokePouringAnim();
};

}  // namespace game::fitnesswithbubba

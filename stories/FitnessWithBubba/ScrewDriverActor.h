#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The screwdriver: dropped on the TV's screw it unscrews it, the TV falls and cracks, and the screw
// slides out ready to drill. Bubba drinks until the drilling stops him.
class ScrewDriverActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bubbaDrinkingMouth, screwDriverTargetPoint, screwDriverTargetPoint2, screw;
    Ref<Transform> screwWhole, screwWholeTargetPoint1, eyePos2, bubbaEye, tv, tvFallPos, tvCrack, channel;
    Ref<GameObject> bubbaEye1, bubbaEye2, bubbaEyeBrow1, bubbaEyeBrow2;
    Ref<InteractibleObjectActor> nextInteractible;
    Ref<AudioSource> screwingAudio, bubbaDrinkAudio, tvCrashAudio;
    Sequence bubbaDrinkSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Called by the drilling screw.
    void StopBubbaDrinking();

private:
    void BubbaDrinkAnim();
    void Screwing();
    void ScrewingAnim();
    void ScrewGoShelf();
    void TvCrash();
};

}  // namespace game::fitnesswithbubba

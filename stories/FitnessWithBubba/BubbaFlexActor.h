#pragma once
#include <optional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// Bubba's leg on the flexing bench: Cindy lifts hers, then a touch lifts his, he sweats, and
// Cindy raises her arm, which makes his arm and the broom ready.
class BubbaFlexActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> cindyLeg, cindyArmTop, cindyArmBottom, cindyArmStraight, cindyHead;
    Ref<Transform> cindyArmTopRef, cindyArmBottomRef, cindyHeadRef;
    Ref<Transform> bubbaLeg, bubbaLegRiseRef, sweatingContainer;
    Ref<GameObject> bubbaHead1, bubbaHead2;
    Ref<InteractibleObjectActor> broomInteractable, bubbaArmInteractable;
    Ref<AudioSource> legRiseAudio, bubbaSweatingAudio;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void CindyLegRise();
    void BubbaLegRise();
    void CindyArmRise();
    void Sweating();
    std::optional<Sequence> sweatSequence;
};

}  // namespace game::fitnesswithbubba

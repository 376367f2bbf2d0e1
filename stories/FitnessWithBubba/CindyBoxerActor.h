#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game::fitnesswithbubba {

// Cindy in the boxing ring: dropped on the sandbag she holds it, and the glue must then be poured
// where she holds it.
class CindyBoxerActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> cindyFallAnchor, cindyFakeArm, cindyRealArm, cinyRealOtherArm, cindyHead, cindyBackLeg;
    Ref<Transform> headSandBagPos, cindyMouth, cindyStruggleMouth, cindyEyeBrow, cindyStruggleEyeBrow;
    Ref<Transform> arm1Fake, arm2Fake, arm3FakeVictory, cindyHead2Victory, glueTargetPos;
    Ref<InteractibleObjectActor> glueInteractionActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void FallAnimation();
    void CindyVictory();

private:
    void SandBagHoldProcess();
    void AssignGlueTarget();
};

}  // namespace game::fitnesswithbubba

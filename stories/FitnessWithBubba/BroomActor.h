#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game::fitnesswithbubba {

// The broom: given to Bubba, he leans on it.
class BroomActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> bubbaHead2, bubbaHead3;
    Ref<Transform> bubbaFrontArm, bubbaFrontArmRef;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void BroomHold();
};

}  // namespace game::fitnesswithbubba

#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF2CindyActor;

// One of Cindy's arms to tap for a lift.
class NF2CindyDumbbellSideActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF2CindyActor> cindyActor;
    bool frontArm = true;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

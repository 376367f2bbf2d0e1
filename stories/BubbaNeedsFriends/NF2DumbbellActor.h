#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF2CindyActor;

// A dumbbell on the floor, for Cindy.
class NF2DumbbellActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF2CindyActor> cindyActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

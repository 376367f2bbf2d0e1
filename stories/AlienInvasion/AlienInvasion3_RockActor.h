#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The rock on the shovel's handle: moved aside, it frees the shovel.
class AlienInvasion3_RockActor : public InteractableObjectsActorAbstract {
public:
    Ref<InteractibleObjectActor> objectToTrigger;
    Ref<Transform> rockFinishPoint;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

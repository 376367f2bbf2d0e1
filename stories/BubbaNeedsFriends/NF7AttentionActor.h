#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF7ShipActor;

// Bubba's call for help: each tap calls the ship.
class NF7AttentionActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF7ShipActor> shipActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion12_CarActor;

// The pedal: one press, and the car goes.
class AlienInvasion12_PedalActor : public InteractableObjectsActorAbstract {
public:
    Ref<AlienInvasion12_CarActor> carActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

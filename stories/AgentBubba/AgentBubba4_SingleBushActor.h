#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba4_BushActor;

// One bush in front of the parking spot: touched, it moves to the next free place of the row.
class AgentBubba4_SingleBushActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba4_BushActor> bushActor;
    bool placed = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void PlaceItself();
    bool ReferencesSet() const;
};

}  // namespace game

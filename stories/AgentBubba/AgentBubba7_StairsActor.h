#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba7_CarActor;

// The stairs, dragged up to the car's ledge.
class AgentBubba7_StairsActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba7_CarActor> carActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game

#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba6_BubbaActor;

// The agent's dark glasses, dropped on Bubba's face ("wearGlasses").
class AgentBubba6_GlassesActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba6_BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game

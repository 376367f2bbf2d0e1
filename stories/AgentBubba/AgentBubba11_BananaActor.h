#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba11_BubbaActor;

// The banana on the table: tapped, Bubba eats it and leaves the peel.
class AgentBubba11_BananaActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba11_BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game

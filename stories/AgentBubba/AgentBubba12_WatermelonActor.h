#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba12_BubbaActor;

// A watermelon by Bubba: tapped, he eats it and spits its seeds.
class AgentBubba12_WatermelonActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba12_BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game

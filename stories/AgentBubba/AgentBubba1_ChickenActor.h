#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba1_BubbaActor;

// The chicken under the bucket: tapped, it is wafted under Bubba's nose and wakes him.
class AgentBubba1_ChickenActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba1_BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game

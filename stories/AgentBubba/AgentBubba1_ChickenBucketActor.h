#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba1_BubbaActor;
class AgentBubba1_ChickenActor;

// The bucket over the chicken: tapped, it slides aside (freeing the chicken) and disturbs Bubba.
class AgentBubba1_ChickenBucketActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba1_BubbaActor> bubbaActor;
    Ref<Transform> lastPos;
    Ref<AgentBubba1_ChickenActor> chickenActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game

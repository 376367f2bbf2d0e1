#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba11_GuardActor;

// The peel: dropped on the guard's path, it waits there for him.
class AgentBubba11_BananaTrashActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bananaTrashTarget;
    Ref<AgentBubba11_GuardActor> guardActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game

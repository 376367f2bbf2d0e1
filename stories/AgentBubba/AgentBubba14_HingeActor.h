#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba14_DoorActor;

// One hinge of the locked door: a tap tells the door which hinge it was.
class AgentBubba14_HingeActor : public InteractableObjectsActorAbstract {
public:
    int hingeIndex = 0;
    Ref<AgentBubba14_DoorActor> doorActor;
    bool gameEnd = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GameEndDisable();
    bool ReferencesSet() const;

private:
    Routine BackToTouchable();
};

}  // namespace game

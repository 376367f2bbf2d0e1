#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba15_ComputerActor;

// The cloth: wipes a sprayed spot clean; the last one wakes the computer.
class AgentBubba15_FabricActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> foamContainer, dirtContainer, startRef;
    Ref<GameObject> fabric1, fabric2;
    Ref<AgentBubba15_ComputerActor> computerActor;
    Ref<AudioSource> wipeSound;
    Ref<Transform> currentTarget;
    int cleanedCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void TouchStartProcess() override;
    void TouchEndProcess() override;
    // A sprayed spot the cloth may wipe from now on.
    void AssignNewTarget(GameObject* target);
    bool ReferencesSet() const;

private:
    void Clean();
    void FoamDisappear(GameObject* spot);
};

}  // namespace game

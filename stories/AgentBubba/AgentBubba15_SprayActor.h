#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba15_FabricActor;

// The spray bottle: dropped on a dirty spot, it foams it up for the cloth.
class AgentBubba15_SprayActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> foamContainer, sprayStartRef;
    Ref<AgentBubba15_FabricActor> fabricActor;
    Ref<AudioSource> spraySound;
    Ref<Transform> currentTarget;
    int sprayCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void Spray();
};

}  // namespace game

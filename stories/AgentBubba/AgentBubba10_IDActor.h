#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba10_Guard1Actor;

// The guard's ID card: tapped, it falls to the floor and the guard can be moved.
class AgentBubba10_IDActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> idFallRef;
    Ref<AgentBubba10_Guard1Actor> guard1Actor;
    Ref<AudioSource> idFallSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game

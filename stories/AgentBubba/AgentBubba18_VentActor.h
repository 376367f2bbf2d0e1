#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba18_HammerActor;

// The vent by the window: moved aside, it frees the hammer.
class AgentBubba18_VentActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba18_HammerActor> hammerActor;
    Ref<Transform> movedRef;
    Ref<AudioSource> swishSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

};

}  // namespace game

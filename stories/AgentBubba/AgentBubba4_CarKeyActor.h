#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba4_ParkSpotActor;

// The car key: it has somewhere to go only once the bushes are cleared; turned in the secret
// lock, it reveals the car.
class AgentBubba4_CarKeyActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba4_ParkSpotActor> parkSpotActor;
    Ref<Transform> secretLockMask;
    Ref<Transform> targetObject;
    Ref<AudioSource> unlockSound;

    void GetActivated();
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void KeyOpen();
    bool ReferencesSet() const;
};

}  // namespace game

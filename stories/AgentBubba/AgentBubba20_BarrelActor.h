#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba20_BigZorbelActor;

// The barrel: put below Bubba, it breaks his fall and is flung into the Zorbel.
class AgentBubba20_BarrelActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> barrelFlyRef1, barrelFlyRef2;
    Ref<AgentBubba20_BigZorbelActor> bigZorbelActor;
    Ref<AudioSource> flySound, hitSound;
    bool placed = false;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Fly();
    bool ReferencesSet() const;
};

}  // namespace game

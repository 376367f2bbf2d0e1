#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba2_PackageActor;

// The key that cuts the package's tape: tapped, it runs along the tape and opens the package.
class AgentBubba2_KeyActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> keyStartRef, keyEndRef, keyLine, keyLineRef;
    Ref<AgentBubba2_PackageActor> packageActor;
    float keyTravelDuration = 1.0f;
    Ref<AudioSource> tearingBox;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void KeyProcess();
    bool ReferencesSet() const;
};

}  // namespace game

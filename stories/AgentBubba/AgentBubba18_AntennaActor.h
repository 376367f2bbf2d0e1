#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba18_PhoneActor;

// The antenna: in its place on the phone it adds a bar.
class AgentBubba18_AntennaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> antennaRef;
    Ref<AgentBubba18_PhoneActor> phoneActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

};

}  // namespace game

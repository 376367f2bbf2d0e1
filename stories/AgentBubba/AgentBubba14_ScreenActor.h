#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba14_DoorActor;

// The screen by the door: each tap lights the LED of the next hinge of the secret order.
class AgentBubba14_ScreenActor : public InteractableObjectsActorAbstract {
public:
    std::vector<Ref<GameObject>> ledList;
    Ref<AgentBubba14_DoorActor> doorActor;
    Ref<AudioSource> blueLedSound;
    int touchCounter = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void LedUp();
};

}  // namespace game

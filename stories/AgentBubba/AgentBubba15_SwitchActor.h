#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// A two-way switch on the desk: each tap flips it; it does nothing else.
class AgentBubba15_SwitchActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> switchPivot;
    std::vector<Ref<Transform>> switchStates;
    int switchStateCounter = 0;
    Ref<AudioSource> buttonSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void SwitchChangeState();
    Transform* CurrentState() const;
};

}  // namespace game

#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba5_ConsoleActor;

// The console's steering wheel: turned all the way to one side it enters "WL" (left, counter-clockwise) or "WR".
class AgentBubba5_WheelActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba5_ConsoleActor> consoleActor;
    float deadZone = 0.01f;
    Ref<AudioSource> steeringSound;

    void RotateProcess(float angleAddition) override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Back to rest, then touchable again.
    Routine ResetTheWheel();
    bool ReferencesSet() const;
};

}  // namespace game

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

// The console's lever: turned all the way to one side it enters "LL" (left, counter-clockwise) or "LR".
class AgentBubba5_LeverActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba5_ConsoleActor> consoleActor;
    float deadZone = 0.01f;
    Ref<AudioSource> leverSound;

    void RotateProcess(float angleAddition) override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Back to rest, then touchable again.
    Routine ResetTheLever();
    bool ReferencesSet() const;
};

}  // namespace game

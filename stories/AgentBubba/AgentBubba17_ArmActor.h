#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// A gun arm the finger can turn; the shots it carries fly where it points.
class AgentBubba17_ArmActor : public InteractableObjectsActorAbstract {
public:
    float rotateSpeed = -1.0f;

    void RotateProcess(float angleAddition) override;
    // Turned by the finger: a rotating object.
    bool ReferencesSet() const;
};

}  // namespace game

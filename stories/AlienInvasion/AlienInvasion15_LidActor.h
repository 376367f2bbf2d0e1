#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The lid of a box: opened, it lets out the paper with the joysticks' code.
class AlienInvasion15_LidActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> lidClosed, lidOpen;
    Ref<Transform> paper, paperTargetRef;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF8CannonBallActor;

// The cannon: a tap aims it, and the ball can be loaded.
class NF8CannonActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> cannonAnchor, cannonShootRef;
    Ref<NF8CannonBallActor> cannonBallActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

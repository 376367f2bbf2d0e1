#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho3_RatActor;

// The baseball bat, given to the rat to gnaw.
class SmithJoeVWho3_BaseballBatActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> ref1;
    Ref<SmithJoeVWho3_RatActor> ratActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF8BubbaActor;

// The flying crew member's hat, for Bubba.
class NF8CrewHatActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF8BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

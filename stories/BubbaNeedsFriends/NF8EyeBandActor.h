#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF8BubbaActor;

// The fallen crew member's eye band, for Bubba.
class NF8EyeBandActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF8BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

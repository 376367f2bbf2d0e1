#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF1HeartActor;

// Bubba: one tap brings out his first heart.
class BubbaNF1Actor : public InteractableObjectsActorAbstract {
public:
    Ref<NF1HeartActor> heart;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

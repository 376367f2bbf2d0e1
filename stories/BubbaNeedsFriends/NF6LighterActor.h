#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF6BubbaActor;

// The lighter: each zombie it is dropped on burns; the fourth brings Bubba over.
class NF6LighterActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF6BubbaActor> bubbaActor;
    int burnedZombieAmount = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void BurnTheZombie();
};

}  // namespace game

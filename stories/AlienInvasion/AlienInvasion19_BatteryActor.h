#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion19_GeneratorActor;
class LevelActor;

// A spare battery: dropped on a free place of the generator it goes in, and that place is no
// longer free for the other one.
class AlienInvasion19_BatteryActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<AlienInvasion19_GeneratorActor> generatorActor;
    Ref<AlienInvasion19_BatteryActor> otherBatteryActor;
    Ref<AudioSource> placementSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void RemoveTakenBatteryPos();
};

}  // namespace game

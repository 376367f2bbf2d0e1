#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion1_DogActor;
class LevelActor;

// The bone: dropped at the dog, it goes into its mouth and the dog is fed.
class AlienInvasion1_BoneActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<AlienInvasion1_DogActor> dogActor;
    Ref<AudioSource> boneSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game

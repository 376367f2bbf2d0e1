#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The ice: dropped into the pitcher, it shows there and makes the pitcher ready to pour.
class IceActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> pitchersIce;
    Ref<InteractibleObjectActor> pitcher;
    Ref<AudioSource> splashAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game::fitnesswithbubba

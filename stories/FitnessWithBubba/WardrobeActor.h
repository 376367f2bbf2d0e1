#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The wardrobe: a tap opens its doors, unless one of the watched pop-ups is up.
class WardrobeActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> doors;
    Ref<InteractibleObjectActor> nextInteractible;
    Ref<AudioSource> doorOpenAudio;
    std::vector<Ref<GameObject>> UIObjectsToWatch;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game::fitnesswithbubba

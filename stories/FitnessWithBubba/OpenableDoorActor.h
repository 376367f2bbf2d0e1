#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// A door: opened, it makes the objects behind it touchable. It stays touchable itself.
class OpenableDoorActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> door;
    std::vector<Ref<InteractibleObjectActor>> activateInteractables;
    Ref<AudioSource> doorOpenAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game::fitnesswithbubba

#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The chicken: set in its place, it calms Bubba's head and hands him the broccoli.
class ChickenMeatActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> bubbaHead1;
    Ref<GameObject> bubbaHead2;
    std::vector<Ref<InteractibleObjectActor>> nextInteractibles;
    Ref<AudioSource> chickenAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void ActivateNextInteractibles();
};

}  // namespace game::fitnesswithbubba

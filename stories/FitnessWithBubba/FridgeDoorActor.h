#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The fridge door: opened, it lets the ice be taken. The door stays touchable.
class FridgeDoorActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> fridgeDoor;
    Ref<InteractibleObjectActor> ice;
    Ref<AudioSource> fridgeDoorAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game::fitnesswithbubba

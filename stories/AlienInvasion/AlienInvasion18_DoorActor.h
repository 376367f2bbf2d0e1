#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion18_SmithActor;
class LevelActor;

// The door to the room: it slides open and lets Smith in.
class AlienInvasion18_DoorActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> door, doorOpenRef;
    Ref<AlienInvasion18_SmithActor> smithActor;
    Ref<AudioSource> openDoorSound;

    void Open();
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The stone door with the four sockets.
class QuestForZorbelDragon13_DoorActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> doorOpen, doorClosed;
    Ref<AudioSource> doorOpenSound;

    void OpenDoor();
    bool ReferencesSet() const;
};

}  // namespace game

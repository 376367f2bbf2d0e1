#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The door hanging open over the ball's way.
class QuestForZorbelDragon12_DoorActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> doorCloseRef;
    Ref<AudioSource> doorCloseSound;

    void Close();
    bool ReferencesSet() const;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon11_MountainActor;

// One of the three button platforms in front of the gate.
class QuestForZorbelDragon11_ButtonPlatformActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> unpressed, pressed;
    Ref<QuestForZorbelDragon11_MountainActor> mountainActor;
    Ref<AudioSource> buttonSound;

    // Something stands on it.
    void ButtonPressed();
    bool ReferencesSet() const;
};

}  // namespace game

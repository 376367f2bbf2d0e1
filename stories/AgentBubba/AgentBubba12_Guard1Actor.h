#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The guard on the left: hit by a burst he tumbles over.
class AgentBubba12_Guard1Actor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AudioSource> crashSound;
    Ref<Transform> guardFallRef;
    Ref<GameObject> face1, face2;

    void Fall();
    bool ReferencesSet() const;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The guard in the middle: hit by a burst he doubles up and falls.
class AgentBubba12_Guard2Actor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<AudioSource> crashSound;
    Ref<Transform> fallRef;
    Ref<GameObject> body1, body2, face1, face2;

    void Fall();
    bool ReferencesSet() const;
};

}  // namespace game

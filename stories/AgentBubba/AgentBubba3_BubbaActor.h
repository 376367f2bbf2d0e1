#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Sleeping Bubba, happy once both things from the box are in place.
class AgentBubba3_BubbaActor : public Behaviour {
public:
    Ref<GameObject> head1, head2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> happySound;
    int happyCounter = 0;

    void GetHappy();
    bool ReferencesSet() const;
};

}  // namespace game

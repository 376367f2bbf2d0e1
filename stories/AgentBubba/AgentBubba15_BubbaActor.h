#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Bubba at the desk: the map on the screen makes him jump.
class AgentBubba15_BubbaActor : public Behaviour {
public:
    Ref<Transform> armFront, armBack, armFrontRef, armBackRef, head1, head2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> bubbaScared;

    void BubbaShock();
    bool ReferencesSet() const;
};

}  // namespace game

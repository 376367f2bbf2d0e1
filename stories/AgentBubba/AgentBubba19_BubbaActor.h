#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba19_BigZorbelActor;
class AgentBubba19_ComputerActor;
class LevelActor;

// Bubba: a full can of soda and a burp that blows everything away.
class AgentBubba19_BubbaActor : public Behaviour {
public:
    Ref<Transform> bubbaWindRef;
    Ref<GameObject> head1, head2, head3;
    Ref<AgentBubba19_BigZorbelActor> bigZorbelActor;
    Ref<AgentBubba19_ComputerActor> computerActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> burpSound;

    void DrinkProcess();
    bool ReferencesSet() const;
};

}  // namespace game

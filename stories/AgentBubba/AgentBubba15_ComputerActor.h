#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba15_BubbaActor;

// The computer: once its screen is clean it flickers and shows the secret map.
class AgentBubba15_ComputerActor : public Behaviour {
public:
    Ref<GameObject> map;
    Ref<AgentBubba15_BubbaActor> bubbaActor;

    void RevealTheSecret();
    bool ReferencesSet() const;
};

}  // namespace game

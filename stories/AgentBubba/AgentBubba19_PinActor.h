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



// The shelf's pin: a picture the shelf slides away; it does nothing itself.
class AgentBubba19_PinActor : public Behaviour {
public:


    void Start() override {}
    void Update() override {}
};

}  // namespace game

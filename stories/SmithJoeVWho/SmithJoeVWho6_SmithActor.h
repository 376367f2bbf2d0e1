#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Smith by the door, shot when Eddie Baddie comes in.
class SmithJoeVWho6_SmithActor : public Behaviour {
public:
    Ref<GameObject> smith1;
    Ref<GameObject> smith2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fallSound;

    void GetShot();
};

}  // namespace game

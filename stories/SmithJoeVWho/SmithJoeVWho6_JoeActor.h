#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Joe by the door, shot when Eddie Baddie comes in.
class SmithJoeVWho6_JoeActor : public Behaviour {
public:
    Ref<GameObject> joe1;
    Ref<GameObject> joe2;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fallSound;

    void GetShot();
};

}  // namespace game

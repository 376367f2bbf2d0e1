#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// An ice cream of Joe's: it falls to the ground and lies there.
class SmithJoeVWho1_IceCreamActor : public Behaviour {
public:
    Ref<Transform> fallRef;
    Ref<Transform> fallParent;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> fallHitSound;

    void Fall();
};

}  // namespace game

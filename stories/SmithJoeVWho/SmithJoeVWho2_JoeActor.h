#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Joe tied up: he struggles until the rat has gnawed his rope through.
class SmithJoeVWho2_JoeActor : public Behaviour {
public:
    Ref<GameObject> joe1;
    Ref<GameObject> joe2;
    Ref<AudioSource> releaseSound;
    Ref<LevelActor> levelActor;
    Sequence moveSequence;

    void Start() override;
    void Released();
};

}  // namespace game

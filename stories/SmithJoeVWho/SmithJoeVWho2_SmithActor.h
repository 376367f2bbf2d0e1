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

// Smith tied up: he struggles, and once his rope is gnawed through he falls off the chair and
// stands up.
class SmithJoeVWho2_SmithActor : public Behaviour {
public:
    Ref<GameObject> smith1;
    Ref<GameObject> smith2;
    Ref<GameObject> hitEffects;
    Ref<GameObject> rope1;
    Ref<GameObject> rope2;
    Ref<Transform> fallRef;
    Ref<AudioSource> fallSound;
    Ref<AudioSource> standUpSound;
    Ref<LevelActor> levelActor;
    Sequence fallSequence;
    Sequence moveSequence;

    void Start() override;
    void Released();
};

}  // namespace game

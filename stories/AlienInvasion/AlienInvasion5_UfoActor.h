#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AlienInvasion5_BarnActor;
class AlienInvasion5_ButtonActor;
class LevelActor;

// The UFO over the farm: each signal sends it down its path or back up; a descent that ends
// with the barn beyond the threshold lands it on the roof.
class AlienInvasion5_UfoActor : public Behaviour {
public:
    Ref<LevelActor> relatedLevelActor;
    bool directionUpside = false;
    Ref<Transform> topRef;
    Ref<Transform> bottomRef;
    Ref<Transform> barnPosition;
    Ref<Transform> barnXTreshold;
    float moveDuration = 2.0f;
    Ref<AlienInvasion5_ButtonActor> buttonActor;
    Ref<AlienInvasion5_BarnActor> barnActor;
    Ref<AudioSource> ufoUpSound;
    Ref<AudioSource> ufoDownSound;

    void UfoMove();

private:
    void LandingCheck();
};

}  // namespace game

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

// A rock falling on the track, for the scenery: its shadow grows as it comes down.
class AlienInvasion20_FallingRockActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> rock, rockShadow, rockShadowRef, rockStartPosRef, rockEndPosRef;
    Ref<GameObject> rockLastPos;
    float fallDuration = 1.0f;
    float nextFallDelay = 1.0f;
    Sequence fallSequence;
    float distance = 0.0f;
    bool falling = true;
    Ref<AudioSource> hitSound;

protected:
    void Start() override;
    void Update() override;

private:
    void FallProcess();
};

}  // namespace game

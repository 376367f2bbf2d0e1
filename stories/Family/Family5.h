#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class RotateableItem;
class TriggerEmitter;

// The baby's music box is jammed by a sock in its gear: pulled out, the crank is wound without a
// pause for two seconds and the tune lulls the baby.
class Family5 : public Behaviour {
public:
    Ref<AudioSource> audioShort;
    Ref<AudioSource> audioLong;
    // Degrees a frame, smoothed.
    float speed = 0.0f;
    float speedChange = 0.1f;
    float timer = 0.0f;
    float timerMax = 2.0f;
    Ref<RotateableItem> item;
    Ref<TriggerEmitter> block;
    Ref<Transform> block2;
    bool isBlocked = false;
    float lastAngle = 0.0f;
    bool over = false;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace game

#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The girl walks out of the gym: unlock the cabinet with the key and hit the bell inside with a
// rock before she reaches the door, and the fright sends her running.
class Fitness12 : public LevelBase {
public:
    AudioClip rockAudio;
    AudioClip javAudio;
    AudioClip openLockAudio;
    Ref<Image> door;
    Sprite door2;
    float girlSpeed = 100.0f;
    Ref<RectTransform> girl;
    Sprite girl2;
    Ref<TriggerEmitter> lck;
    Ref<TriggerEmitter> trig;

protected:
    void Start() override;
    void Update() override;

private:
    void OnLock(Collider2D& other);
    void OnTarget(Collider2D& other);
};

}  // namespace game

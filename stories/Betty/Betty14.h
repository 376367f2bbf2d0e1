#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Two grazing goats: taken from their grass, both turn angry and clash; the horn that breaks off
// flies to Betty, and the helicopter turns about and leaves.
class Betty14 : public LevelBase {
public:
    AudioClip copterAudio;
    AudioClip hornAudio;
    AudioClip collideAudio;
    AudioClip goat1Audio;
    AudioClip goat2Audio;
    AudioClip otAudio;
    AudioClip jumpAudio;
    Ref<Image> goat1;
    Ref<Image> goat2;
    Sprite goatAngry;
    Ref<RectTransform> ot1;
    Ref<RectTransform> ot2;
    float minDist = 50.0f;
    Ref<TriggerEmitter> boynuz;
    Ref<RectTransform> betty1;
    Ref<GameObject> betty2;
    Ref<RectTransform> copter;
    Ref<RectTransform> copterTarge;

    // Events of the clash animation.
    void PlayCollideAudio();
    void AnimEnd();

protected:
    void Start() override;
    void Update() override;

private:
    void CheckGoat(Image* goat, RectTransform* grass, const AudioClip& goatAudio, Image* other);
    void OnHorn(Collider2D& other);
};

}  // namespace game

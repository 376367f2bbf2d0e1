#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class Button;
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Warm the can on the stove for the hungry cat.
class Level80 : public Behaviour {
public:
    Ref<Image> ocak;  // the stove
    Sprite ocakBurn;
    Ref<BoxCollider2D> ocakTrigger;  // the hot plate, off until the stove is lit
    Ref<Button> ocakBtn;             // with its own audio source
    Ref<Image> cat;                  // with an audio source and a draggable item
    Sprite catSmile;
    Ref<Transform> catMouth, mouse;
    Ref<Image> can;  // with a draggable item
    Sprite can1, can2;
    Ref<TriggerEmitter> canTrigger;
    Ref<AudioSource> kediAudioSource;
    bool over = false;
    float curBurnDur = 0.0f;
    float maxBurnDur = 2.0f;
    bool triggerStaying = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Meow();
    void Warmed();
};

}  // namespace game

#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// A tissue wiped over the crying woman's face dries her tears.
class Level257 : public Behaviour {
public:
    AudioClip mendilSound, cleanSound, smileSound;
    Ref<TriggerEmitter> tissue;  // with its draggable item
    Ref<Image> woman;
    Sprite womanHappy;
    bool isPlayed = false;

protected:
    void Start() override;
};

}  // namespace game

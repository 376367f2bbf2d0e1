/*
 * Holds what the wake-up handler works on: the trigger it listens to, the picture it swaps and the
 * objects it hides.
 */
#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Wake the sleeping man.
class Level223 : public Behaviour {
public:
    AudioClip blinkSound, wakeSound;
    Ref<TriggerEmitter> man;
    Ref<Image> manImage;
    Sprite manAwakeSprite;
    Ref<GameObject> dream, sleep;

protected:
    void Start() override;
};

}  // namespace game

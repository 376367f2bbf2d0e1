#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// A popped balloon scares the hen into laying; her egg goes into the pan.
class Level239 : public Behaviour {
public:
    AudioClip baloonExplodeSound, eggExposedSpund, eggBreakSound;
    Ref<TriggerEmitter> knife;  // meets the balloon, tagged "Player"
    Ref<TriggerEmitter> tava;   // the pan: meets the egg, tagged "Enemy"
    Ref<Image> chicken;
    Sprite chickenScaredSprite;
    Ref<GameObject> egg, eggShell, omelette;

protected:
    void Start() override;
};

}  // namespace game

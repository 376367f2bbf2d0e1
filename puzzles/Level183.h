#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Tap every button; the snake only frightens the horse.
class Level183 : public Behaviour {
public:
    AudioClip atSound;
    std::vector<Ref<ButtonExtended>> btns;  // each with a picture
    Ref<TriggerEmitter> snake;
    Ref<Animator> horse;  // a state "anim"
    int count = 0;

protected:
    void Start() override;

private:
    void Pressed(ButtonExtended& b);
};

}  // namespace game

#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Put the siren on the car's roof and the car ahead makes way.
class Level198 : public Behaviour {
public:
    AudioClip snapSound;
    Ref<TriggerEmitter> cakar;  // with a drag helper and a picture
    Sprite cakarImg2;
    Ref<RectTransform> car, car2;

protected:
    void Start() override;
};

}  // namespace game

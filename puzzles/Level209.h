#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Open the lid and drop the donut in.
class Level209 : public Behaviour {
public:
    AudioClip openSound;
    Ref<Button> kapak;
    Ref<TriggerEmitter> donut;
    Ref<GameObject> sad, happy;

protected:
    void Start() override;
};

}  // namespace game

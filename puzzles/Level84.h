#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Give the crying kid the gift.
class Level84 : public Behaviour {
public:
    Ref<Image> kid;
    Sprite kidHappy;
    Ref<TriggerEmitter> gift;  // draggable

protected:
    void Start() override;
};

}  // namespace game

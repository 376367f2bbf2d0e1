#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;

// The crying baby stops as soon as the balloon comes near.
class Level240 : public Behaviour {
public:
    AudioClip smileSound;
    Ref<GameObject> cryFX;
    Ref<DraggableItem> balloon;
    Ref<Transform> balloonPos;
    Ref<Image> baby;
    Sprite babyHappySprite;
    bool success = false;

protected:
    void Update() override;
};

}  // namespace game

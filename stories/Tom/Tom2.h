#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class TriggerEmitter;

// Give Tom the meat: its first contact wins.
class Tom2 : public LevelBase {
public:
    Ref<TriggerEmitter> meat;
    Ref<Image> tomFace;
    Sprite tomFaceHappySprite;

protected:
    void Start() override;

private:
    void OnMeat(Collider2D& other);
};

}  // namespace game

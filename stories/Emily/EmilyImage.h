#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// Emily's face: the levels make her smile or cry through it.
class EmilyImage : public Behaviour {
public:
    Ref<Image> face;
    Sprite faceHappySprite;
    Sprite faceSadSprite;

    void Smile();
    void Cry();
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;

// Make it rain on the boy so he lifts his umbrella, then let the llama spit under it.
class Level225 : public Behaviour {
public:
    AudioClip lamaSpitSound, umbrellaUpSound, cloudSound, angryBoySound;
    Ref<ButtonExtended> cloud;
    Ref<Image> cloudImage;
    std::vector<Sprite> cloudSprites;  // after the first to the fifth press
    Ref<GameObject> rain;              // starts hidden
    Ref<ButtonExtended> lama;
    Ref<Image> lamaImage;
    Sprite lamaHappySprite;
    Ref<GameObject> spit;  // starts hidden
    Ref<Transform> spitTarget1, spitTarget2;
    Ref<Image> boyImage;
    std::vector<Sprite> boySprites;  // umbrella lifted, spat at
    Ref<Transform> rainRef;
    int cloudSpriteIndex = 0;
    Vector3 spitStartPos;
    bool isRainingOnBoy = false;

protected:
    void Start() override;
    void Update() override;

private:
    bool Shows(std::size_t boySprite) const;
    void Spit();
};

}  // namespace game

#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// On the hair across the baby's face: drag it off the screen and the baby calms down.
class Level188_Hair : public Behaviour {
public:
    AudioClip outSound, blinkSound;
    Sprite sprite2;  // once pulled
    float distThreshold = 50.0f;
    Ref<GameObject> bebeCry, bebeHappy;
    float horizontalThreshold = 170.0f, verticalThreshold = 35.0f;
    Ref<RectTransform> canvas;
    Ref<RectTransform> rt;
    Ref<Image> img;
    bool moved = false;
    Vector2 startPos;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

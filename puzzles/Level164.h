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

// Timmy opens his mouth only for the hamburger: hold it near and slip the broccoli in.
class Level164 : public Behaviour {
public:
    AudioClip yeySound, angrySound;
    float distanceToOpenMouth = 100.0f;
    float distanceToEat = 25.0f;
    Ref<RectTransform> mouthPos;
    Ref<Image> timmy;
    Sprite timmyThinking, timmyAngry, timmyHappy;
    Ref<RectTransform> hamburger, brokoli;  // siblings of the mouth
    Vector2 hamPos, broPos;
    bool over = false;
    bool hamActive = true;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

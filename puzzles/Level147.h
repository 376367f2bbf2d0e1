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

// The skirt dragged far enough off the boy's face: he is happy.
class Level147 : public Behaviour {
public:
    Ref<RectTransform> etek;
    float threshold = 50.0f;
    Ref<Image> boi;
    Sprite boiHappi;
    AudioClip sevinSes;
    bool over = false;
    Vector2 etekStartPos;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

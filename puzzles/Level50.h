#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// A crowded picture with a pair of socks in it; two fingers zoom the picture.
class Level50 : public Behaviour {
public:
    Ref<RectTransform> items;
    Ref<Button> socks;

    float initialFingersDistance = 0.0f;
    Vector3 initialScale;
    float scaleMin = 0.3f;
    float scaleMax = 1.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

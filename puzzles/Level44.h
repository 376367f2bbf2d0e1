#pragma once
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Camera;
class RectTransform;
}

namespace game {

// Swipe the row of cats to the left to find the right one.
class Level44 : public Behaviour {
public:
    AudioClip swipeSound;
    Ref<GameObject> cat2T;  // not read
    Ref<RectTransform> cats;
    Ref<Button> cat1, cat2, cat3, cat4;  // cat4 is the right one
    bool slided = false;
    Ref<Camera> cam;
    std::optional<float> startX;  // where the press began, in screen fractions
    float slideAmount = 0.0f;
    float threshold = 0.0f;
    Ref<RectTransform> rt;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

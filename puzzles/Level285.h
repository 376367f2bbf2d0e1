#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;
class SwipeableItem;

// Wake the big turtle with a press on its head, then swipe it into the air.
class Level285 : public Behaviour {
public:
    AudioClip snakeSound, headTouchSound, flySound;
    Ref<ButtonExtended> turtleBig;  // on its head
    Ref<SwipeableItem> turtleBigSwipeable;
    std::vector<Ref<RectTransform>> babies;
    float shakeDur = 0.5f, shakeStr = 5.0f;  // one half-wobble and its width; set in the scene
    float shakeVib = 10.0f;                  // not read
    bool over = false;

    // Called by the scene at the end of the flight.
    void Win();

protected:
    void Start() override;

private:
    Routine PlaySsh();
};

}  // namespace game

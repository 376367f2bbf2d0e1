#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;

// Press five buttons in order with the phone in landscape left, and the rocket takes off.
class Level202 : public Behaviour {
public:
    AudioClip rocketSound, blinkSound;
    std::vector<Ref<ButtonExtended>> btns;  // in press order; the first child is the label
    Ref<RectTransform> rocket;              // the first child is the flame
    int count = 0;
    Vector2 startPos;
    bool isLeft = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Pressed(int i);
    void Reset();
};

}  // namespace game

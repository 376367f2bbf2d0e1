#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
class Rigidbody2D;
}  // namespace engine

namespace game {

class ButtonExtended;

// Four pads steer the cat to the mouse; a pad steers while the finger is over it.
class Level94 : public Behaviour {
public:
    Ref<RectTransform> canvas;
    Ref<Rigidbody2D> cat;  // with a trigger emitter
    float speed = 5.0f;    // canvas widths per second
    Ref<ButtonExtended> btnL, btnR, btnD, btnU;
    bool over = false;
    Ref<AudioSource> AS;
    bool leftPressing = false, rightPressing = false, upPressing = false, downPressing = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

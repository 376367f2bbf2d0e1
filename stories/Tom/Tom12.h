#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// Keep the plane between two heights until the time is up: it sinks unless the phone is held
// upside down, which makes it climb. Leaving the band shows the cross and starts the run again.
class Tom12 : public Behaviour {
public:
    AudioClip ses;
    Ref<Text> timerTextField;
    Ref<RectTransform> plane;  // its animator is off until the win
    float timerMax = 10.0f;
    float planeMoveSpeed = 10.0f;
    float planeMaxY = 450.0f;
    float planeMinY = 190.0f;
    float timer = 10.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    Vector2 planePos;
    bool over = false;
};

}  // namespace game

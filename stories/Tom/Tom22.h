#pragma once
#include <array>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// Tom and the lion run across the bridge; a shake while the lion is on it and Tom is not breaks
// it under the lion. A wrong shake, or a run that ends without one, shows the cross and the run
// starts again.
class Tom22 : public Behaviour {
public:
    AudioClip breakeAudio, fallAudio;
    Ref<TriggerEmitter> tom, lion;
    std::array<Ref<RectTransform>, 3> bridges;
    float targetX = -647.0f;
    float dur = 3.0f;

protected:
    void Start() override;

private:
    void Go();
    void OnShake();
    void Fall(RectTransform* runner);
    bool isTomOn = false, isLionOn = false;
    bool canShake = true;
    Ref<RectTransform> tomRT, lionRT;
    std::array<Vector2, 5> startPos;
};

}  // namespace game

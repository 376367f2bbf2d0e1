#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// A digit turned by the finger a quarter at a time; turned upside down it reads right.
class Level70_9 : public Behaviour {
public:
    Ref<Transform> canvas;

    // The quarter turn for a finger angle in degrees, or a negative value when the angle turns
    // the digit over (beyond 135 either way).
    static float QuarterFor(float angle);

protected:
    void Start() override;
    void Update() override;

private:
    Ref<ButtonExtended> btn;
    Vector2 dragStartPos;
    bool dragging = false;
    bool over = false;
};

}  // namespace game

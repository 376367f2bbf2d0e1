#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class ButtonExtended;

// Cars race across the screen begging to be tapped; the right answer is the quiet button.
class Level137 : public Behaviour {
public:
    Ref<ButtonExtended> btn;
    Ref<RectTransform> canvas;
    Ref<Transform> canvasUI;
    Ref<RectTransform> car1, car2, car3;  // each a press button too

protected:
    void Start() override;
};

}  // namespace game

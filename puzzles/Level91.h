#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonExtended;

// Hold the button for two seconds and the frog jumps.
class Level91 : public Behaviour {
public:
    Ref<GameObject> frog1, frog2;
    Ref<ButtonExtended> btn;
    float maxTime = 2.0f;
    float curTime = 0.0f;
    bool pressing = false, over = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

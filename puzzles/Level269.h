#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Hold the phone upside down for a moment.
class Level269 : public Behaviour {
public:
    float maxTime = 1.5f;  // set in the scene
    float curTime = 0.0f;
    bool over = false;

protected:
    void Update() override;
};

}  // namespace game

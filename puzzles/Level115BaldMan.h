#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// A figure dragged anywhere at or above where it stood; its scene decides what wins.
class Level115BaldMan : public Behaviour {
public:
    AudioClip ses;
    float min = 0.0f;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game

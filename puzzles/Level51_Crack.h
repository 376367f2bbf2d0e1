#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The crack in the bridge: held down, the car rolls over it.
class Level51_Crack : public Behaviour {
protected:
    void Start() override;
};

}  // namespace game

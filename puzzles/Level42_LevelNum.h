#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// A text that shows the number of the level being played.
class Level42_LevelNum : public Behaviour {
protected:
    void Start() override;
};

}  // namespace game

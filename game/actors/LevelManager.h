#pragma once
// Actor scenes carry one; it has nothing to do.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class LevelManager : public Behaviour {
public:
    LevelManager() = default;
    LevelManager(const LevelManager&) = default;
};

}  // namespace game

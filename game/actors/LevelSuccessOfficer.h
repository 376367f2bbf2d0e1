#pragma once
// Actor scenes carry one; it has nothing to do.
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class LevelSuccessOfficer : public Behaviour {
public:
    LevelSuccessOfficer() = default;
    LevelSuccessOfficer(const LevelSuccessOfficer&) = default;
};

}  // namespace game

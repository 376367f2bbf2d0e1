#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The closing screen: the game is done, so the daily reminders stop for good.
class Level999 : public Behaviour {
protected:
    void Start() override;
};

}  // namespace game

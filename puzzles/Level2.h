#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Marks the scene of the burners' level; its companions play it.
class Level2 : public Behaviour {};

}  // namespace game

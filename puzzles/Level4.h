#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Marks the scene of the covered sun; its companion Level4_Sun plays it.
class Level4 : public Behaviour {};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Marks a lamp of the grid; it does nothing itself.
class Level53_button : public Behaviour {};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Marks the answer pictures of a quiz step; it does nothing itself.
class Level79_Items : public Behaviour {};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Marks the hungry cat's scene; the cat itself plays it.
class Level205 : public Behaviour {};

}  // namespace game

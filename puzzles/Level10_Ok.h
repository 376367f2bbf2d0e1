#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Marks the OK button of Level10's scene; it does nothing itself.
class Level10_Ok : public Behaviour {};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// Marks the hidden cat's scene; the cat and the background play it.
class Level214 : public Behaviour {};

}  // namespace game

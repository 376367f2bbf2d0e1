#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The hidden cat: found and pressed, it wins.
class Level214_cat : public Behaviour {
protected:
    void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The picture only makes sense with the phone turned on its left side.
class Level141 : public Behaviour {
public:
    bool over = false;

protected:
    void Update() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

// A background that nothing can move for longer than a frame.
class Level214_bg : public Behaviour {
public:
    Vector2 pos;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game

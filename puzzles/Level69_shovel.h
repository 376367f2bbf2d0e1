#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The shovel digs a hole where the earth is heaped up.
class Level69_shovel : public Behaviour {
public:
    Ref<GameObject> hole, bump;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class Level40;

// On the balloon: whatever touches it pops it.
class level40_balon : public Behaviour {
public:
    Ref<game::Level40> Level40;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The sun behind the clouds: once four contacts have ended, the flower opens.
class Level4_Sun : public Behaviour {
public:
    static constexpr float kWinDelay = 3.0f;

    Ref<GameObject> flowerClose, flowerOpen;
    int touchingCount = 4;  // the contact endings still to come

protected:
    void OnTriggerExit2D(Collider2D& other) override;
};

}  // namespace game

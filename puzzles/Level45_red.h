#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The red thing: whatever brings the bull to it wins.
class Level45_red : public Behaviour {
public:
    static constexpr float kCharge = 0.75f;

    Ref<Transform> bull;
    bool over = false;

protected:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game

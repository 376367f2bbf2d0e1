#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The draggable torch: the burner that lights everything passes the level.
class Level2_Mesale : public Behaviour {
public:
    static constexpr float kWinDelay = 3.0f;

    Ref<GameObject> mesaleTutan;  // the hand holding the torch, gone at the first drag
    bool completed = false;

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game

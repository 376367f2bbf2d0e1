#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// The salt shaker: it pours over what it is brought to, and judges nothing.
class Level52_tuz : public Behaviour {
public:
    Ref<GameObject> tuzAkan, shadow;

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game

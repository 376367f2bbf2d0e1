#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Joe trembling before the brute.
class SmithJoeVWho8_JoeActor : public Behaviour {
public:
    Ref<GameObject> joe1;
    Ref<GameObject> joe2;
    Sequence moveSequence;

    void Start() override;
    void Die();
};

}  // namespace game

/*
 * Keeps Smith's two pictures, one shown at a time, and the trembling sequence that Start makes for
 * smith1.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Smith trembling before the brute.
class SmithJoeVWho8_SmithActor : public Behaviour {
public:
    Ref<GameObject> smith1;
    Ref<GameObject> smith2;
    Sequence moveSequence;

    void Start() override;
    void Die();
};

}  // namespace game

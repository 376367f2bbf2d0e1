#pragma once
// An effect that reports its end and removes itself; its animation calls _InternalExploded by an
// animation event at the end.
#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ExplosionFX : public Behaviour {
public:
    ExplosionFX() = default;
    ExplosionFX(const ExplosionFX&) = default;

    Event<> OnExploded;

    void _InternalExploded();
};

}  // namespace game

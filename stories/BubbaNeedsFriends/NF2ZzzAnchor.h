#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// The sleep sign, drifting up from Bubba's head without end.
class NF2ZzzAnchor : public Behaviour {
public:
    Ref<Transform> zzz, zzzRef1, zzzRef2;
    Sequence zzzSequence;

protected:
    void Start() override;
};

}  // namespace game

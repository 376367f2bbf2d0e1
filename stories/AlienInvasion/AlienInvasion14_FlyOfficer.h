#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Scenery that flies to a far point and back (or falls there and starts over) without end.
class AlienInvasion14_FlyOfficer : public Behaviour {
public:
    Ref<Transform> flyRef;
    Sequence flySequence, fallSequence;
    Vector3 startPos;
    float flySequenceTime = 2.0f;
    float flyDelay = 0.5f;
    bool falling = false;

protected:
    void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// The alarm light: it blinks until the level is left.
class SmithJoeVWho4_AlarmActor : public Behaviour {
public:
    Ref<GameObject> sign;
    Sequence alarmSequence;

    void Start() override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Smith walks out of the open door.
class SmithJoeVWho3_SmithActor : public Behaviour {
public:
    Ref<Transform> targetPoint;
    Sequence waddle;

    void Go();

private:
    Routine WalkOut();
};

}  // namespace game

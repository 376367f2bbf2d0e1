#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// The question mark's first contact shows the result; a rocket drifts to and fro meanwhile.
class Level292 : public Behaviour {
public:
    Ref<TriggerEmitter> questionMark;  // draggable
    Ref<GameObject> result;
    Ref<Transform> rocket, rocketTargetPos;

protected:
    void Start() override;
};

}  // namespace game

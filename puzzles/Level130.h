#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableTrigger;
class TriggerEmitter;

// Three shapes dragged onto their outlines.
class Level130 : public Behaviour {
public:
    Ref<TriggerEmitter> shape1, shape2, shape3;  // each under the object that drags it
    Ref<DraggableTrigger> shape1Drag, shape2Drag, shape3Drag;
    bool shape1Touch = false, shape2Touch = false, shape3Touch = false;
    bool over = false;

    void OnPlace();

protected:
    void Start() override;
};

}  // namespace game

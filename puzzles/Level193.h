#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Drop the walnut from high enough and it cracks; the bird eats the kernel.
class Level193 : public Behaviour {
public:
    AudioClip fallSound, eatSound;
    Ref<TriggerEmitter> walnutIn;  // the kernel
    Ref<DraggableItem> walnut;     // with a trigger emitter and an animator state "anim"
    Ref<Transform> walnutEndPos;   // the ground's height
    bool walnuttouch = false;      // inside "heighttrig"

protected:
    void Start() override;
};

}  // namespace game

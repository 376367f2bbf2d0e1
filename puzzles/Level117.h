#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// The food chain: the leaf to the grasshopper, the grasshopper to the mouse, the mouse to the cat.
class Level117 : public Behaviour {
public:
    Ref<TriggerEmitter> cat, mouse, cekirge, leaf;  // objects named "cat", "mouse", "cekirge"
    bool catFed = false, mouseFed = false, cekirgeFed = false;
    bool catDragging = false, mouseDragging = false, cekirgeDragging = false, leafDragging = false;
    Vector3 catStartPos, mouseStartPos, cekirgeStartPos, leafStartPos;

protected:
    void Start() override;

private:
    void Fail(const Ref<TriggerEmitter>& at);
    void Reset();
};

}  // namespace game

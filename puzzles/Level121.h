#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class TriggerEmitter;

// A shape dropped on the cutter falls apart in two where the cutter stands.
class Level121 : public Behaviour {
public:
    Ref<RectTransform> canvas;
    Ref<RectTransform> kesgiColl;
    Ref<TriggerEmitter> shape;  // a DraggableItem, a picture and a rectangle too
    Ref<RectTransform> shapeLeft, shapeRight;
    bool isTouching = false;

protected:
    void Start() override;

private:
    void Dropped();
};

}  // namespace game

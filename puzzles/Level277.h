#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Keep the dog at its friend long enough.
class Level277 : public Behaviour {
public:
    Ref<TriggerEmitter> dog;
    Ref<Transform> bg;  // held where it starts
    Ref<DraggableItem> di;
    Vector2 bgPos;
    float timeMax = 1.5f;  // set in the scene
    float timeCur = 0.0f;
    bool over = false;
    bool isTouching = false;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game

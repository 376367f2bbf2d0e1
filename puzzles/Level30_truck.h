#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;

// A truck resized with two fingers while it is dragged, until it fits where it goes.
class Level30_truck : public Behaviour {
public:
    Ref<game::DraggableItem> DraggableItem;
    float initialFingersDistance = 0.0f;  // screen pixels
    Vector3 initialScale;
    float scaleMin = 0.4f, scaleMax = 1.5f;
    bool over = false;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game

#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// The egg must stay out of its cup for 2 s at a stretch.
class Level100 : public Behaviour {
public:
    Ref<TriggerEmitter> chocolateEgg;  // also a DraggableItem and a picture; first child: the open egg
    float timer = 0.0f;
    bool isOutside = false;
    bool over = false;

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float maxTime = 2.0f;
};

}  // namespace game

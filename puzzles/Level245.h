#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class TriggerEmitter;

// The house must be grown big enough before its door takes the key.
class Level245 : public Behaviour {
public:
    static constexpr float kLeastScale = 0.85f;

    AudioClip ses;
    Ref<TriggerEmitter> key;  // with a drag helper
    Ref<BoxCollider2D> house;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

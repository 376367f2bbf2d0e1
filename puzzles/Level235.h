#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Tilting the phone rolls the candy into the child's hand. The level owns the engine's 2D gravity
// while it lives and gives the standard one back when it goes.
class Level235 : public Behaviour {
public:
    AudioClip candySound;
    Ref<TriggerEmitter> candy;
    bool over = false;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace game

#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// The broken car is fixed by the first thing that touches it.
class Level282_fix : public Behaviour {
public:
    Ref<TriggerEmitter> car;
    Ref<GameObject> smoke;
    Ref<GameObject> carSad, carHappy;

protected:
    void Start() override;
};

}  // namespace game

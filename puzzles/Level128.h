#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// A contact on one object sets the scene's animation going, and the level is won.
class Level128 : public Behaviour {
public:
    Ref<TriggerEmitter> btn;

protected:
    void Start() override;
};

}  // namespace game

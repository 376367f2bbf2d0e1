#pragma once
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class ButtonTrigger;

// The diamond hidden in plain sight: press it.
class Level155 : public Behaviour {
public:
    Ref<ButtonTrigger> diamond;
    bool over = false;

protected:
    void Start() override;
};

}  // namespace game

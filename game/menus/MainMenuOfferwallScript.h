#pragma once
// The start screen's offerwall button: logs its clicks and bounces now and then.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

class MainMenuOfferwallScript : public Behaviour {
public:
    Vector3 sp;

protected:
    void Awake() override;

private:
    Routine Bounce();
};

}  // namespace game
